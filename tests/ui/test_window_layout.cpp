// The main window's layout: every control at its place and size, the
// texts and fonts that show on it.
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QTest>

#include "support/window_fixture.h"
#include "support/window_test_case.h"
#include "ui/detail_panel.h"
#include "ui/main_window_controls.h"
#include "ui/state_dump.h"
#include "ui/team_panel.h"

using namespace vra;
using namespace vra::test;

class WindowLayoutTest : public WindowTestCase {
    Q_OBJECT

private slots:
    void everyControlAtItsPlace() {
        // Each place is x, y, width and height; controls inside a frame are given relative to the
        // frame.
        struct Place {
            const char* name;
            int x, y, w, h;
        };
        // Client-area coordinates; controls in a frame at frame position + their own.
        const Place places[] = {
            {"fraStartDate", 8, 136, 293, 187},
            {"fraModifiers", 432, 318, 397, 331},
            {"imgTechTeamBackground", 4, 4, 297, 122},
            {"imgTechTeam", 12, 12, 105, 105},
            {"lblTechTeam", 124, 12, 169, 33},
            {"lblTechTeamSkill", 124, 48, 129, 17},
            {"imgSpecialties(1)", 124, 64, 24, 24},
            {"lblSpecialties(5)", 252, 64, 24, 24},
            {"cmdFastestTechTeam", 32, 332, 177, 25},
            {"cmdSecondFastestTechTeam", 224, 332, 177, 25},
            {"cmdThirdFastestTechTeam", 128, 366, 177, 25},
            {"lblCountry", 8, 400, 129, 17},
            {"cmbCountry", 8, 416, 193, 21},
            {"lblTechTeams", 8, 444, 129, 17},
            {"lstTechTeams", 8, 460, 193, 212},
            {"lblCategory", 208, 400, 129, 17},
            {"cmbCategory", 208, 416, 217, 21},
            {"lblTechs", 208, 444, 129, 17},
            {"lstTechs", 208, 460, 217, 212},
            {"tvwTechs", 208, 460, 217, 212},
            {"chkTreeList", 432, 656, 165, 17},
            {"imgTechBackground", 308, 4, 521, 305},
            {"lblTech", 320, 16, 369, 41},
            {"lblResearchFinished", 330, 80, 273, 17},
            {"lblHistoricalYear", 330, 115, 129, 17},
            {"timgTechDetail", 612, 66, 210, 162},
            {"timgTechDetailBackground", 688, 14, 134, 283},
            {"lblComponentDifficulty(1)", 316, 142, 14, 17},
            {"imgComponent(3)", 334, 200, 24, 24},
            {"lblComponent(3)", 334, 200, 24, 24},
            {"lblComponentName(5)", 362, 270, 327, 17},
            {"lblHour", 24, 160, 41, 17},
            {"cmbHour", 24, 176, 41, 21},
            {"lblDay", 72, 160, 41, 17},
            {"cmbDay", 72, 176, 41, 21},
            {"lblMonth", 120, 160, 41, 17},
            {"cmbMonth", 120, 176, 97, 21},
            {"lblYear", 224, 160, 41, 17},
            {"cmbYear", 224, 176, 65, 21},
            {"chkTechTeamDate", 24, 202, 235, 17},
            {"lblScenarioStart", 24, 224, 241, 17},
            {"cmbScenarioStart", 24, 240, 265, 21},
            {"chkLoadRecent", 24, 264, 267, 13},
            {"cmdMatchFinish", 64, 286, 177, 25},
            {"chkBlueprint", 448, 342, 113, 17},
            {"lblBlueprintBonus", 588, 342, 81, 17},
            {"txtBlueprintBonus", 688, 338, 55, 19},
            {"lblDifficultyAdjustment", 448, 366, 105, 17},
            {"txtDifficultyAdjustment", 588, 362, 53, 19},
            {"cmbDifficulty", 648, 362, 97, 21},
            {"lblEarlyResearchPenalty", 448, 390, 113, 17},
            {"txtEarlyResearchPenalty", 588, 386, 53, 19},
            {"lblRocketSite", 448, 414, 113, 17},
            {"txtRocketSite", 588, 410, 53, 19},
            {"lblNuclearReactor", 448, 438, 113, 17},
            {"txtNuclearReactor", 588, 434, 53, 19},
            {"lblResearchModifier", 448, 462, 113, 17},
            {"txtResearchModifier", 588, 458, 53, 19},
            {"lstTechResearchMod", 448, 484, 369, 154},
        };
        // The dump is keyed by control name; each entry holds the control's position, size, text
        // and visibility.
        const QJsonObject state = ui::DumpWindowState(W());
        for (const Place& p : places) {
            const QJsonObject c = state.value(QLatin1String(p.name)).toObject();
            // An empty object means the control is missing from the dump, so its name is given
            // with the failure.
            QVERIFY2(!c.isEmpty(), p.name);
            QCOMPARE(QRect(c["x"].toInt(), c["y"].toInt(), c["width"].toInt(), c["height"].toInt()),
                     QRect(p.x, p.y, p.w, p.h));
        }
        QCOMPARE(W().clientArea()->size(), QSize(837, 679));
        // The ampersand must show as a literal character in the label.
        QCOMPARE(state["lblComponentName(5)"].toObject()["text"].toString(), QStringLiteral("Zünder & Züge"));
        QCOMPARE(state["lstTechs"].toObject()["visible"].toBool(), true);
        QCOMPARE(state["tvwTechs"].toObject()["visible"].toBool(), false);
        // No research entry is selected when the window opens.
        QCOMPARE(state["lstTechResearchMod"].toObject()["selected"].toArray().size(), 0);
        QCOMPARE(W().windowTitle(), QStringLiteral("Valdmark II Research Assistant"));
        QVERIFY(Control<QLabel>(W(), "lblTech")->font().bold());
        QVERIFY(Control<QLabel>(W(), "lblTechTeam")->font().bold());
        QVERIFY(Control<QLabel>(W(), "lblResearchFinished")->font().bold());
        // Every picture of the window lies on the client area.
        const QImage shot = W().clientArea()->grab().toImage();
        QCOMPARE(shot.size(), QSize(837, 679));
    }

