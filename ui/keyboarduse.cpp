/*
 * Sets up the main window's keyboard use from fixed name tables. ApplyKeyboardUse chains the
 * controls named in kTabOrder, pairs each label with its buddy and makes the three lists keep a
 * selection. AssignLocalisedAccessKeys runs once the localised captions are set. It first gathers
 * the access letters already taken by menus and by the other captions, then gives each localised
 * caption its first free letter. Controls are found by name through frmMain::control, and a name
 * that finds no widget is skipped.
 */
#include "ui/keyboarduse.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenuBar>
#include <QSet>

#include "ui/frmMain.h"

namespace vra::ui {

namespace {

// The controls in the order the panels are read: the start date, the three
// searches, the country and category choosers, the teams and technologies,
// the tree check box, then the modifiers top to bottom.
constexpr const char* kTabOrder[] = {
    "cmbHour", "cmbDay", "cmbMonth", "cmbYear", "chkTechTeamDate", "cmbScenarioStart", "chkLoadRecent",
    "cmdMatchFinish", "cmdFastestTechTeam", "cmdSecondFastestTechTeam", "cmdThirdFastestTechTeam", "cmbCountry",
    "cmbCategory", "lstTechTeams", "lstTechs", "tvwTechs", "chkTreeList", "chkBlueprint", "txtBlueprintBonus",
    "txtDifficultyAdjustment", "cmbDifficulty", "txtEarlyResearchPenalty", "txtRocketSite", "txtNuclearReactor",
    "txtResearchModifier", "lstTechResearchMod",
};

// Labels and the control their access key moves to.
constexpr const char* kBuddies[][2] = {
    {"lblHour", "cmbHour"},
    {"lblDay", "cmbDay"},
    {"lblMonth", "cmbMonth"},
    {"lblYear", "cmbYear"},
    {"lblScenarioStart", "cmbScenarioStart"},
    {"lblCountry", "cmbCountry"},
    {"lblTechTeams", "lstTechTeams"},
    {"lblCategory", "cmbCategory"},
    {"lblTechs", "lstTechs"},
    {"lblBlueprintBonus", "txtBlueprintBonus"},
    {"lblDifficultyAdjustment", "txtDifficultyAdjustment"},
    {"lblEarlyResearchPenalty", "txtEarlyResearchPenalty"},
    {"lblRocketSite", "txtRocketSite"},
    {"lblNuclearReactor", "txtNuclearReactor"},
    {"lblResearchModifier", "txtResearchModifier"},
};

// Captions from the game's localisation, given a free letter in this order.
constexpr const char* kLocalisedCaptions[] = {"lblCountry", "lblTechs", "lblCategory"};

// The letter after a single "&" of a caption (upper case), or a null QChar.
QChar AccessKeyOf(const QString& caption) {
    // The loop stops one short of the end because a trailing "&" marks nothing; "&&" is stepped
    // over as a literal ampersand, so "Save && &Load" gives 'L'.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1].toUpper();
    }
    return QChar();
}

QString CaptionOf(const QWidget* w) {
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(w)) return frame->title();
    // A label counts only when it has a buddy, since that is what makes its access key move the
    // focus.
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->buddy() ? label->text() : QString();
    return QString();
}

}  // namespace

QString DisplayedCaption(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Each "&" drops out and the character after it is kept, so "&&" shows as "&" and "&Year"
        // as "Year"; a final lone "&" stays.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

void KeepOneSelected(QAbstractItemView* view) {
    QItemSelectionModel* model = view->selectionModel();
    // With the view as the connection's context, the handler ends with the view. It reselects the
    // current row whenever a change leaves nothing selected.
    QObject::connect(model, &QItemSelectionModel::selectionChanged, view, [model] {
        const QModelIndex current = model->currentIndex();
        if (!model->hasSelection() && current.isValid()) {
            model->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
    });
}

void AssignLocalisedAccessKeys(frmMain& window) {
    QSet<QChar> used;
    for (QAction* menu : window.menuBar()->actions()) {
        const QChar key = AccessKeyOf(menu->text());
        if (!key.isNull()) used.insert(key);
    }
    // The localised captions are skipped here, since their letters are chosen below.
    const QSet<QString> localised(std::begin(kLocalisedCaptions), std::end(kLocalisedCaptions));
    for (auto it = window.controls().cbegin(); it != window.controls().cend(); ++it) {
        if (localised.contains(it.key())) continue;
        const QChar key = AccessKeyOf(CaptionOf(it.value()));
        if (!key.isNull()) used.insert(key);
    }
    for (const char* name : kLocalisedCaptions) {
        auto* label = qobject_cast<QLabel*>(window.control(QLatin1String(name)));
        if (!label) continue;
        // The caption as the game gives it: an "&" of its own is shown as is.
        QString caption = label->text();
        // Doubling each "&" turns an ampersand in the game's text into a literal one, "R&D"
        // becoming "R&&D"; the loop below then steps over each pair.
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (caption[i] == QLatin1Char('&')) {
                ++i;
                continue;
            }
            // Only letters qualify, compared in upper case so that "a" and "A" are one key. With C
            // and O taken, "Country" gets "Co&untry".
            const QChar letter = caption[i].toUpper();
            if (!caption[i].isLetter() || used.contains(letter)) continue;
            used.insert(letter);
            // Inserting "&" at i underlines that letter; the break leaves each caption one key.
            caption.insert(i, QLatin1Char('&'));
            break;
        }
        // The text is set even when no letter is free, so the doubled ampersands still show as
        // single ones.
        label->setText(caption);
    }
}

void ApplyKeyboardUse(frmMain& window) {
    QWidget* previous = nullptr;
    for (const char* name : kTabOrder) {
        QWidget* w = window.control(QLatin1String(name));
        if (!w) continue;
        // Each found control follows the previously found one, so a missing name leaves no gap in
        // the chain.
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
    // With a buddy set, the label's access key moves the focus to that control.
    for (const auto& [label, buddy] : kBuddies) {
        auto* l = qobject_cast<QLabel*>(window.control(QLatin1String(label)));
        QWidget* b = window.control(QLatin1String(buddy));
        if (l && b) l->setBuddy(b);
    }
    // These three views keep a selection once they have one, so that what is selected matches what
    // the window shows.
    for (const char* name : {"lstTechTeams", "lstTechs", "tvwTechs"}) {
        if (auto* view = qobject_cast<QAbstractItemView*>(window.control(QLatin1String(name)))) KeepOneSelected(view);
    }
}

}  // namespace vra::ui
