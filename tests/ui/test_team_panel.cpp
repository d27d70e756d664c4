// The country and team panel: the team list and its date filter, the
// country chooser, and the selected team's details, picture and specialties.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "support/window_fixture.h"
#include "support/window_test_case.h"
#include "ui/artwork.h"
#include "ui/start_date_panel.h"
#include "ui/team_panel.h"
#include "ui/tech_browser.h"

using namespace vra;
using namespace vra::test;

namespace {

// Finds the country by the "(TAG)" its entry ends with, so "VES" matches "Vesland (Nord) (VES)"
// even though the name has parentheses of its own. If no entry matches, findText gives -1, and
// setCurrentIndex(-1) leaves the combo box with no current entry.
void SelectCountry(ui::frmMain& w, const char* tag) {
    QComboBox* c = Control<QComboBox>(w, "cmbCountry");
    c->setCurrentIndex(c->findText(QStringLiteral("(%1)").arg(QLatin1String(tag)), Qt::MatchEndsWith));
}

// A null expected picture means the label must show none. Otherwise both sides are turned into
// QImage so their pixels are compared. An empty label never counts as equal to a real picture.
bool SamePicture(const QLabel* label, const QPixmap* expected) {
    if (!expected) return label->pixmap().isNull();
    return !label->pixmap().isNull() && label->pixmap().toImage() == expected->toImage();
}

}  // namespace

// Each slot works on W(), the window that StartTestWindow opens. StartIn1938(home_) starts it in
// 1938, so the date filter and the expected results all start from that year.
class TeamPanelTest : public WindowTestCase {
    Q_OBJECT

    std::unique_ptr<StartedWindow> StartTestWindow() override { return StartIn1938(home_); }

private slots:
    // The French team is in the list for both 1938 and 1941 but not for 1942. QVERIFY2 reports the
    // year that failed.
    void dateFilterListsTeamsOfTheYear() {
        auto* list = Control<QListWidget>(W(), "lstTechTeams");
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
        // Turning the date filter off refills the list with every team of the country. The
        // selected team must still be selected afterwards.
        Control<QCheckBox>(W(), "chkTechTeamDate")->setChecked(false);
        QVERIFY(ListTexts(list).contains(french));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Brandt & Söhne"));
    }

    // A country switch starts the list on its first team, not on the one chosen for the other
    // country. After switching back, the first row differs from the English one.
    void countrySwitchSelectsTheFirstTeam() {
        auto* list = Control<QListWidget>(W(), "lstTechTeams");
        SelectTeam(W(), QStringLiteral("Brandt & Söhne"));
        SelectCountry(W(), "ENG");
        QCOMPARE(list->currentRow(), 0);
        const QString firstEnglish = list->item(0)->text();
        SelectCountry(W(), "GER");
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(list->item(0)->text() != firstEnglish);
        // Every listed team belongs to the chosen country, in catalogue order.
        for (int row = 0; row < list->count(); ++row) {
            // Each item keeps its catalogue position under Qt::UserRole, and TeamAt looks the team
            // up by it.
            const int pos = list->item(row)->data(Qt::UserRole).toInt();
            QCOMPARE(QString::fromStdString(W().catalogue().TeamAt(pos).CountryTag), QStringLiteral("GER"));
        }
    }

    // The country name itself contains "(Nord)". The tag must come from the last parentheses, and
    // the list must still fill with teams.
    void countryNameWithParenthesesGivesItsTag() {
        SelectCountry(W(), "VES");
        QCOMPARE(Control<QComboBox>(W(), "cmbCountry")->currentText(), QStringLiteral("Vesland (Nord) (VES)"));
        QCOMPARE(W().teamPanel()->SelectedCountryTag(), QStringLiteral("VES"));
        QVERIFY(Control<QListWidget>(W(), "lstTechTeams")->count() > 0);
    }

