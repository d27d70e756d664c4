// The technology browser: category chooser, and the technologies of the
// category as a list or as a two-level tree sharing one rectangle.
#pragma once

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace vra::ui {

class frmMain;

class TechBrowser : public QObject {
    Q_OBJECT

public:
    TechBrowser(frmMain& main, QWidget* client);

    QLabel* lblCategory;
    QComboBox* cmbCategory;
    QLabel* lblTechs;
    QListWidget* lstTechs;
    QTreeWidget* tvwTechs;
    QCheckBox* chkTreeList;
    std::array<QPixmap, 9> imlImages;  // category backgrounds

    // Captions, category backgrounds and the nine categories (none selected).
    void PrepareTechBrowser();
    // Empties the category list, the list and the tree (before reading another folder).
    void ClearLists();
    // Lists the technologies of the chosen category (the category handler).
    void FillTechBrowser();
    // Makes the saved technology current at the end of start-up.
    void RestoreSavedTech(int savedId);
    bool TreeShown() const;

    // The tree node of a Techs position, or nullptr.
    QTreeWidgetItem* NodeOf(int techIndex) const { return nodes_.value(techIndex, nullptr); }

private:
    void OnTreeListClicked();
    void OnListSelection();
    void OnNodeClicked(QTreeWidgetItem* node);
    void SelectNodeQuietly(QTreeWidgetItem* node);

    frmMain& main_;
    QHash<int, QTreeWidgetItem*> nodes_;  // key "index<i>" of the game's tree, by i
    bool selectingNodeFromCode_ = false;
};

}  // namespace vra::ui
