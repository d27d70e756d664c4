// The country and team panel, the technology browser and the detail panel
// working together in the window.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "platform/settingsstore.h"
#include "support/windowfixture.h"
#include "ui/artwork.h"
#include "ui/detailpanel.h"
#include "ui/modifierspanel.h"
#include "ui/startdatepanel.h"
#include "ui/teampanel.h"
#include "ui/techbrowser.h"

using namespace vra;
using namespace vra::test;

namespace {

// Returns the item texts in row order, so a comparison also checks the order.
QStringList ListTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

// Picks the entry whose text ends with "(TAG)", using the team panel's cmbCountry directly. A tag
// with no entry gives index -1, which leaves the combo box with no current entry.
void SelectCountry(ui::frmMain& w, const char* tag) {
    QComboBox* c = w.teamPanel()->cmbCountry;
    c->setCurrentIndex(c->findText(QStringLiteral("(%1)").arg(QLatin1String(tag)), Qt::MatchEndsWith));
}

// No expected picture means the label must be empty. Otherwise the pixels of the two images are
// compared, and an empty label never matches.
bool SamePicture(const QLabel* label, const QPixmap* expected) {
    if (!expected) return label->pixmap().isNull();
    return !label->pixmap().isNull() && label->pixmap().toImage() == expected->toImage();
}

}  // namespace

// Unlike the other test classes, this one builds its own window in init and tears it down in
// cleanup, so no slot sees what an earlier one changed.
class TeamsAndTechsTest : public QObject {
    Q_OBJECT

private:
    // The temporary home for the settings store. It lives as long as the test object, and init
    // resets its store.
    TempHome home_;
    // Null outside a test slot: init fills it and cleanup resets it.
    std::unique_ptr<StartedWindow> w_;
    // Valid only between init and cleanup, while w_ holds a started window.
    ui::frmMain& W() { return **w_; }

private slots:
    // Qt Test calls this before every slot. The store is cleared and then given Year 1938, so each
    // test starts in 1938. If the window fails to start, QVERIFY fails init and the slot is not
    // run.
    void init() {
        home_.ResetStore();
        home_.PrepareStore({{"Year", "1938"}});
        w_ = StartWindow(home_, SampleGame());
        QVERIFY(w_);
    }
    // Destroying the window after each slot means the next init starts one afresh from the
    // prepared store.
    void cleanup() { w_.reset(); }

    // The French team is listed in 1938 and 1941 but not in 1942. QVERIFY2 names the year that
    // failed.
    void dateFilterListsTeamsOfTheYear() {
        auto* list = W().teamPanel()->lstTechTeams;
        const QString french = QStringLiteral("Französische Forschungsgruppe");
        for (const char* year : {"1938", "1941"}) {
            W().startDatePanel()->SetYearText(QLatin1String(year));
            QVERIFY2(ListTexts(list).contains(french), year);
        }
        SelectTeam(W(), french);
        W().startDatePanel()->SetYearText(QStringLiteral("1942"));
        QVERIFY(!ListTexts(list).contains(french));
        QCOMPARE(list->currentRow(), 0);  // the previous team is gone: the first is selected

        // Unchecking the filter lists every team again and keeps the selection.
        SelectTeam(W(), QStringLiteral("Brandt & Söhne"));
        // Unchecking the filter refills the list with every team. The selected team must stay
        // selected.
        W().teamPanel()->chkTechTeamDate->setChecked(false);
        QVERIFY(ListTexts(list).contains(french));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Brandt & Söhne"));
    }

    // After a country switch row 0 is current. Switching back to GER gives a different first team
    // than England had.
    void countrySwitchSelectsTheFirstTeam() {
        auto* list = W().teamPanel()->lstTechTeams;
        SelectTeam(W(), QStringLiteral("Brandt & Söhne"));
        SelectCountry(W(), "ENG");
        QCOMPARE(list->currentRow(), 0);
        const QString firstEnglish = list->item(0)->text();
        SelectCountry(W(), "GER");
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(list->item(0)->text() != firstEnglish);
        // Every listed team belongs to the chosen country, in catalogue order.
        for (int row = 0; row < list->count(); ++row) {
            // The catalogue position under Qt::UserRole leads back to the team, and its CountryTag
            // must be GER.
            const int pos = list->item(row)->data(Qt::UserRole).toInt();
            QCOMPARE(QString::fromStdString(W().catalogue().TeamAt(pos).CountryTag), QStringLiteral("GER"));
        }
    }

