// The technology browser: category chooser, and the technologies of the
// category as a list or as a two-level tree sharing one rectangle.
#pragma once

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <array>

#include "gamedata/catalogue.h"
#include "platform/saved_choices.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace vra::ui {

class NamedControls;

class TechBrowser : public QObject {
    Q_OBJECT

public:
    TechBrowser(const Catalogue& catalogue, NamedControls& controls, QWidget* client);

    // List or tree as saved (before the lists are filled).
    void ApplySaved(const platform::SavedChoices& saved);
    // Chooses the saved category (its handler runs).
    void RestoreCategory(const platform::SavedChoices& saved);
    // The category and the list-or-tree choice, as they are saved.
    void SaveTo(platform::SavedChoices& saved) const;
    // Position of the chosen category, -1 when none; choosing another runs
    // its handler.
    int ChosenCategory() const;
    void ChooseCategory(int position);
    // The names of the categories, in the chooser's order.
    QStringList CategoryNames() const;
    // A row of the technology list is selected.
    bool HasSelectedTechRow() const;

    // Captions, category backgrounds and the nine categories (none selected).
    void PrepareTechBrowser();
    // Empties the category list, the list and the tree (before reading another folder).
    void ClearLists();
    // Lists the technologies of the chosen category (the category handler).
    void FillTechBrowser();
    // List row of the saved technology: of this id, or the first row when
    // none was saved; -1 when it is not listed.
    int RowOfSavedTech(int savedId) const;
    // Techs position of a list row's technology.
    int TechPositionAtRow(int row) const;
    // Selects a list row as a user's click would (its handler runs even when
    // the row was selected already).
    void SelectTechRow(int row);
    // Selects the tree node of the technology without running its handler.
    void SelectNodeOf(int techPosition);
    // Selects the technology's entry in the list or the tree shown (its
    // handler runs when the selection changes); the category must be chosen
    // already.
    void SelectTech(int techPosition);
    // A click on the technology's tree node (its handler runs).
    void ClickNode(int techPosition);
    // Category position of a category name (letter case ignored), -1 when none.
    int CategoryPosition(const std::string& category) const;
    bool TreeShown() const;

    // The tree node of a Techs position, or nullptr.
    QTreeWidgetItem* NodeOf(int techPosition) const { return nodes_.value(techPosition, nullptr); }

signals:
    // Another category was chosen (also from code): its position.
    void categoryChosen(int position);
    // The background of the category being listed.
    void categoryBackgroundChosen(const QPixmap& picture);
    // A technology was clicked in the list or the tree shown, or selected
    // from code: techPosition is its position in Techs.
    void techChosen(int techPosition);
    // The technology menu was asked for over an entry of the list or the tree.
    void techMenuRequested(int techPosition, QWidget* view, const QPoint& globalAt);

private:
    void OnTreeListClicked();
    void OnListSelection();
    void OnNodeClicked(QTreeWidgetItem* node);
    void SelectNodeQuietly(QTreeWidgetItem* node);

    const Catalogue& catalogue_;
    QLabel* lblCategory;
    QComboBox* cmbCategory;
    QLabel* lblTechs;
    QListWidget* lstTechs;
    QTreeWidget* tvwTechs;
    QCheckBox* chkTreeList;
    std::array<QPixmap, 9> imlImages;     // category backgrounds
    QHash<int, QTreeWidgetItem*> nodes_;  // key "index<i>" of the game's tree, by i
    bool selectingNodeFromCode_ = false;
};

}  // namespace vra::ui
