/*
 * Builds the country-and-team controls of the main form, registers each under its name with
 * frmMain, and keeps the team list in step with the chosen country, the date filter and the start
 * year. A country change or a date-filter click calls RefillTeamList, which stores each listed
 * team's 1-based TechTeams position in the item's UserRole and reselects the previously selected
 * team when it is still listed. A row change runs ShowTeam, which draws the picture, name, skill
 * and specialty icons and then asks frmMain to recalculate. Refills are skipped while main_.Busy
 * is set, and list clearing is done with signals blocked so no handler sees a half-emptied list.
 */
#include "ui/teampanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QListWidget>

#include "gamedata/gamefolder.h"
#include "gamedata/numbers.h"
#include "research/model.h"
#include "research/team_list.h"
#include "ui/artwork.h"
#include "ui/detailpanel.h"
#include "ui/frmMain.h"
#include "ui/gametext.h"
#include "ui/pictures.h"
#include "ui/startdatepanel.h"

namespace vra::ui {

namespace {

// "%.f" in the skill text (letter case ignored) becomes the skill.
QString SkillLine(const QString& pattern, int skill) {
    QString text = pattern;
    // Every occurrence is replaced, whatever its case: "Skill %.F" with skill 7 becomes "Skill 7".
    text.replace(QStringLiteral("%.f"), QString::number(skill), Qt::CaseInsensitive);
    return text;
}

}  // namespace

// Each control is a child of client, except the date checkbox, which is a child of startDateFrame,
// so Qt deletes them with their parents. The handlers are connected last because RefillTeamList
// and ShowTeam touch every control.
TeamPanel::TeamPanel(frmMain& main, QWidget* client, QWidget* startDateFrame) : QObject(client), main_(main) {
    imgTechTeamBackground = new QLabel(client);
    imgTechTeamBackground->setScaledContents(true);
    // Set once here; ClearTeamDetails clears imgTechTeam but never this background.
    imgTechTeamBackground->setPixmap(TeamBackgroundPicture());
    imgTechTeam = new QLabel(client);
    imgTechTeam->setScaledContents(true);
    lblTechTeam = new QLabel(client);
    // Plain text, so a team name holding markup characters is shown as it stands.
    lblTechTeam->setTextFormat(Qt::PlainText);
    QFont bold = lblTechTeam->font();
    bold.setBold(true);
    lblTechTeam->setFont(bold);
    lblTechTeam->setWordWrap(true);
    lblTechTeam->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTechTeamSkill = new QLabel(client);
    lblTechTeamSkill->setTextFormat(Qt::PlainText);
    // Drawn on the picture: its own colour, not the desktop's text colour.
    for (QLabel* onPicture : {lblTechTeam, lblTechTeamSkill}) {
        QPalette p = onPicture->palette();
        p.setColor(QPalette::WindowText, kTeamPanelTextColour);
        onPicture->setPalette(p);
    }
    // Five slots, matching indices 0 to 4 of team.Specialties that RefreshSpecialties reads.
    for (int k = 0; k < 5; ++k) {
        imgSpecialties[k] = new QLabel(client);
        lblSpecialties[k] = new QLabel(client);  // transparent, over the icon, carries the tool tip
    }
    lblCountry = new QLabel(QStringLiteral("Country:"), client);
    cmbCountry = new QComboBox(client);
    lblTechTeams = new QLabel(QStringLiteral("Tech Te&ams:"), client);
    lstTechTeams = new QListWidget(client);
    lstTechTeams->setSelectionMode(QAbstractItemView::SingleSelection);
    chkTechTeamDate = new QCheckBox(QStringLiteral("Only &list tech teams available at this time"), startDateFrame);

    main.RegisterControl(QStringLiteral("imgTechTeamBackground"), imgTechTeamBackground);
    main.RegisterControl(QStringLiteral("imgTechTeam"), imgTechTeam);
    main.RegisterControl(QStringLiteral("lblTechTeam"), lblTechTeam);
    main.RegisterControl(QStringLiteral("lblTechTeamSkill"), lblTechTeamSkill);
    for (int k = 0; k < 5; ++k) {
        // Registered names are 1-based, "imgSpecialties(1)" to "(5)", while the arrays are
        // 0-based.
        main.RegisterControl(QStringLiteral("imgSpecialties(%1)").arg(k + 1), imgSpecialties[k]);
        main.RegisterControl(QStringLiteral("lblSpecialties(%1)").arg(k + 1), lblSpecialties[k]);
    }
    main.RegisterControl(QStringLiteral("lblCountry"), lblCountry);
    main.RegisterControl(QStringLiteral("cmbCountry"), cmbCountry);
    main.RegisterControl(QStringLiteral("lblTechTeams"), lblTechTeams);
    main.RegisterControl(QStringLiteral("lstTechTeams"), lstTechTeams);
    main.RegisterControl(QStringLiteral("chkTechTeamDate"), chkTechTeamDate);

    // currentIndexChanged also fires for changes made from code, so FillCountries triggers refills
    // unless main_.Busy is set.
    connect(cmbCountry, &QComboBox::currentIndexChanged, this, [this](int) { RefillTeamList(); });
    // This also fires when the current row becomes -1; ShowTeam then finds position 0 and returns.
    connect(lstTechTeams, &QListWidget::currentRowChanged, this, [this](int) { ShowTeam(); });
    connect(chkTechTeamDate, &QCheckBox::stateChanged, this, [this](int) { OnTechTeamDateClicked(); });
}

void TeamPanel::FillCountries(const QString& savedTag) {
    // The handlers run (Busy keeps them quiet); the saved country is selected
    // right after its entry is added, the first entry when none matches.
    int match = -1;
    for (const auto& c : main_.catalogue().Countries) {
        // The entry text is "Name (ABC)"; SelectedCountryTag reads the tag back from this format.
        cmbCountry->addItem(FromGame(c.Name) + QStringLiteral(" (") + FromGame(c.Tag) + QStringLiteral(")"));
        if (FromGame(c.Tag).compare(savedTag, Qt::CaseInsensitive) == 0) {
            // With duplicate tags, each match reselects, so the last matching entry stays chosen.
            match = cmbCountry->count() - 1;
            cmbCountry->setCurrentIndex(match);
        }
    }
    // With an empty catalogue nothing is added and no index is set.
    if (match < 0 && cmbCountry->count() > 0) cmbCountry->setCurrentIndex(0);
}

QString TeamPanel::SelectedCountryTag() const {
    if (cmbCountry->currentIndex() < 0) return QString();
    const QString text = cmbCountry->currentText();
    // The last "(" is used: "Name (note) (ABC)" gives "ABC"; text without "(" gives an empty tag.
    const qsizetype open = text.lastIndexOf(QLatin1Char('('));
    if (open < 0) return QString();
    return text.mid(open + 1, 3);
}

int TeamPanel::SelectedTeamPosition() const {
    QListWidgetItem* item = lstTechTeams->currentItem();
    if (!item || lstTechTeams->currentRow() < 0) return 0;
    // RefillTeamList stores the 1-based TechTeams position here.
    return item->data(Qt::UserRole).toInt();
}

int TeamPanel::RowOfTeamId(int id) const {
    const auto& teams = main_.catalogue().TechTeams;
    for (int row = 0; row < lstTechTeams->count(); ++row) {
        const int pos = lstTechTeams->item(row)->data(Qt::UserRole).toInt();
        // Only positions from 1 to TechTeams' size are checked, as index pos-1; the team's Id is
        // compared, not its position, and on duplicate ids the first row wins.
        if (pos >= 1 && pos <= static_cast<int>(teams.size()) && teams[static_cast<size_t>(pos - 1)].Id == id) {
            return row;
        }
    }
    return -1;
}

void TeamPanel::SelectTeamRow(int row) {
    // setCurrentRow on the current row emits no currentRowChanged, so ShowTeam is called directly.
    if (row == lstTechTeams->currentRow()) {
        ShowTeam();
    } else {
        lstTechTeams->setCurrentRow(row);
    }
}

void TeamPanel::ClearTeamDetails() {
    lblTechTeam->clear();
    lblTechTeamSkill->clear();
    imgTechTeam->clear();
    for (int k = 0; k < 5; ++k) {
        imgSpecialties[k]->clear();
        lblSpecialties[k]->setToolTip(QString());
    }
}

void TeamPanel::ClearLists() {
    {
        // Blocked so that clearing neither refills the team list nor shows a team.
        const QSignalBlocker blockCountries(cmbCountry);
        const QSignalBlocker blockTeams(lstTechTeams);
        cmbCountry->clear();
        lstTechTeams->clear();
    }
    ClearTeamDetails();
}

void TeamPanel::OnTechTeamDateClicked() {
    // With no countries there is no tag to list by; the checkbox state is simply kept.
    if (cmbCountry->count() > 0) RefillTeamList();
}

void TeamPanel::RefillTeamList() {
    // While frmMain is busy, country and filter changes leave the list as it is.
    if (main_.Busy) return;
    // Read before clearing, because clearing loses the selection.
    const int previous = SelectedTeamPosition();

    // Clearing the list runs no team handler: the list is about to be rebuilt.
    {
        const QSignalBlocker block(lstTechTeams);
        lstTechTeams->clear();
    }
    ClearTeamDetails();
    // The result text belonged to the team shown before.
    main_.detailPanel()->SetResultText(QString());

    const std::string tag = ToGame(SelectedCountryTag());
    const bool filtered = chkTechTeamDate->isChecked();
    const int year = vra::ReadWholeNumber(ToGame(main_.startDatePanel()->YearText()));

    const auto& teams = main_.catalogue().TechTeams;
    int previousRow = -1;
    {
        const QSignalBlocker block(lstTechTeams);
        // Positions are 1-based, hence pos-1 below. Signals are blocked so adding items runs no
        // handler.
        for (int position : vra::CountryTeamPositions(teams, tag, filtered, year)) {
            auto* item = new QListWidgetItem(FromGame(teams[static_cast<size_t>(position - 1)].Name));
            item->setData(Qt::UserRole, position);
            lstTechTeams->addItem(item);
            // For example, if the team at position 12 was selected and is now added as row 3, row
            // 3 is reselected below.
            if (position == previous) previousRow = lstTechTeams->count() - 1;
        }
    }

    if (lstTechTeams->count() > 0) {
        {
            // Qt keeps no current row after adding items; make sure of it so
            // that the selection below always counts as a change.
            const QSignalBlocker block(lstTechTeams);
            lstTechTeams->setCurrentRow(-1);
        }
        // Because of the reset, this always emits currentRowChanged, which runs ShowTeam: either
        // the previous team's row or row 0.
        lstTechTeams->setCurrentRow(previousRow >= 0 ? previousRow : 0);
        // Command buttons are enabled only while at least one team is listed.
        main_.SetCommandButtonsEnabled(true);
    } else {
        imgTechTeam->clear();
        main_.SetCommandButtonsEnabled(false);
    }
}

void TeamPanel::ShowTeam() {
    const int pos = SelectedTeamPosition();
    // With no selection or no such team, the details shown earlier are left in place.
    if (pos <= 0) return;
    const auto& cat = main_.catalogue();
    const TechTeam* found = cat.FindTeamAt(pos);
    if (!found) return;
    const auto& team = *found;

    // Picture, with the no-image fallback; a file that cannot be read keeps
    // the picture shown.
    LoadGamePicture(imgTechTeam, cat.Folder, TeamPicturePath(team.Picture),
                    "GFX\\Interface\\tech\\team_noimage.bmp", /*transparentGreen=*/false);

    lblTechTeam->setText(FromGame(team.Name));
    // The localised "TECHSKILL" text is the pattern, with the team's skill put in.
    lblTechTeamSkill->setText(SkillLine(FromGame(cat.Localise("TECHSKILL", false)), team.Skill));
    RefreshSpecialties();
    // Runs after every display, including a reselection through SelectTeamRow.
    main_.Recalculate();
}

void TeamPanel::RefreshSpecialties() {
    const int pos = SelectedTeamPosition();
    if (pos <= 0) return;
    const auto& cat = main_.catalogue();
    const TechTeam* found = cat.FindTeamAt(pos);
    if (!found) return;
    const auto& team = *found;
    // These are the components of the technology at main_.CurrentTechIndex, so a technology change
    // needs another call here.
    const auto components = vra::TechComponents(cat.Techs, main_.CurrentTechIndex);
    for (int k = 0; k < 5; ++k) {
        const std::string& s = team.Specialties[static_cast<size_t>(k)];
        // An empty slot has no icon and no tool tip.
        if (s.empty()) {
            imgSpecialties[k]->clear();
            lblSpecialties[k]->setToolTip(QString());
            continue;
        }
        // Specialties are numbered from 1 here, hence k + 1.
        const bool needed = vra::TechUsesSpecialty(components, team, k + 1);
        // The icon key is the specialty name plus "2" when needed, else "1": "abc" gives "abc2" or
        // "abc1". A missing icon leaves the slot empty.
        const QPixmap* icon = ComponentIcon(s + (needed ? "2" : "1"));
        if (icon) imgSpecialties[k]->setPixmap(*icon);
        else imgSpecialties[k]->clear();
        // The tool tip key is "RT_" plus the upper-cased name, "abc" giving "RT_ABC".
        lblSpecialties[k]->setToolTip(FromGame(cat.Localise("RT_" + vra::UpperCase(s), false)));
    }
}

}  // namespace vra::ui