    // Every control of the window's table is there, and nothing else is
    // registered.
    void theTableNamesEveryControl() {
        QStringList table;
        // Each name of the table must give a control; a duplicate name or a registered control
        // left out of the table makes the sorted lists differ.
        for (const ui::ControlEntry& entry : ui::MainWindowControls()) {
            QVERIFY2(W().control(entry.name), qPrintable(entry.name));
            table << entry.name;
        }
        table.sort();
        QCOMPARE(QStringList(W().controls().keys()), table);
    }

    // Where the controls go when the window is enlarged: the team list, the
    // technology list and tree and the modifier list with its frame take the
    // extra height; the technology list and tree and the detail panel take
    // the extra width; what lies below or right of them moves.
    void enlargedWindowGivesTheListsTheRoom() {
        // Worked numbers for 100 more wide, 50 more high: lstTechTeams grows from 212 to 262 high
        // and keeps its width; lstTechs grows to 317 by 262; timgTechDetail and fraModifiers move
        // from x 612 and 432 to 712 and 532; fraStartDate and cmdFastestTechTeam stay put.
        const QSize extra(100, 50);
        const struct {
            const char* name;
            QRect rect;
        } cases[] = {
            {"lstTechTeams", {8, 460, 193, 262}},
            {"lstTechs", {208, 460, 317, 262}},
            {"tvwTechs", {208, 460, 317, 262}},
            {"imgTechBackground", {308, 4, 621, 305}},
            {"timgTechDetail", {712, 66, 210, 162}},
            {"fraModifiers", {532, 318, 397, 381}},
            {"lstTechResearchMod", {16, 166, 369, 204}},  // in its frame
            {"txtRocketSite", {156, 92, 53, 19}},         // in its frame
            {"chkTreeList", {532, 706, 165, 17}},
            {"fraStartDate", {8, 136, 293, 187}},
            {"cmbHour", {16, 40, 41, 21}},
            {"cmdFastestTechTeam", {32, 332, 177, 25}},
            {"lblComponentName(5)", {362, 270, 327, 17}},
        };
        for (const auto& c : cases) {
            const ui::ControlEntry* entry = ui::FindControlEntry(QLatin1String(c.name));
            QVERIFY2(entry, c.name);
            QCOMPARE(ui::RectWhenEnlarged(*entry, extra), c.rect);
            // With no extra size every control stays at its table rectangle.
            QCOMPARE(ui::RectWhenEnlarged(*entry, QSize(0, 0)), entry->rect);
        }
    }

    // The window opens at its smallest size and can be enlarged and
    // maximised; enlarged, every control goes where the table says, inside
    // the client area, and back at the default size every control is where
    // it was.
    void windowGrowsAsTheTableSays() {
        W().show();
        QVERIFY(QTest::qWaitForWindowExposed(&W()));
        const QSize defaultSize = W().size();
        // The smallest size allowed is the size it opens at, so it can only grow.
        QCOMPARE(W().minimumSize(), defaultSize);
        QVERIFY(W().maximumWidth() > 4000 && W().maximumHeight() > 4000);
        QVERIFY(W().windowFlags() & Qt::WindowMaximizeButtonHint);
        const QJsonObject before = ui::DumpWindowState(W());
        const QSize extra(240, 130);
        W().resize(defaultSize + extra);
        // The resize reaches the client area through events, so the size is waited for, not read
        // at once.
        QTRY_COMPARE(W().clientArea()->size(), QSize(837, 679) + extra);
        const QJsonObject state = ui::DumpWindowState(W());
        const QRect client(QPoint(0, 0), W().clientArea()->size());
        for (const ui::ControlEntry& entry : ui::MainWindowControls()) {
            QRect expected = ui::RectWhenEnlarged(entry, extra);
            // A control in a frame is placed relative to it, so the frame's enlarged top-left is
            // added to get client-area coordinates.
            if (!entry.frame.isEmpty()) {
                expected.translate(ui::RectWhenEnlarged(*ui::FindControlEntry(entry.frame), extra).topLeft());
            }
            const QJsonObject c = state.value(entry.name).toObject();
            const QRect is(c["x"].toInt(), c["y"].toInt(), c["width"].toInt(), c["height"].toInt());
            QVERIFY2(is == expected, qPrintable(entry.name));
            // Every control must also lie wholly within the enlarged client area.
            QVERIFY2(client.contains(is), qPrintable(entry.name));
        }
        W().resize(defaultSize);
        QTRY_COMPARE(W().clientArea()->size(), QSize(837, 679));
        // Back at the default size the whole dump must equal the one taken before enlarging.
        QCOMPARE(ui::DumpWindowState(W()), before);
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "test_window_layout.moc"
