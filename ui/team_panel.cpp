/*
 * Builds and drives the team side of the main window: a team picture with name and skill drawn
 * over a background, five specialty icons, the country chooser, the team list, and the date-filter
 * check box placed in the start-date frame. The constructor registers each control with
 * NamedControls and turns the Qt signals into countryChosen, teamChosen and dateFilterClicked,
 * each carrying the panel's derived value rather than a row. Each list item stores a 1-based
 * catalogue team position in Qt::UserRole, and 0 stands for no team. Countries are filled first,
 * ListTeams then lists the chosen country's teams, and ShowTeam shows the selected one; ClearLists
 * empties everything with signals blocked.
 */
#include "ui/team_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QListWidget>

#include "gamedata/game_folder.h"
#include "gamedata/numbers.h"
#include "research/model.h"
#include "research/team_list.h"
#include "ui/artwork.h"
#include "ui/game_text.h"
#include "ui/keyboard_use.h"
#include "ui/named_controls.h"
#include "ui/pictures.h"

namespace vra::ui {

namespace {

// "%.f" in the skill text (letter case ignored) becomes the skill.
QString SkillLine(const QString& pattern, int skill) {
    QString text = pattern;
    // For example, the pattern "Skill: %.f" with skill 7 becomes "Skill: 7"; "%.F" is replaced the
    // same way, and every occurrence is replaced.
    text.replace(QStringLiteral("%.f"), QString::number(skill), Qt::CaseInsensitive);
    return text;
}

}  // namespace

TeamPanel::TeamPanel(const Catalogue& catalogue, NamedControls& controls, QWidget* client, QWidget* startDateFrame)
    : QObject(client), catalogue_(catalogue) {
    imgTechTeamBackground = new QLabel(client);
    imgTechTeamBackground->setScaledContents(true);
    imgTechTeamBackground->setPixmap(TeamBackgroundPicture());
    imgTechTeam = new QLabel(client);
    imgTechTeam->setScaledContents(true);
    lblTechTeam = new QLabel(client);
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
    for (int k = 0; k < 5; ++k) {
        imgSpecialties[k] = new QLabel(client);
        lblSpecialties[k] = new QLabel(client);  // transparent, over the icon, carries the tool tip
    }
    lblCountry = new QLabel(tr("Country:"), client);
    cmbCountry = new QComboBox(client);
    lblTechTeams = new QLabel(client);
    lstTechTeams = new QListWidget(client);
    lstTechTeams->setSelectionMode(QAbstractItemView::SingleSelection);
    chkTechTeamDate = new QCheckBox(startDateFrame);

    controls.Register(QStringLiteral("imgTechTeamBackground"), imgTechTeamBackground);
    controls.Register(QStringLiteral("imgTechTeam"), imgTechTeam);
    controls.Register(QStringLiteral("lblTechTeam"), lblTechTeam);
    controls.Register(QStringLiteral("lblTechTeamSkill"), lblTechTeamSkill);
    for (int k = 0; k < 5; ++k) {
        // Registered names count from 1, so slot k = 0 becomes "imgSpecialties(1)" and
        // "lblSpecialties(1)".
        controls.Register(QStringLiteral("imgSpecialties(%1)").arg(k + 1), imgSpecialties[k]);
        controls.Register(QStringLiteral("lblSpecialties(%1)").arg(k + 1), lblSpecialties[k]);
    }
    controls.Register(QStringLiteral("lblCountry"), lblCountry);
    controls.Register(QStringLiteral("cmbCountry"), cmbCountry);
    controls.Register(QStringLiteral("lblTechTeams"), lblTechTeams);
    controls.Register(QStringLiteral("lstTechTeams"), lstTechTeams);
    controls.Register(QStringLiteral("chkTechTeamDate"), chkTechTeamDate);

    // Each handler ignores the index Qt passes and emits a value read from the panel instead, so
    // listeners get a country tag or a catalogue position.
    connect(cmbCountry, &QComboBox::currentIndexChanged, this,
            [this](int) { emit countryChosen(SelectedCountryTag()); });
    connect(lstTechTeams, &QListWidget::currentRowChanged, this,
            [this](int) { emit teamChosen(SelectedTeamPosition()); });
    connect(chkTechTeamDate, &QCheckBox::stateChanged, this, [this](int) { emit dateFilterClicked(FilteredByDate()); });
}

void TeamPanel::ApplySaved(const platform::SavedChoices& saved) {
    // The saved number is clamped to 0..1, so any value above 1 checks the box and any value below
    // 0 leaves it unchecked.
    chkTechTeamDate->setChecked(vra::Clamp(saved.Number(platform::Saved::TechTeamDate), 0, 1) == 1);
}

void TeamPanel::SaveTo(platform::SavedChoices& saved) const {
    using platform::Saved;
    saved.Set(Saved::Country, SelectedCountryTag());
    const int team = SelectedTeamPosition();
    // The team's catalogue Id is saved, not its position, and RowOfTeamId turns such an Id back
    // into a list row; "-1" is saved when no team is selected.
    saved.Set(Saved::TechTeam, team > 0 ? QString::number(catalogue_.TeamAt(team).Id) : QStringLiteral("-1"));
    saved.Set(Saved::TechTeamDate, FilteredByDate() ? QStringLiteral("1") : QStringLiteral("0"));
}

void TeamPanel::SetCountryCaption(const QString& caption) { lblCountry->setText(caption); }

QString TeamPanel::DateFilterCaption() const { return DisplayedCaption(chkTechTeamDate->text()); }

int TeamPanel::SelectedTeamRow() const { return lstTechTeams->currentRow(); }

QString TeamPanel::SelectedTeamName() const {
    const QListWidgetItem* item = lstTechTeams->currentItem();
    return item ? item->text() : QString();
}

QString TeamPanel::TeamNameAtRow(int row) const {
    const QListWidgetItem* item = lstTechTeams->item(row);
    return item ? item->text() : QString();
}

void TeamPanel::FillCountries(const platform::SavedChoices& saved) {
    const QString savedTag = saved.Get(platform::Saved::Country);
    // The handlers run (Busy keeps them quiet); the saved country is selected
    // right after its entry is added, the first entry when none matches.
    int match = -1;
    for (const auto& c : catalogue_.Countries) {
        cmbCountry->addItem(FromGame(c.Name) + QStringLiteral(" (") + FromGame(c.Tag) + QStringLiteral(")"));
        // When several countries share the saved tag, each match reselects, so the last of them
        // stays selected.
        if (FromGame(c.Tag).compare(savedTag, Qt::CaseInsensitive) == 0) {
            match = cmbCountry->count() - 1;
            cmbCountry->setCurrentIndex(match);
        }
    }
    if (match < 0 && cmbCountry->count() > 0) cmbCountry->setCurrentIndex(0);
}

QString TeamPanel::SelectedCountryTag() const {
    if (cmbCountry->currentIndex() < 0) return QString();
    const QString text = cmbCountry->currentText();
    // The tag is read back from the shown text as the three characters after the last "(", so
    // "Germany (GER)" gives "GER"; the result is empty when nothing is selected or the text has no
    // "(".
    const qsizetype open = text.lastIndexOf(QLatin1Char('('));
    if (open < 0) return QString();
    return text.mid(open + 1, 3);
}

bool TeamPanel::HasCountries() const { return cmbCountry->count() > 0; }

// The chooser lists the countries in catalogue order.
void TeamPanel::ChooseCountryAt(int position) {
    // Positions count from 1: position 1 selects index 0, and anything outside 1..count is
    // ignored.
    if (position >= 1 && position <= cmbCountry->count()) cmbCountry->setCurrentIndex(position - 1);
}

bool TeamPanel::FilteredByDate() const { return chkTechTeamDate->isChecked(); }

int TeamPanel::SelectedTeamPosition() const {
    QListWidgetItem* item = lstTechTeams->currentItem();
    // Returns 0 when nothing is current, otherwise the catalogue position stored in the item.
    if (!item || lstTechTeams->currentRow() < 0) return 0;
    return item->data(Qt::UserRole).toInt();
}

int TeamPanel::RowOfTeamId(int id) const {
    const auto& teams = catalogue_.TechTeams;
    for (int row = 0; row < lstTechTeams->count(); ++row) {
        const int pos = lstTechTeams->item(row)->data(Qt::UserRole).toInt();
        // Items whose stored position lies outside 1..team count are skipped; -1 means no listed
        // team has that Id.
        if (pos >= 1 && pos <= static_cast<int>(teams.size()) && teams[static_cast<size_t>(pos - 1)].Id == id) {
            return row;
        }
    }
    return -1;
}

std::vector<int> TeamPanel::ListedTeamPositions() const {
    std::vector<int> positions;
    positions.reserve(static_cast<size_t>(lstTechTeams->count()));
    for (int row = 0; row < lstTechTeams->count(); ++row) {
        positions.push_back(lstTechTeams->item(row)->data(Qt::UserRole).toInt());
    }
    return positions;
}

void TeamPanel::SelectTeamRow(int row) {
    // Setting the current row to the row already current emits no currentRowChanged, so teamChosen
    // is emitted by hand; either way each call produces one teamChosen.
    if (row == lstTechTeams->currentRow()) {
        emit teamChosen(SelectedTeamPosition());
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
        // Both blockers keep the clearing from emitting countryChosen or teamChosen for the
        // emptied controls.
        const QSignalBlocker blockCountries(cmbCountry);
        const QSignalBlocker blockTeams(lstTechTeams);
        cmbCountry->clear();
        lstTechTeams->clear();
    }
    ClearTeamDetails();
}

void TeamPanel::ClearTeamList() {
    // Clearing the list runs no team handler: the list is about to be rebuilt.
    {
        const QSignalBlocker block(lstTechTeams);
        lstTechTeams->clear();
    }
    ClearTeamDetails();
}

bool TeamPanel::ListTeams(int previous, int year) {
    // The shown tag is turned back into the game's text form to match the catalogue;
    // CountryTeamPositions gets the filter flag and the year, and yields 1-based positions.
    const std::string tag = ToGame(SelectedCountryTag());
    const bool filtered = FilteredByDate();
    const auto& teams = catalogue_.TechTeams;
    int previousRow = -1;
    {
        const QSignalBlocker block(lstTechTeams);
        for (int position : vra::CountryTeamPositions(teams, tag, filtered, year)) {
            auto* item = new QListWidgetItem(FromGame(teams[static_cast<size_t>(position - 1)].Name));
            item->setData(Qt::UserRole, position);
            lstTechTeams->addItem(item);
            // previous is a catalogue position: if it is listed again, its row is reselected; for
            // example, previous 12 listed third gives row 2. Otherwise row 0 is used.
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
        // This is the only unblocked change, so teamChosen fires once for the rebuilt list; when
        // nothing is listed, only the team picture is cleared and false is returned.
        lstTechTeams->setCurrentRow(previousRow >= 0 ? previousRow : 0);
        return true;
    }
    imgTechTeam->clear();
    return false;
}

bool TeamPanel::ShowTeam(int techPosition) {
    // The team comes from the list's selection, not from an argument; techPosition only decides
    // which specialties count as needed. A missing selection or an unknown position returns false
    // and leaves the previous details shown.
    const int pos = SelectedTeamPosition();
    if (pos <= 0) return false;
    const auto& cat = catalogue_;
    const TechTeam* found = cat.FindTeamAt(pos);
    if (!found) return false;
    const auto& team = *found;

    // Picture, with the no-image fallback; a file that cannot be read keeps
    // the picture shown.
    LoadGamePicture(imgTechTeam, cat.Folder, TeamPicturePath(team.Picture), "GFX\\Interface\\tech\\team_noimage.bmp",
                    /*transparentGreen=*/false);

    lblTechTeam->setText(FromGame(team.Name));
    lblTechTeamSkill->setText(SkillLine(FromGame(cat.Localise("TECHSKILL", false)), team.Skill));
    RefreshSpecialties(techPosition);
    return true;
}

void TeamPanel::RefreshSpecialties(int techPosition) {
    const int pos = SelectedTeamPosition();
    if (pos <= 0) return;
    const auto& cat = catalogue_;
    const TechTeam* found = cat.FindTeamAt(pos);
    if (!found) return;
    const auto& team = *found;
    // The components of the tech at techPosition are worked out once and then checked against each
    // of the five specialty slots.
    const auto components = vra::TechComponents(cat.Techs, techPosition);
    for (int k = 0; k < 5; ++k) {
        const std::string& s = team.Specialties[static_cast<size_t>(k)];
        // An empty slot clears its icon and tool tip, so nothing from the previously shown team
        // remains there.
        if (s.empty()) {
            imgSpecialties[k]->clear();
            lblSpecialties[k]->setToolTip(QString());
            continue;
        }
        const bool needed = vra::TechUsesSpecialty(components, team, k + 1);
        // The icon key is the specialty followed by "2" when the tech uses that specialty and by
        // "1" otherwise; when no icon exists under that key, the picture is cleared.
        const QPixmap* icon = ComponentIcon(s + (needed ? "2" : "1"));
        if (icon)
            imgSpecialties[k]->setPixmap(*icon);
        else
            imgSpecialties[k]->clear();
        // The tool tip is the localised text for "RT_" followed by the upper-cased specialty.
        lblSpecialties[k]->setToolTip(FromGame(cat.Localise("RT_" + vra::UpperCase(s), false)));
    }
}

}  // namespace vra::ui