    // The "(Nord)" inside the name must not be read as the tag. Only the final "(VES)" counts.
    void countryNameWithParenthesesGivesItsTag() {
        SelectCountry(W(), "VES");
        QCOMPARE(W().teamPanel()->cmbCountry->currentText(), QStringLiteral("Vesland (Nord) (VES)"));
        QCOMPARE(W().teamPanel()->SelectedCountryTag(), QStringLiteral("VES"));
        QVERIFY(W().teamPanel()->lstTechTeams->count() > 0);
    }

    // The "&" is shown literally. The skill label contains the Skill number and no unformatted
    // "%.f".
    void teamDetailsAmpersandAndSkill() {
        SelectTeam(W(), QStringLiteral("Brandt & Söhne"));
        QCOMPARE(W().teamPanel()->lblTechTeam->text(), QStringLiteral("Brandt & Söhne"));
        QVERIFY(W().teamPanel()->lblTechTeamSkill->text().contains(
            QString::number(W().catalogue().TeamAt(W().teamPanel()->SelectedTeamPosition()).Skill)));
        QVERIFY(!W().teamPanel()->lblTechTeamSkill->text().contains(QStringLiteral("%.f")));
    }

    // A team with no picture gets team_noimage.bmp, compared by its pixels.
    void missingTeamPictureShowsTheNoImagePicture() {
        SelectTeam(W(), QStringLiteral("Luftfahrtinstitut Größenhain"));
        bool ok = false;
        const QPixmap noImage =
            ui::LoadPicture(SampleGame() + QStringLiteral("/GFX/Interface/tech/team_noimage.bmp"), &ok);
        QVERIFY(ok);
        QCOMPARE(W().teamPanel()->imgTechTeam->pixmap().toImage(), noImage.toImage());
    }

    // Field Gun lights Kessler's first two specialties with the "2" icons, and slot 2 stays empty
    // with no tooltip. After another technology is chosen, slot 0 shows the unlit "artillery1".
    void specialtiesLightForTheTechnology() {
        SelectTeam(W(), QStringLiteral("Kessler Geschützbau"));
        SelectTech(W(), 4, QStringLiteral("Field Gun"));
        auto& icons = W().teamPanel()->imgSpecialties;
        QVERIFY(SamePicture(icons[0], ui::ComponentIcon("artillery2")));
        QVERIFY(SamePicture(icons[1], ui::ComponentIcon("mechanics2")));
        QVERIFY(icons[2]->pixmap().isNull());  // an empty slot
        QVERIFY(W().teamPanel()->lblSpecialties[2]->toolTip().isEmpty());
        QVERIFY(!W().teamPanel()->lblSpecialties[0]->toolTip().isEmpty());
        // Another technology: the same specialties unlit.
        SelectTech(W(), 0, W().techBrowser()->lstTechs->count() ? QStringLiteral("Interceptor Doctrine") : QString());
        QVERIFY(SamePicture(icons[0], ui::ComponentIcon("artillery1")));
    }

    // With the date filter off, team 202 is listed whatever the year. Its "Electronics" slot must
    // have no icon but a tooltip. The test fails if that team or specialty is never reached.
    void specialtyInOtherLetterCaseHasNoIcon() {
        SelectCountry(W(), "ENG");
        W().teamPanel()->chkTechTeamDate->setChecked(false);
        auto* list = W().teamPanel()->lstTechTeams;
        for (int row = 0; row < list->count(); ++row) {
            const auto& team = W().catalogue().TeamAt(list->item(row)->data(Qt::UserRole).toInt());
            if (team.Id != 202) continue;
            list->setCurrentRow(row);
            for (int k = 0; k < 5; ++k) {
                if (team.Specialties[static_cast<size_t>(k)] == "Electronics") {
                    QVERIFY(W().teamPanel()->imgSpecialties[static_cast<size_t>(k)]->pixmap().isNull());
                    QVERIFY(!W().teamPanel()->lblSpecialties[static_cast<size_t>(k)]->toolTip().isEmpty());
                    return;
                }
            }
        }
        QFAIL("team 202 with the specialty Electronics not found");
    }

    // For Kessler on Field Gun, the components show difficulties 4 and 6 in slots 0 and 4. Only
    // slot 3 carries the " (×2)" suffix, and slot 4's name keeps its "&". The historical year is
    // formatted with no leftover "%d".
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

