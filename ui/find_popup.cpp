/*
 * Drives the find popup. Each change of the field's text builds a FindQuery from the main window's
 * selected country, team date filter and year text, keeps up to kMostMatches results in found_ and
 * lists them through MatchText. A row is chosen by Enter or a click: the popup closes, then the
 * main window gets the item's position or id. The event filter passes navigation keys from the
 * field to the list, so typing focus never leaves the field while the current row moves.
 */
#include "ui/find_popup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "gamedata/numbers.h"
#include "ui/game_text.h"
#include "ui/main_window.h"
#include "ui/team_panel.h"

namespace vra::ui {

namespace {

constexpr size_t kMostMatches = 50;

}  // namespace

FindPopup::FindPopup(frmMain& main) : QFrame(&main, Qt::Popup), main_(main) {
    setObjectName(QStringLiteral("frmFind"));
    setFrameShape(QFrame::StyledPanel);
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setPlaceholderText(tr("Technology, team or country"));
    txtFind->setClearButtonEnabled(true);
    lstFound = new QListWidget(this);
    lstFound->setObjectName(QStringLiteral("lstFound"));
    lstFound->setFocusPolicy(Qt::NoFocus);  // the keys stay in the field
    lstFound->setUniformItemSizes(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(txtFind);
    layout->addWidget(lstFound);
    txtFind->installEventFilter(this);
    connect(txtFind, &QLineEdit::textChanged, this, &FindPopup::ShowMatches);
    connect(txtFind, &QLineEdit::returnPressed, this, [this] { Choose(lstFound->currentRow()); });
    connect(lstFound, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Choose(lstFound->row(item)); });
}

void FindPopup::Open() {
    txtFind->clear();
    ShowMatches(QString());
    // Width is 48 average characters, for example 24 * 7 * 2 = 336 pixels with 7-pixel characters;
    // height fits the field plus twelve text lines, with 16 pixels for margins and spacing.
    const int width = 24 * fontMetrics().averageCharWidth() * 2;
    const int height = txtFind->sizeHint().height() + 12 * fontMetrics().height() + 16;
    QWidget* client = main_.clientArea();
    const QPoint topRight = client->mapToGlobal(QPoint(client->width(), 0));
    // A Qt::Popup is a top-level window, so the client area's corner is mapped to screen
    // coordinates and the popup is placed 8 pixels in from it.
    setGeometry(topRight.x() - width - 8, topRight.y() + 8, width, height);
    show();
    raise();
    activateWindow();
    txtFind->setFocus(Qt::PopupFocusReason);
}

QString FindPopup::MatchText(const FoundItem& item) const {
    const Catalogue& cat = main_.catalogue();
    switch (item.kind) {
        case FoundKind::Technology: {
            const TechEntry& tech = cat.TechAt(item.position);
            return tr("%1 (technology, %2)").arg(FromGame(tech.Name), FromGame(tech.Category));
        }
        case FoundKind::Team:
            return tr("%1 (team %2)").arg(FromGame(cat.TeamAt(item.position).Name)).arg(item.id);
        case FoundKind::Country: {
            // Country positions count from 1, so position 1 reads Countries[0].
            const Country& country = cat.Countries[static_cast<size_t>(item.position - 1)];
            // A country with an empty name is shown by its tag in place of the name.
            const QString name = country.Name.empty() ? FromGame(country.Tag) : FromGame(country.Name);
            return tr("%1 (country, %2)").arg(name, FromGame(country.Tag));
        }
    }
    return QString();
}

void FindPopup::ShowMatches(const QString& text) {
    const std::string typed = ToGame(text);
    const std::string tag = ToGame(main_.SelectedCountryTag());
    FindQuery query;
    query.text = typed;
    query.countryTag = tag;
    query.onlyAvailableTeams = main_.teamPanel()->FilteredByDate();
    query.year = ReadWholeNumber(main_.CurrentInputs().yearText);
    query.limit = kMostMatches;
    // The list's rows are filled in found_'s order, so a row number indexes found_ directly in
    // Choose.
    found_ = FindInCatalogue(main_.catalogue(), query);
    lstFound->clear();
    for (const FoundItem& item : found_) lstFound->addItem(MatchText(item));
    // Making the best match current lets Enter choose it without moving first.
    if (!found_.empty()) lstFound->setCurrentRow(0);
}

void FindPopup::Choose(int row) {
    // currentRow is -1 when nothing is current, and a click past the end gives no item; both are
    // ignored.
    if (row < 0 || row >= static_cast<int>(found_.size())) return;
    const FoundItem item = found_[static_cast<size_t>(row)];
    // The popup is closed before the main window shows the choice.
    close();
    switch (item.kind) {
        case FoundKind::Technology:
            main_.ShowTechnology(item.position);
            break;
        case FoundKind::Team:
            main_.SelectTeamById(item.id);
            break;
        case FoundKind::Country:
            main_.ChooseCountry(item.position);
            break;
    }
}

// The arrows and page keys typed into the field move through the matches.
bool FindPopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtFind && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                // The event goes to the list and is consumed, so the line edit's cursor does not
                // move on these keys.
                QApplication::sendEvent(lstFound, event);
                return true;
            default:
                break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace vra::ui
