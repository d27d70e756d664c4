// The technology detail panel: name, historical year, picture over the
// category background, the five research components, and the result label.
#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>
#include <array>

class QLabel;
class QWidget;

namespace vra::ui {

class frmMain;

class TechDetailPanel : public QObject {
    Q_OBJECT

public:
    TechDetailPanel(frmMain& main, QWidget* client);

    QLabel* imgTechBackground;
    QLabel* timgTechDetailBackground;
    QLabel* timgTechDetail;
    QLabel* lblTech;
    QLabel* lblResearchFinished;
    QLabel* lblHistoricalYear;
    std::array<QLabel*, 5> lblComponentDifficulty;
    std::array<QLabel*, 5> imgComponent;
    std::array<QLabel*, 5> lblComponent;
    std::array<QLabel*, 5> lblComponentName;

    // Shows the technology at CurrentTechIndex; then, when a team is selected,
    // refreshes its specialty icons and recalculates.
    void ShowTechDetail();
    void SetResultText(const QString& text);
    // Empties every text and picture but the panel's own background.
    void Clear();
    void SetCategoryBackground(const QPixmap& picture);

private:
    frmMain& main_;
};

}  // namespace vra::ui
