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

bool SamePicture(const QLabel* label, const QPixmap* expected) {
    if (!expected) return label->pixmap().isNull();
    return !label->pixmap().isNull() && label->pixmap().toImage() == expected->toImage();
}

}  // namespace

class DetailPanelTest : public WindowTestCase {
    Q_OBJECT

    std::unique_ptr<StartedWindow> StartTestWindow() override { return StartIn1938(home_); }

private slots:
    void detailPanelShowsTheTechnology() {
        SelectTeam(W(), QStringLiteral("Kessler Geschützbau"));
        SelectTech(W(), 4, QStringLiteral("Field Gun"));
        auto* d = W().detailPanel();
        QCOMPARE(d->lblTech->text(), QStringLiteral("Field Gun"));
        QVERIFY(d->lblHistoricalYear->text().contains(QStringLiteral("1938")));
        QVERIFY(!d->lblHistoricalYear->text().contains(QStringLiteral("%d")));
        QCOMPARE(d->lblComponentDifficulty[0]->text(), QStringLiteral("4"));
        QCOMPARE(d->lblComponentDifficulty[4]->text(), QStringLiteral("6"));
        QVERIFY(d->lblComponentName[3]->text().endsWith(QStringLiteral(" (\u00D72)")));
        QVERIFY(!d->lblComponentName[0]->text().endsWith(QStringLiteral(" (\u00D72)")));
        QCOMPARE(d->lblComponentName[4]->text(), QStringLiteral("Zünder & Züge"));
        QVERIFY(SamePicture(d->imgComponent[0], ui::ComponentIcon("artillery1")));
        QVERIFY(!d->lblComponent[0]->toolTip().isEmpty());
        QVERIFY(!d->timgTechDetail->pixmap().isNull());
        QVERIFY(!d->timgTechDetailBackground->pixmap().isNull());
        // The worked example: 188 days from 1 January 1938.
        QCOMPARE(d->lblResearchFinished->text(), QStringLiteral("Finished on July 9, 1938 (188 days)"));
        QCOMPARE(W().LastResultDays(), 188);
    }

    void resultWithdrawnWithoutFinishing() {
        SelectTeam(W(), QStringLiteral("Kessler Geschützbau"));
        SelectTech(W(), 4, QStringLiteral("Field Gun"));
        QVERIFY(W().cmdFastestTechTeam->isEnabled());
        W().modifiersPanel()->txtResearchModifier->setText(QStringLiteral("0.0001"));
        QCOMPARE(W().detailPanel()->lblResearchFinished->text(), QString());
        QCOMPARE(W().LastResultDays(), 0);
        QVERIFY(!W().cmdFastestTechTeam->isEnabled());
        QVERIFY(!W().startDatePanel()->cmdMatchFinish->isEnabled());
        W().modifiersPanel()->txtResearchModifier->setText(QStringLiteral("1.00"));
        QCOMPARE(W().LastResultDays(), 188);
        QVERIFY(W().cmdThirdFastestTechTeam->isEnabled());
    }

    void resultsOf9998And9999Days() {
        SelectTeam(W(), QStringLiteral("Kessler Geschützbau"));
        SelectTech(W(), 4, QStringLiteral("Field Gun"));
        // Look for research modifiers that give exactly 9998 and 9999 days.
        QLineEdit* modifier = W().modifiersPanel()->txtResearchModifier;
        auto daysFor = [&](double m) {
            modifier->setText(QString::number(m, 'g', 17));
            return W().LastResult().modelDays.value_or(-1);
        };
        bool seen9998 = false, seen9999 = false;
        double lo = 0.001, hi = 0.1;  // lo: too slow, hi: finishes
        for (int i = 0; i < 200 && !(seen9998 && seen9999); ++i) {
            const double mid = (lo + hi) / 2;
            const int days = daysFor(mid);
            if (days == 9998) {
                seen9998 = true;
                QVERIFY(W().detailPanel()->lblResearchFinished->text().endsWith(QStringLiteral("(9998 days)")));
                QVERIFY(W().cmdFastestTechTeam->isEnabled());
                QCOMPARE(W().LastResultDays(), 9998);
            } else if (days == 9999) {
                seen9999 = true;
                QCOMPARE(W().detailPanel()->lblResearchFinished->text(), QString());
                QVERIFY(!W().cmdFastestTechTeam->isEnabled());
                QCOMPARE(W().LastResultDays(), 0);
            }
            if (days >= 9999)
                lo = mid;
            else
                hi = mid;
            if (days < 9998 && seen9998) hi = mid;
        }
        QVERIFY(seen9998);
        QVERIFY(seen9999);
    }
};

QTEST_MAIN(DetailPanelTest)
#include "test_detail_panel.moc"
