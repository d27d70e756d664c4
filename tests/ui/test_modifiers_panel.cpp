// The modifiers panel: the difficulty setting its adjustment, and the
// research modifier summed from the list of research bonuses.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "support/window_fixture.h"
#include "support/window_test_case.h"
#include "ui/modifiers_panel.h"

using namespace vra;
using namespace vra::test;

// Drives the modifiers panel of the window that WindowTestCase supplies through W(), finding each
// control by its object name. One slot checks that picking a difficulty fills the adjustment box
// and recalculates the result. The other checks that selecting research bonus entries sums their
// percentages into the research modifier. Selections are set in code rather than clicked, so each
// check sees only the panel's answer to the selection change.
class ModifiersPanelTest : public WindowTestCase {
    Q_OBJECT

private slots:
    void difficultySetsTheAdjustment() {
        Control<QComboBox>(W(), "cmbDifficulty")->setCurrentIndex(0);  // -10 in the sample game
        QCOMPARE(Control<QLineEdit>(W(), "txtDifficultyAdjustment")->text(), QStringLiteral("-0.10"));
        Control<QComboBox>(W(), "cmbDifficulty")->setCurrentIndex(4);
        QCOMPARE(Control<QLineEdit>(W(), "txtDifficultyAdjustment")->text(), QStringLiteral("0.10"));
        // Only a recalculation can move the result: 188 days is what the same setup gives before
        // the difficulty changes.
        QVERIFY(W().LastResultDays() < 188);  // recalculated, faster
    }

    void researchModifierFromTheList() {
        QListWidget* list = Control<QListWidget>(W(), "lstTechResearchMod");
        QCOMPARE(list->item(0)->text(), QStringLiteral("Research Institutes (+5% research)"));
        list->item(1)->setSelected(true);  // +10
        // With only the +10 entry selected the sum is 1.00 + 0.10 = 1.10, always shown with two
        // decimals.
        QCOMPARE(Control<QLineEdit>(W(), "txtResearchModifier")->text(), QStringLiteral("1.10"));
        list->item(0)->setSelected(true);  // +5
        // Selection adds up rather than replaces: both entries give 1.00 + 0.05 + 0.10 = 1.15.
        QCOMPARE(Control<QLineEdit>(W(), "txtResearchModifier")->text(), QStringLiteral("1.15"));
        list->item(1)->setSelected(false);
        list->item(0)->setSelected(false);
        QCOMPARE(Control<QLineEdit>(W(), "txtResearchModifier")->text(), QStringLiteral("1.00"));
        // Ministers add nothing; a typed value stays until the count changes.
        Control<QLineEdit>(W(), "txtResearchModifier")->setText(QStringLiteral("1.3"));
        // Any selection change recomputes from the list, so the typed 1.3 gives way to the sum,
        // 1.00 here because the last entry adds nothing.
        list->item(list->count() - 1)->setSelected(true);
        QCOMPARE(Control<QLineEdit>(W(), "txtResearchModifier")->text(), QStringLiteral("1.00"));
        // Pins the list's length, so an entry added or dropped in the panel fails here first.
        QCOMPARE(list->count(), 3 + 8);
    }
};

QTEST_MAIN(ModifiersPanelTest)
#include "test_modifiers_panel.moc"
