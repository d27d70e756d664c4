// The detail panel: the technology and its components, and the result line
// as the research finishes, is withdrawn, or reaches the day limit.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "support/window_fixture.h"
#include "support/window_test_case.h"
#include "ui/artwork.h"
#include "ui/detail_panel.h"
#include "ui/modifiers_panel.h"
#include "ui/start_date_panel.h"

using namespace vra;
using namespace vra::test;

namespace {

// Compares pictures by converting both pixmaps to images. A null expected pointer instead requires
// the label to show no picture, and a label with an empty pixmap never matches a real picture.
bool SamePicture(const QLabel* label, const QPixmap* expected) {
    if (!expected) return label->pixmap().isNull();
    return !label->pixmap().isNull() && label->pixmap().toImage() == expected->toImage();
}

}  // namespace

// Every window here comes from StartIn1938 with home_. The slots find controls by object name,
// with an index for the repeated component rows.
class DetailPanelTest : public WindowTestCase {
    Q_OBJECT

    std::unique_ptr<StartedWindow> StartTestWindow() override { return StartIn1938(home_); }

private slots:
    // Selecting the team and then Field Gun fills the panel. The checks cover the name, a year
    // text with no unfilled "%d" left in it, the difficulties of rows 0 and 4, the "(×2)" mark on
    // row 3 but not on row 0, and each picture.
    void detailPanelShowsTheTechnology() {
        SelectTeam(W(), QStringLiteral("Kessler Geschützbau"));
        SelectTech(W(), 4, QStringLiteral("Field Gun"));
        QCOMPARE(Control<QLabel>(W(), "lblTech")->text(), QStringLiteral("Field Gun"));
        QVERIFY(Control<QLabel>(W(), "lblHistoricalYear")->text().contains(QStringLiteral("1938")));
        QVERIFY(!Control<QLabel>(W(), "lblHistoricalYear")->text().contains(QStringLiteral("%d")));
        QCOMPARE(Control<QLabel>(W(), "lblComponentDifficulty", 0)->text(), QStringLiteral("4"));
        QCOMPARE(Control<QLabel>(W(), "lblComponentDifficulty", 4)->text(), QStringLiteral("6"));
        QVERIFY(Control<QLabel>(W(), "lblComponentName", 3)->text().endsWith(QStringLiteral(" (\u00D72)")));
        QVERIFY(!Control<QLabel>(W(), "lblComponentName", 0)->text().endsWith(QStringLiteral(" (\u00D72)")));
        QCOMPARE(Control<QLabel>(W(), "lblComponentName", 4)->text(), QStringLiteral("Zünder & Züge"));
        QVERIFY(SamePicture(Control<QLabel>(W(), "imgComponent", 0), ui::ComponentIcon("artillery1")));
        QVERIFY(!Control<QLabel>(W(), "lblComponent", 0)->toolTip().isEmpty());
        QVERIFY(!Control<QLabel>(W(), "timgTechDetail")->pixmap().isNull());
        QVERIFY(!Control<QLabel>(W(), "timgTechDetailBackground")->pixmap().isNull());
        // The worked example: 188 days from 1 January 1938.
        QCOMPARE(Control<QLabel>(W(), "lblResearchFinished")->text(),
                 QStringLiteral("Finished on July 9, 1938 (188 days)"));
        // LastResultDays agrees with the day count in the label, 188.
        QCOMPARE(W().LastResultDays(), 188);
    }

    // A tiny modifier keeps the research from finishing. The label empties, the result reads 0
    // days, and the fastest-team and match-finish buttons turn off. Setting 1.00 again brings back
    // 188 days and turns the buttons on, so the result follows each change of the text.
    void resultWithdrawnWithoutFinishing() {
        SelectTeam(W(), QStringLiteral("Kessler Geschützbau"));
        SelectTech(W(), 4, QStringLiteral("Field Gun"));
        QVERIFY(Control<QPushButton>(W(), "cmdFastestTechTeam")->isEnabled());
        Control<QLineEdit>(W(), "txtResearchModifier")->setText(QStringLiteral("0.0001"));
        QCOMPARE(Control<QLabel>(W(), "lblResearchFinished")->text(), QString());
        QCOMPARE(W().LastResultDays(), 0);
        QVERIFY(!Control<QPushButton>(W(), "cmdFastestTechTeam")->isEnabled());
        QVERIFY(!Control<QPushButton>(W(), "cmdMatchFinish")->isEnabled());
        Control<QLineEdit>(W(), "txtResearchModifier")->setText(QStringLiteral("1.00"));
        QCOMPARE(W().LastResultDays(), 188);
        QVERIFY(Control<QPushButton>(W(), "cmdThirdFastestTechTeam")->isEnabled());
    }

    // Checks the edge of the shown results. A result of 9998 days still fills the label and keeps
    // the buttons on, while 9999 days clears the label and reports 0 like a withdrawn result.
    void resultsOf9998And9999Days() {
        SelectTeam(W(), QStringLiteral("Kessler Geschützbau"));
        SelectTech(W(), 4, QStringLiteral("Field Gun"));
        // Look for research modifiers that give exactly 9998 and 9999 days.
        QLineEdit* modifier = Control<QLineEdit>(W(), "txtResearchModifier");
        // Writes the modifier with 17 significant digits so the tried value reaches the field
        // unrounded. It reads the model's day count, or -1 when the model holds none.
        auto daysFor = [&](double m) {
            modifier->setText(QString::number(m, 'g', 17));
            return W().LastResult().modelDays.value_or(-1);
        };
        bool seen9998 = false, seen9999 = false;
        // This is a bisection on the modifier. A result of 9999 days or more moves lo up and a
        // smaller one moves hi down, so the interval closes on the step between 9998 and 9999
        // days.
        double lo = 0.001, hi = 0.1;  // lo: too slow, hi: finishes
        // Runs at most 200 halvings and stops as soon as both counts have been met.
        for (int i = 0; i < 200 && !(seen9998 && seen9999); ++i) {
            const double mid = (lo + hi) / 2;
            const int days = daysFor(mid);
            if (days == 9998) {
                seen9998 = true;
                QVERIFY(Control<QLabel>(W(), "lblResearchFinished")->text().endsWith(QStringLiteral("(9998 days)")));
                QVERIFY(Control<QPushButton>(W(), "cmdFastestTechTeam")->isEnabled());
                QCOMPARE(W().LastResultDays(), 9998);
            } else if (days == 9999) {
                seen9999 = true;
                QCOMPARE(Control<QLabel>(W(), "lblResearchFinished")->text(), QString());
                QVERIFY(!Control<QPushButton>(W(), "cmdFastestTechTeam")->isEnabled());
                QCOMPARE(W().LastResultDays(), 0);
            }
            if (days >= 9999)
                lo = mid;
            else
                hi = mid;
            if (days < 9998 && seen9998) hi = mid;
        }
        // Both counts must turn up within the 200 steps; if the day count jumps past 9998 or 9999,
        // the test fails here.
        QVERIFY(seen9998);
        QVERIFY(seen9999);
    }
};

QTEST_MAIN(DetailPanelTest)
#include "test_detail_panel.moc"
