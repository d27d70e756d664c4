// The technology detail panel: name, historical year, picture over the
// category background, the five research components, and the result label.
#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>
#include <array>

#include "gamedata/catalogue.h"

class QLabel;
class QWidget;

namespace vra::ui {

class NamedControls;

class TechDetailPanel : public QObject {
    Q_OBJECT

public:
    TechDetailPanel(const Catalogue& catalogue, NamedControls& controls, QWidget* client);

    // The name of the technology shown, empty when none.
    QString TechName() const;

    // Shows the technology at this position in Techs; false (nothing
    // changed) when there is none.
    bool ShowTech(int techPosition);
    void SetResultText(const QString& text);
    // Why there is no result, shown where the result stands (lblNoResultReason,
    // hidden while the reason is empty).
    void SetNoResultReason(const QString& reason);
    // Empties every text and picture but the panel's own background.
    void Clear();
    void SetCategoryBackground(const QPixmap& picture);

private:
    const Catalogue& catalogue_;
    QLabel* imgTechBackground;
    QLabel* timgTechDetailBackground;
    QLabel* timgTechDetail;
    QLabel* lblTech;
    QLabel* lblResearchFinished;
    QLabel* lblNoResultReason;
    QLabel* lblHistoricalYear;
    std::array<QLabel*, 5> lblComponentDifficulty;
    std::array<QLabel*, 5> imgComponent;
    std::array<QLabel*, 5> lblComponent;
    std::array<QLabel*, 5> lblComponentName;
};

}  // namespace vra::ui
