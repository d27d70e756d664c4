#include "ui/window_layout.h"

#include <QWidget>

#include "ui/main_window.h"

namespace vra::ui {

const std::vector<ControlPlace>& WindowLayout() {
    static const std::vector<ControlPlace> places = [] {
        std::vector<ControlPlace> p = {
            // Frames
            {"fraStartDate", "", {8, 136, 293, 187}},
            {"fraModifiers", "", {432, 318, 397, 331}},
            // Team panel
            {"imgTechTeamBackground", "", {4, 4, 297, 122}},
            {"imgTechTeam", "", {12, 12, 105, 105}},
            {"lblTechTeam", "", {124, 12, 169, 33}},
            {"lblTechTeamSkill", "", {124, 48, 129, 17}},
            // Search buttons
            {"cmdFastestTechTeam", "", {32, 332, 177, 25}},
            {"cmdSecondFastestTechTeam", "", {224, 332, 177, 25}},
            {"cmdThirdFastestTechTeam", "", {128, 366, 177, 25}},
            // Country and teams
            {"lblCountry", "", {8, 400, 129, 17}},
            {"cmbCountry", "", {8, 416, 193, 21}},
            {"lblTechTeams", "", {8, 444, 129, 17}},
            {"lstTechTeams", "", {8, 460, 193, 212}},
            // Tech browser
            {"lblCategory", "", {208, 400, 129, 17}},
            {"cmbCategory", "", {208, 416, 217, 21}},
            {"lblTechs", "", {208, 444, 129, 17}},
            {"lstTechs", "", {208, 460, 217, 212}},
            {"tvwTechs", "", {208, 460, 217, 212}},
            {"chkTreeList", "", {432, 656, 165, 17}},
            // Detail panel
            {"imgTechBackground", "", {308, 4, 521, 305}},
            {"lblTech", "", {320, 16, 369, 41}},
            {"lblResearchFinished", "", {330, 80, 273, 17}},
            {"lblHistoricalYear", "", {330, 115, 129, 17}},
            {"timgTechDetail", "", {612, 66, 210, 162}},
            {"timgTechDetailBackground", "", {688, 14, 134, 283}},
            // Start date frame
            {"lblHour", "fraStartDate", {16, 24, 41, 17}},
            {"cmbHour", "fraStartDate", {16, 40, 41, 21}},
            {"lblDay", "fraStartDate", {64, 24, 41, 17}},
            {"cmbDay", "fraStartDate", {64, 40, 41, 21}},
            {"lblMonth", "fraStartDate", {112, 24, 41, 17}},
            {"cmbMonth", "fraStartDate", {112, 40, 97, 21}},
            {"lblYear", "fraStartDate", {216, 24, 41, 17}},
            {"cmbYear", "fraStartDate", {216, 40, 65, 21}},
            {"chkTechTeamDate", "fraStartDate", {16, 66, 235, 17}},
            {"lblScenarioStart", "fraStartDate", {16, 88, 241, 17}},
            {"cmbScenarioStart", "fraStartDate", {16, 104, 265, 21}},
            {"chkLoadRecent", "fraStartDate", {16, 128, 267, 13}},
            {"cmdMatchFinish", "fraStartDate", {56, 150, 177, 25}},
            // Modifiers frame
            {"chkBlueprint", "fraModifiers", {16, 24, 113, 17}},
            {"lblBlueprintBonus", "fraModifiers", {156, 24, 81, 17}},
            {"txtBlueprintBonus", "fraModifiers", {256, 20, 55, 19}},
            {"lblDifficultyAdjustment", "fraModifiers", {16, 48, 105, 17}},
            {"txtDifficultyAdjustment", "fraModifiers", {156, 44, 53, 19}},
            {"cmbDifficulty", "fraModifiers", {216, 44, 97, 21}},
            {"lblEarlyResearchPenalty", "fraModifiers", {16, 72, 113, 17}},
            {"txtEarlyResearchPenalty", "fraModifiers", {156, 68, 53, 19}},
            {"lblRocketSite", "fraModifiers", {16, 96, 113, 17}},
            {"txtRocketSite", "fraModifiers", {156, 92, 53, 19}},
            {"lblNuclearReactor", "fraModifiers", {16, 120, 113, 17}},
            {"txtNuclearReactor", "fraModifiers", {156, 116, 53, 19}},
            {"lblResearchModifier", "fraModifiers", {16, 144, 113, 17}},
            {"txtResearchModifier", "fraModifiers", {156, 140, 53, 19}},
            {"lstTechResearchMod", "fraModifiers", {16, 166, 369, 154}},
        };
        for (int k = 0; k < 5; ++k) {
            const QString n = QString::number(k + 1);
            p.push_back({QStringLiteral("imgSpecialties(%1)").arg(n), "", {124 + 32 * k, 64, 24, 24}});
            p.push_back({QStringLiteral("lblSpecialties(%1)").arg(n), "", {124 + 32 * k, 64, 24, 24}});
            const int y = 142 + 32 * k;
            p.push_back({QStringLiteral("lblComponentDifficulty(%1)").arg(n), "", {316, y, 14, 17}});
            p.push_back({QStringLiteral("imgComponent(%1)").arg(n), "", {334, y - 6, 24, 24}});
            p.push_back({QStringLiteral("lblComponent(%1)").arg(n), "", {334, y - 6, 24, 24}});
            p.push_back({QStringLiteral("lblComponentName(%1)").arg(n), "", {362, y, 327, 17}});
        }
        return p;
    }();
    return places;
}

void ApplyWindowLayout(frmMain& window) {
    for (const ControlPlace& place : WindowLayout()) {
        if (QWidget* w = window.control(place.name)) w->setGeometry(place.rect);
    }
}

QFont DialogFont(const QFont& base) {
    QFont font = base;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), base.family()});
    font.setPixelSize(11);
    font.setStretch(94);  // the narrow dialog font the layout was made for
    return font;
}

}  // namespace vra::ui
