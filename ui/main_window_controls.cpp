/*
 * Builds the main window's table of controls once and answers questions about it: which entry has
 * a given name, how far a control may widen at the default size, its translated caption, and where
 * it sits when the window is enlarged. MakeTable lists the fixed controls and then appends the
 * rows of five. MainWindowControls keeps the result in a function-local static, so the references
 * and pointers handed out stay valid for the rest of the program. RoomRightward and
 * RectWhenEnlarged both find a control's frame by name with FindControlEntry. Growth turns a
 * frame's anchor into the room its contents get, so controls inside a frame follow the frame
 * rather than the window.
 */
#include "ui/main_window_controls.h"

#include <QCoreApplication>
#include <algorithm>

#include "ui/main_window.h"

namespace vra::ui {

namespace {

// Named anchor combinations used by the table rows; kStays keeps position and size, left with
// right shifts without resizing, and all four edges together shift the control right and down by
// the full extra.
constexpr Anchor kStays{};
constexpr Anchor kWidens{false, false, true, false};
constexpr Anchor kGrowsTaller{false, false, false, true};
constexpr Anchor kGrowsBoth{false, false, true, true};
constexpr Anchor kMovesRight{true, false, true, false};
constexpr Anchor kMovesRightGrowsTaller{true, false, true, true};
constexpr Anchor kMovesRightAndDown{true, true, true, true};

// Positional shorthand so each table row fits on a line; the defaults give no tab stop (0), no
// buddy and no caption.
ControlEntry C(const QString& name, Panel panel, const QString& frame, const QRect& rect, const Anchor& anchor,
               int tabPosition = 0, const QString& buddyOf = QString(), const QString& caption = QString()) {
    return ControlEntry{name, panel, frame, rect, anchor, tabPosition, buddyOf, caption};
}

// The vector's order is the creation and dump order; lookups by name do not depend on it.
std::vector<ControlEntry> MakeTable() {
    using P = Panel;
    // An empty frame name means the client area, which is what RoomRightward and RectWhenEnlarged
    // test with isEmpty().
    const QString client;
    // These names must equal the frames' own entry names exactly, because FindControlEntry
    // resolves a frame by comparing names.
    const QString date = QStringLiteral("fraStartDate");
    const QString mods = QStringLiteral("fraModifiers");
    std::vector<ControlEntry> t = {
        // Frames. The modifiers sit right of the technology list and take
        // the extra height with their list.
        C("fraStartDate", P::StartDatePanel, client, {8, 136, 293, 187}, kStays),
        C("fraModifiers", P::ModifiersPanel, client, {432, 318, 397, 331}, kMovesRightGrowsTaller),
        // Team panel
        C("imgTechTeamBackground", P::TeamPanel, client, {4, 4, 297, 122}, kStays),
        C("imgTechTeam", P::TeamPanel, client, {12, 12, 105, 105}, kStays),
        C("lblTechTeam", P::TeamPanel, client, {124, 12, 169, 33}, kStays),
        C("lblTechTeamSkill", P::TeamPanel, client, {124, 48, 129, 17}, kStays),
        // Search buttons
        C("cmdFastestTechTeam", P::Window, client, {32, 332, 177, 25}, kStays, 9, QString(),
          QT_TRANSLATE_NOOP("MainWindow", "Find Fa&stest Tech Team")),
        C("cmdSecondFastestTechTeam", P::Window, client, {224, 332, 177, 25}, kStays, 10),
        C("cmdThirdFastestTechTeam", P::Window, client, {128, 366, 177, 25}, kStays, 11),
        // Country and teams; the team list takes the extra height.
        C("lblCountry", P::TeamPanel, client, {8, 400, 129, 17}, kStays, 0, "cmbCountry"),
        C("cmbCountry", P::TeamPanel, client, {8, 416, 193, 21}, kStays, 12),
        C("lblTechTeams", P::TeamPanel, client, {8, 444, 129, 17}, kStays, 0, "lstTechTeams",
          QT_TRANSLATE_NOOP("MainWindow", "Tech Te&ams:")),
        C("lstTechTeams", P::TeamPanel, client, {8, 460, 193, 212}, kGrowsTaller, 14),
        // Technology browser: the list and the tree take the extra width and height.
        C("lblCategory", P::TechBrowser, client, {208, 400, 129, 17}, kStays, 0, "cmbCategory"),
        C("cmbCategory", P::TechBrowser, client, {208, 416, 217, 21}, kWidens, 13),
        C("lblTechs", P::TechBrowser, client, {208, 444, 129, 17}, kStays, 0, "lstTechs"),
        C("lstTechs", P::TechBrowser, client, {208, 460, 217, 212}, kGrowsBoth, 15),
        C("tvwTechs", P::TechBrowser, client, {208, 460, 217, 212}, kGrowsBoth, 16),
        C("chkTreeList", P::TechBrowser, client, {432, 656, 165, 17}, kMovesRightAndDown, 17),
        // Detail panel: its background takes the extra width, the picture on
        // its right moves with it.
        C("imgTechBackground", P::DetailPanel, client, {308, 4, 521, 305}, kWidens),
        C("lblTech", P::DetailPanel, client, {320, 16, 369, 41}, kStays),
        C("lblResearchFinished", P::DetailPanel, client, {330, 80, 273, 17}, kStays),
        C("lblNoResultReason", P::DetailPanel, client, {330, 80, 273, 17}, kStays),
        C("lblHistoricalYear", P::DetailPanel, client, {330, 115, 129, 17}, kStays),
        C("timgTechDetail", P::DetailPanel, client, {612, 66, 210, 162}, kMovesRight),
        C("timgTechDetailBackground", P::DetailPanel, client, {688, 14, 134, 283}, kMovesRight),
        // Start date frame
        C("lblHour", P::StartDatePanel, date, {16, 24, 41, 17}, kStays, 0, "cmbHour",
          QT_TRANSLATE_NOOP("MainWindow", "H&our:")),
        C("cmbHour", P::StartDatePanel, date, {16, 40, 41, 21}, kStays, 1),
        C("lblDay", P::StartDatePanel, date, {64, 24, 41, 17}, kStays, 0, "cmbDay",
          QT_TRANSLATE_NOOP("MainWindow", "&Day:")),
        C("cmbDay", P::StartDatePanel, date, {64, 40, 41, 21}, kStays, 2),
        C("lblMonth", P::StartDatePanel, date, {112, 24, 41, 17}, kStays, 0, "cmbMonth",
          QT_TRANSLATE_NOOP("MainWindow", "&Month:")),
        C("cmbMonth", P::StartDatePanel, date, {112, 40, 97, 21}, kStays, 3),
        C("lblYear", P::StartDatePanel, date, {216, 24, 41, 17}, kStays, 0, "cmbYear",
          QT_TRANSLATE_NOOP("MainWindow", "&Year:")),
        C("cmbYear", P::StartDatePanel, date, {216, 40, 65, 21}, kStays, 4),
        C("chkTechTeamDate", P::TeamPanel, date, {16, 66, 235, 17}, kStays, 5, QString(),
          QT_TRANSLATE_NOOP("MainWindow", "Only list tech teams a&vailable at this time")),
        C("lblScenarioStart", P::StartDatePanel, date, {16, 88, 241, 17}, kStays, 0, "cmbScenarioStart",
          QT_TRANSLATE_NOOP("MainWindow", "Set Date to Scenario/Save &Game Start Date:")),
        C("cmbScenarioStart", P::StartDatePanel, date, {16, 104, 265, 21}, kStays, 6),
        C("chkLoadRecent", P::StartDatePanel, date, {16, 128, 267, 13}, kStays, 7),
        C("cmdMatchFinish", P::StartDatePanel, date, {56, 150, 177, 25}, kStays, 8, QString(),
          QT_TRANSLATE_NOOP("MainWindow", "Match Research Fi&nished Date")),
        // Modifiers frame: its list takes the frame's extra height.
        C("chkBlueprint", P::ModifiersPanel, mods, {16, 24, 113, 17}, kStays, 18, QString(),
          QT_TRANSLATE_NOOP("MainWindow", "Have &Blueprint")),
        C("lblBlueprintBonus", P::ModifiersPanel, mods, {156, 24, 81, 17}, kStays, 0, "txtBlueprintBonus",
          QT_TRANSLATE_NOOP("MainWindow", "Blueprint Bon&us:")),
        C("txtBlueprintBonus", P::ModifiersPanel, mods, {256, 20, 55, 19}, kStays, 19),
        C("lblDifficultyAdjustment", P::ModifiersPanel, mods, {16, 48, 105, 17}, kStays, 0, "txtDifficultyAdjustment",
          QT_TRANSLATE_NOOP("MainWindow", "Difficulty Ad&justment:")),
        C("txtDifficultyAdjustment", P::ModifiersPanel, mods, {156, 44, 53, 19}, kStays, 20),
        C("cmbDifficulty", P::ModifiersPanel, mods, {216, 44, 97, 21}, kStays, 21),
        // Every letter of this caption is another caption's or a menu's access
        // key (E is the Edit menu's): it is reached with Tab.
        C("lblEarlyResearchPenalty", P::ModifiersPanel, mods, {16, 72, 113, 17}, kStays, 0, "txtEarlyResearchPenalty",
          QT_TRANSLATE_NOOP("MainWindow", "Ear&ly Research Penalty:")),
        C("txtEarlyResearchPenalty", P::ModifiersPanel, mods, {156, 68, 53, 19}, kStays, 22),
        C("lblRocketSite", P::ModifiersPanel, mods, {16, 96, 113, 17}, kStays, 0, "txtRocketSite",
          QT_TRANSLATE_NOOP("MainWindow", "Roc&ket Test Site Size:")),
        C("txtRocketSite", P::ModifiersPanel, mods, {156, 92, 53, 19}, kStays, 23),
        C("lblNuclearReactor", P::ModifiersPanel, mods, {16, 120, 113, 17}, kStays, 0, "txtNuclearReactor",
          QT_TRANSLATE_NOOP("MainWindow", "Nuclear Reactor Si&ze:")),
        C("txtNuclearReactor", P::ModifiersPanel, mods, {156, 116, 53, 19}, kStays, 24),
        C("lblResearchModifier", P::ModifiersPanel, mods, {16, 144, 113, 17}, kStays, 0, "txtResearchModifier",
          QT_TRANSLATE_NOOP("MainWindow", "Research Mod&ifier:")),
        C("txtResearchModifier", P::ModifiersPanel, mods, {156, 140, 53, 19}, kStays, 25),
        C("lstTechResearchMod", P::ModifiersPanel, mods, {16, 166, 369, 154}, kGrowsTaller, 26),
    };
    // The rows of five: a team's specialties, a technology's components.
    for (int k = 0; k < 5; ++k) {
        // The numbering is 1-based, so the names run from "(1)" to "(5)".
        const QString n = QString::number(k + 1);
        // The component rows are 32 pixels apart: k = 0 gives y = 142 and k = 4 gives y = 270.
        const int y = 142 + 32 * k;
        // The specialties step 32 pixels across, from x = 124 to x = 252, and each image shares
        // its rectangle with the label of the same number.
        t.push_back(
            C(QStringLiteral("imgSpecialties(%1)").arg(n), P::TeamPanel, client, {124 + 32 * k, 64, 24, 24}, kStays));
        t.push_back(
            C(QStringLiteral("lblSpecialties(%1)").arg(n), P::TeamPanel, client, {124 + 32 * k, 64, 24, 24}, kStays));
        t.push_back(
            C(QStringLiteral("lblComponentDifficulty(%1)").arg(n), P::DetailPanel, client, {316, y, 14, 17}, kStays));
        // The component image and its label share one rectangle 6 pixels above the row's text
        // line, so their 24-pixel height spans y - 6 to y + 17.
        t.push_back(C(QStringLiteral("imgComponent(%1)").arg(n), P::DetailPanel, client, {334, y - 6, 24, 24}, kStays));
        t.push_back(C(QStringLiteral("lblComponent(%1)").arg(n), P::DetailPanel, client, {334, y - 6, 24, 24}, kStays));
        t.push_back(
            C(QStringLiteral("lblComponentName(%1)").arg(n), P::DetailPanel, client, {362, y, 327, 17}, kStays));
    }
    return t;
}

// How far the control's own frame grows: controls of a frame follow it.
QSize Growth(const Anchor& a, const QSize& extra) {
    // Only an edge that grows without its left or top also moving counts as room. A frame that
    // moves keeps its size, so its contents get nothing. Example: extra (100, 50) with
    // kMovesRightGrowsTaller gives (0, 50), so fraModifiers shifts right while its list grows only
    // taller.
    return {a.right && !a.left ? extra.width() : 0, a.bottom && !a.top ? extra.height() : 0};
}

}  // namespace

const std::vector<ControlEntry>& MainWindowControls() {
    // Built on the first call (thread-safe since C++11) and never modified afterwards, so the
    // entries never move.
    static const std::vector<ControlEntry> table = MakeTable();
    return table;
}

// A linear scan that returns the first entry with the name, as a pointer into the static table.
const ControlEntry* FindControlEntry(const QString& name) {
    for (const ControlEntry& entry : MainWindowControls()) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

int RoomRightward(const ControlEntry& entry) {
    const QRect& r = entry.rect;
    // A frame name that is not found in the table is treated like the client area.
    const ControlEntry* frame = entry.frame.isEmpty() ? nullptr : FindControlEntry(entry.frame);
    // The limit is in the coordinates of the frame or the client area, 8 pixels short of its right
    // edge.
    int limit = (frame ? frame->rect.width() : frmMain::kClientWidth) - 8;
    for (const ControlEntry& other : MainWindowControls()) {
        const QRect& o = other.rect;
        // Only controls in the same frame count, and only those starting strictly right of this
        // control's left edge.
        if (other.frame != entry.frame || &other == &entry || o.left() <= r.left()) continue;
        // QRect's bottom is inclusive (top + height - 1), so rows that share even one pixel line
        // overlap. Example: cmbCountry (x 8, y 416..436) meets lblCategory and cmbCategory at x
        // 208, which sets the limit to 204 and the room to 196.
        if (o.top() <= r.bottom() && o.bottom() >= r.top()) limit = std::min(limit, o.left() - 4);
    }
    // The result never falls below the control's current width, even when a neighbour is closer.
    return std::max(r.width(), limit - r.left());
}

QString TranslatedCaption(const ControlEntry& entry) {
    // The key is the untranslated English caption, marked with QT_TRANSLATE_NOOP in the same
    // "MainWindow" context. Qt returns the source text when no translation exists.
    return QCoreApplication::translate("MainWindow", entry.caption.toUtf8().constData());
}

QRect RectWhenEnlarged(const ControlEntry& entry, const QSize& extra) {
    // A control in the client area follows the window's full extra size.
    QSize room = extra;
    if (!entry.frame.isEmpty()) {
        const ControlEntry* frame = FindControlEntry(entry.frame);
        // Inside a frame, the control can only use the room its frame gains, as computed by
        // Growth.
        room = frame ? Growth(frame->anchor, extra) : QSize();
    }
    const Anchor& a = entry.anchor;
    QRect r = entry.rect;
    // Each setter moves one edge and leaves the opposite one fixed, so shifting both edges moves
    // the control and shifting one resizes it. Example: extra (100, 50) makes lstTechs (217×212)
    // 317×262, and moves chkTreeList from (432, 656) to (532, 706) at the same size.
    r.setLeft(r.left() + (a.left ? room.width() : 0));
    r.setTop(r.top() + (a.top ? room.height() : 0));
    r.setRight(r.right() + (a.right ? room.width() : 0));
    r.setBottom(r.bottom() + (a.bottom ? room.height() : 0));
    return r;
}

}  // namespace vra::ui