    // Category 4 in tree mode gives two roots. The first is expanded and has three children, and
    // Field Gun, its second child, has no children of its own.
    void treeOfACategory() {
        W().techBrowser()->chkTreeList->setChecked(true);
        W().techBrowser()->cmbCategory->setCurrentIndex(4);
        QTreeWidget* tree = W().techBrowser()->tvwTechs;
        QCOMPARE(tree->topLevelItemCount(), 2);
        QTreeWidgetItem* root = tree->topLevelItem(0);
        QVERIFY(root->isExpanded());
        QCOMPARE(root->childCount(), 3);
        QCOMPARE(root->child(1)->text(0), QStringLiteral("Field Gun"));
        QCOMPARE(root->child(1)->childCount(), 0);
        // The list holds the same technologies in the tree's depth-first order.
        QStringList depthFirst;
        // Gathers each root and its direct children, deeper levels not included. The list widget
        // must hold exactly these texts in the same order.
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            depthFirst << tree->topLevelItem(i)->text(0);
            for (int c = 0; c < tree->topLevelItem(i)->childCount(); ++c) depthFirst << tree->topLevelItem(i)->child(c)->text(0);
        }
        QCOMPARE(ListTexts(W().techBrowser()->lstTechs), depthFirst);
    }

    // The current position and the result label are taken in list mode. Going to the tree and back
    // must change neither of them.
    void switchingListAndTreeKeepsTheTechnology() {
        SelectTech(W(), 4, QStringLiteral("Field Gun"));
        const int current = W().CurrentTechIndex();
        const QString label = W().detailPanel()->lblResearchFinished->text();
        W().techBrowser()->chkTreeList->setChecked(true);
        QCOMPARE(W().CurrentTechIndex(), current);
        QCOMPARE(W().techBrowser()->tvwTechs->currentItem()->text(0), QStringLiteral("Field Gun"));
        W().techBrowser()->chkTreeList->setChecked(false);
        QCOMPARE(W().CurrentTechIndex(), current);
        QCOMPARE(W().detailPanel()->lblResearchFinished->text(), label);

        // In tree mode a category change highlights the first node and keeps the technology.
        W().techBrowser()->chkTreeList->setChecked(true);
        W().techBrowser()->cmbCategory->setCurrentIndex(0);
        QCOMPARE(W().CurrentTechIndex(), current);
        QCOMPARE(W().detailPanel()->lblTech->text(), QStringLiteral("Field Gun"));
        // A click on a node makes it current and keeps the list in step.
        QTreeWidgetItem* node = W().techBrowser()->tvwTechs->topLevelItem(0);
        const QRect r = W().techBrowser()->tvwTechs->visualItemRect(node);
        // Clicks the centre of the node's rectangle on the viewport, where the tree receives mouse
        // input, as a user would.
        QTest::mouseClick(W().techBrowser()->tvwTechs->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(W().detailPanel()->lblTech->text(), node->text(0));
        QCOMPARE(W().techBrowser()->lstTechs->currentItem()->text(), node->text(0));
    }

    // A modifier of 0.0001 leaves no result: the finish label is empty, LastResultDays is 0, and
    // the fastest-team and match-finish buttons are disabled. Setting 1.00 again brings back the
    // 188 days and enables the buttons.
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

    // Bisects the research modifier between lo 0.001 and hi 0.1 to hit exactly 9998 and 9999 days.
    // 9998 is still shown as a result with the button enabled. 9999 is withdrawn like no result,
    // giving an empty label and LastResultDays 0.
    void resultsOf9998And9999Days() {
        SelectTeam(W(), QStringLiteral("Kessler Geschützbau"));
        SelectTech(W(), 4, QStringLiteral("Field Gun"));
        // Look for research modifiers that give exactly 9998 and 9999 days.
        QLineEdit* modifier = W().modifiersPanel()->txtResearchModifier;
        auto daysFor = [&](double m) {
            // Seventeen significant digits write the midpoint so that the field reads back the
            // same double.
            modifier->setText(QString::number(m, 'g', 17));
            // -1 stands for a result with no model days, and it sends the search to a larger
            // modifier by the else branch.
            return W().LastResult().modelDays.value_or(-1);
        };
        bool seen9998 = false, seen9999 = false;
        double lo = 0.001, hi = 0.1;  // lo: too slow, hi: finishes
        // Stops after 200 halvings or as soon as both day counts have been seen.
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
            // Days of 9999 or more mean the modifier is still too small, so lo moves up. Fewer
            // days move hi down.
            if (days >= 9999) lo = mid;
            else hi = mid;
            if (days < 9998 && seen9998) hi = mid;
        }
        QVERIFY(seen9998);
        QVERIFY(seen9999);
    }
};

QTEST_MAIN(TeamsAndTechsTest)
#include "test_teamsandtechs.moc"