    // The "&" must show as it is, not be taken as a mnemonic. The skill label must hold the team's
    // Skill as a number, with no "%.f" left unformatted.
    void teamDetailsAmpersandAndSkill() {
        SelectTeam(W(), QStringLiteral("Brandt & Söhne"));
        QCOMPARE(Control<QLabel>(W(), "lblTechTeam")->text(), QStringLiteral("Brandt & Söhne"));
        QVERIFY(Control<QLabel>(W(), "lblTechTeamSkill")
                    ->text()
                    .contains(QString::number(W().catalogue().TeamAt(W().teamPanel()->SelectedTeamPosition()).Skill)));
        QVERIFY(!Control<QLabel>(W(), "lblTechTeamSkill")->text().contains(QStringLiteral("%.f")));
    }

    // This team has no picture of its own, so the label must show the game's team_noimage.bmp. It
    // is loaded here the same way and compared by its pixels.
    void missingTeamPictureShowsTheNoImagePicture() {
        SelectTeam(W(), QStringLiteral("Luftfahrtinstitut Größenhain"));
        bool ok = false;
        const QPixmap noImage =
            ui::LoadPicture(SampleGame() + QStringLiteral("/GFX/Interface/tech/team_noimage.bmp"), &ok);
        QVERIFY(ok);
        QCOMPARE(Control<QLabel>(W(), "imgTechTeam")->pixmap().toImage(), noImage.toImage());
    }

    // For Field Gun, Kessler's first two specialties show the lit "2" icons. Slot 2 is empty, with
    // no icon and no tooltip. Once another technology is chosen, the same specialty shows the
    // unlit "1" icon.
    void specialtiesLightForTheTechnology() {
        SelectTeam(W(), QStringLiteral("Kessler Geschützbau"));
        SelectTech(W(), 4, QStringLiteral("Field Gun"));
        // Fetches the k-th label of the indexed control named imgSpecialties.
        auto icons = [this](int k) { return Control<QLabel>(W(), "imgSpecialties", k); };
        QVERIFY(SamePicture(icons(0), ui::ComponentIcon("artillery2")));
        QVERIFY(SamePicture(icons(1), ui::ComponentIcon("mechanics2")));
        QVERIFY(icons(2)->pixmap().isNull());  // an empty slot
        QVERIFY(Control<QLabel>(W(), "lblSpecialties", 2)->toolTip().isEmpty());
        QVERIFY(!Control<QLabel>(W(), "lblSpecialties", 0)->toolTip().isEmpty());
        // Another technology: the same specialties unlit.
        SelectTech(W(), 0,
                   Control<QListWidget>(W(), "lstTechs")->count() ? QStringLiteral("Interceptor Doctrine") : QString());
        QVERIFY(SamePicture(icons(0), ui::ComponentIcon("artillery1")));
    }

    // The date filter is switched off so that team 202 is listed whatever the year. Its
    // "Electronics" specialty must show no icon but still have a tooltip. The test returns at the
    // first match and fails if the team or the specialty is never found.
    void specialtyInOtherLetterCaseHasNoIcon() {
        SelectCountry(W(), "ENG");
        Control<QCheckBox>(W(), "chkTechTeamDate")->setChecked(false);
        auto* list = Control<QListWidget>(W(), "lstTechTeams");
        for (int row = 0; row < list->count(); ++row) {
            const auto& team = W().catalogue().TeamAt(list->item(row)->data(Qt::UserRole).toInt());
            if (team.Id != 202) continue;
            list->setCurrentRow(row);
            for (int k = 0; k < 5; ++k) {
                if (team.Specialties[static_cast<size_t>(k)] == "Electronics") {
                    QVERIFY(Control<QLabel>(W(), "imgSpecialties", static_cast<size_t>(k))->pixmap().isNull());
                    QVERIFY(!Control<QLabel>(W(), "lblSpecialties", static_cast<size_t>(k))->toolTip().isEmpty());
                    return;
                }
            }
        }
        QFAIL("team 202 with the specialty Electronics not found");
    }
};

// QTEST_MAIN supplies main, which runs every private slot. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TeamPanelTest)
#include "test_team_panel.moc"
