/*
 * Builds the group of modifier controls, keeps the research formula's inputs in step with them,
 * and turns the user's changes into undoable edits. Signals drive the flow: a change to a box's
 * text or to the check box emits modifierChanged with fresh Texts, choosing a difficulty writes
 * the difficulty adjustment box, and changing the research list's selection rewrites the research
 * modifier box. committed_ holds the values after the last finished edit. FinishEdit compares the
 * controls with it and emits edited, while ApplyEdit sets values with signals blocked and moves
 * committed_, so an undo is not reported as a new edit. The Fill, Add and Restore methods fill the
 * lists and put back saved choices.
 */
#include "ui/modifiers_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "gamedata/numbers.h"
#include "research/modifiers.h"
#include "ui/game_text.h"
#include "ui/key_filters.h"
#include "ui/named_controls.h"

namespace vra::ui {

namespace {

// The item data role on each research list entry that holds its percentage bonus as a whole
// number; OnResearchListChanged sums it.
constexpr int kValueRole = Qt::UserRole;

// The game text keys of one minister entry; AddMinisterEntries localises each key and joins them
// into the entry's caption.
struct MinisterRow {
    const char* personality;
    const char* office;
    const char* percent;
    const char* category;  // nullptr: none
};

// The percent texts appear only in the captions: each minister entry stores the value 0, so
// selecting one adds nothing to the computed research modifier.
constexpr MinisterRow kMinisters[] = {
    {"NPERSONALITY_RESOURCE_INDUSTRIALIST", "VLKG_ARMAMENT_MINISTER", " (+10% ", "TECH_INDUSTRY_NAME"},
    {"NPERSONALITY_THEORETICAL_SCIENTIST", "VLKG_ARMAMENT_MINISTER", " (+10% ", "TECH_SW_NAME"},
    {"NPERSONALITY_INFANTRY_PROPONENT", "VLKG_ARMAMENT_MINISTER", " (+10% ", "TECH_INFANTRY_NAME"},
    {"NPERSONALITY_TANK_PROPONENT", "VLKG_ARMAMENT_MINISTER", " (+10% ", "TECH_ARMOR_NAME"},
    {"NPERSONALITY_AIR_SUPERIORITY_PROPONENT", "VLKG_ARMAMENT_MINISTER", " (+10% ", "TECH_AIRCRAFT_NAME"},
    {"NPERSONALITY_BATTLE_FLEET_PROPONENT", "VLKG_ARMAMENT_MINISTER", " (+10% ", "TECH_NAVAL_NAME"},
    {"NPERSONALITY_TECHNICAL_SPECIALIST", "VLKG_MINISTER_OF_INTELLIGENCE", " (+5% ", nullptr},
    {"NPERSONALITY_SCHOOL_OF_FIRE_SUPPORT", "VLKG_CHIEF_OF_STAFF", " (+5% ", "TECH_ARMOR_NAME"},
};

// A line edit that shows the game text converted for display and takes the key filter of `kind`.
QLineEdit* NumberBox(QWidget* parent, const std::string& text, KeyFilterKind kind) {
    auto* box = new QLineEdit(FromGame(text), parent);
    InstallKeyFilter(box, kind);
    return box;
}

}  // namespace

// Every control is a child of the group box, which is a child of `client`; the panel itself is a
// QObject child of `client`.
ModifiersPanel::ModifiersPanel(const Catalogue& catalogue, NamedControls& controls, QWidget* client)
    : QObject(client), catalogue_(catalogue) {
    const vra::ModifierTexts fresh;  // the texts shown until a game is read
    fraModifiers = new QGroupBox(tr("Modifiers:"), client);
    QWidget* f = fraModifiers;
    chkBlueprint = new QCheckBox(f);
    lblBlueprintBonus = new QLabel(f);
    txtBlueprintBonus = NumberBox(f, fresh.blueprintBonus, KeyFilterKind::Decimal);
    lblDifficultyAdjustment = new QLabel(f);
    txtDifficultyAdjustment = NumberBox(f, fresh.difficultyAdjustment, KeyFilterKind::Decimal);
    cmbDifficulty = new QComboBox(f);
    lblEarlyResearchPenalty = new QLabel(f);
    txtEarlyResearchPenalty = NumberBox(f, fresh.earlyResearchPenalty, KeyFilterKind::Decimal);
    lblRocketSite = new QLabel(f);
    txtRocketSite = NumberBox(f, fresh.rocketSite, KeyFilterKind::Digits);
    lblNuclearReactor = new QLabel(f);
    txtNuclearReactor = NumberBox(f, fresh.nuclearReactor, KeyFilterKind::Digits);
    lblResearchModifier = new QLabel(f);
    txtResearchModifier = NumberBox(f, fresh.researchModifier, KeyFilterKind::Decimal);
    lstTechResearchMod = new QListWidget(f);
    lstTechResearchMod->setSelectionMode(QAbstractItemView::MultiSelection);

    // Tab goes from the check box through the boxes, with the difficulty combo after the
    // adjustment box, and ends at the list.
    QWidget::setTabOrder(chkBlueprint, txtBlueprintBonus);
    QWidget::setTabOrder(txtBlueprintBonus, txtDifficultyAdjustment);
    QWidget::setTabOrder(txtDifficultyAdjustment, cmbDifficulty);
    QWidget::setTabOrder(cmbDifficulty, txtEarlyResearchPenalty);
    QWidget::setTabOrder(txtEarlyResearchPenalty, txtRocketSite);
    QWidget::setTabOrder(txtRocketSite, txtNuclearReactor);
    QWidget::setTabOrder(txtNuclearReactor, txtResearchModifier);
    QWidget::setTabOrder(txtResearchModifier, lstTechResearchMod);

    // Registering names each control and gives labels and buttons their captions from the main
    // window's table; a name missing from the table stops the program.
    controls.Register(QStringLiteral("fraModifiers"), fraModifiers);
    controls.Register(QStringLiteral("chkBlueprint"), chkBlueprint);
    controls.Register(QStringLiteral("lblBlueprintBonus"), lblBlueprintBonus);
    controls.Register(QStringLiteral("txtBlueprintBonus"), txtBlueprintBonus);
    controls.Register(QStringLiteral("lblDifficultyAdjustment"), lblDifficultyAdjustment);
    controls.Register(QStringLiteral("txtDifficultyAdjustment"), txtDifficultyAdjustment);
    controls.Register(QStringLiteral("cmbDifficulty"), cmbDifficulty);
    controls.Register(QStringLiteral("lblEarlyResearchPenalty"), lblEarlyResearchPenalty);
    controls.Register(QStringLiteral("txtEarlyResearchPenalty"), txtEarlyResearchPenalty);
    controls.Register(QStringLiteral("lblRocketSite"), lblRocketSite);
    controls.Register(QStringLiteral("txtRocketSite"), txtRocketSite);
    controls.Register(QStringLiteral("lblNuclearReactor"), lblNuclearReactor);
    controls.Register(QStringLiteral("txtNuclearReactor"), txtNuclearReactor);
    controls.Register(QStringLiteral("lblResearchModifier"), lblResearchModifier);
    controls.Register(QStringLiteral("txtResearchModifier"), txtResearchModifier);
    controls.Register(QStringLiteral("lstTechResearchMod"), lstTechResearchMod);

    // currentIndexChanged fires for changes made by code as well, so any index change rewrites the
    // adjustment box; only activated, connected below, finishes an edit.
    connect(cmbDifficulty, &QComboBox::currentIndexChanged, this, [this](int) { OnDifficultyChosen(); });
    // The research modifier is recomputed on every selection change, but an edit is finished only
    // when the change did not come from SelectResearchEntries.
    connect(lstTechResearchMod, &QListWidget::itemSelectionChanged, this, [this] {
        OnResearchListChanged();
        if (!filling_) FinishEdit();
    });
    // stateChanged also fires for setChecked from code, so saved or restored values reach the
    // formula; clicked, connected below, marks the user's edit.
    connect(chkBlueprint, &QCheckBox::stateChanged, this, [this](int) { emit modifierChanged(Texts()); });
    for (QLineEdit* box : TextBoxes()) {
        connect(box, &QLineEdit::textChanged, this, [this](const QString&) { emit modifierChanged(Texts()); });
        // One edit per finished typing, not one per key.
        connect(box, &QLineEdit::editingFinished, this, &ModifiersPanel::FinishEdit);
    }
    // activated and clicked are emitted only for user actions, so filling and restoring the
    // controls from code never records an edit.
    connect(cmbDifficulty, &QComboBox::activated, this, &ModifiersPanel::FinishEdit);
    connect(chkBlueprint, &QCheckBox::clicked, this, &ModifiersPanel::FinishEdit);
    // The starting point for edits; StartEditsFromHere moves it once start-up has filled the
    // controls.
    committed_ = CurrentValues();
}

// --- edits ---

std::array<QLineEdit*, ModifierEdit::kBlueprint> ModifiersPanel::TextBoxes() const {
    // The order matches Field values 0 to 5, so a Field below kBlueprint indexes this array
    // directly.
    return {txtBlueprintBonus, txtDifficultyAdjustment, txtEarlyResearchPenalty,
            txtRocketSite,     txtNuclearReactor,       txtResearchModifier};
}

// A snapshot indexed by Field. The research entries are stored as a QList<int> of positions, so
// comparing the QVariants detects a changed selection.
ModifiersPanel::Values ModifiersPanel::CurrentValues() const {
    Values v;
    const auto boxes = TextBoxes();
    for (size_t field = 0; field < boxes.size(); ++field) v[field] = boxes[field]->text();
    v[ModifierEdit::kBlueprint] = chkBlueprint->isChecked();
    v[ModifierEdit::kDifficulty] = cmbDifficulty->currentIndex();
    v[ModifierEdit::kResearchEntries] = QVariant::fromValue(SelectedResearchEntries());
    // currentRow is -1 when the list has no current entry.
    v[ModifierEdit::kResearchCurrent] = lstTechResearchMod->currentRow();
    return v;
}

void ModifiersPanel::StartEditsFromHere() { committed_ = CurrentValues(); }

// Compares each field with committed_ in Field order. Choosing a difficulty, for example, yields
// two changes in one edit: kDifficultyAdjustment, from the handler's text, and kDifficulty.
void ModifiersPanel::FinishEdit() {
    const Values now = CurrentValues();
    ModifierEdit edit;
    for (int f = 0; f < ModifierEdit::kFieldCount; ++f) {
        const auto field = static_cast<ModifierEdit::Field>(f);
        if (now[field] != committed_[field]) edit.changes.push_back({field, committed_[field], now[field]});
    }
    // committed_ moves even when nothing changed, and it moves before the signal, so a handler of
    // edited that calls FinishEdit again finds no difference.
    committed_ = now;
    if (!edit.changes.empty()) emit edited(EditName(edit), edit);
}

QString ModifiersPanel::EditName(const ModifierEdit& edit) const {
    // The control the user used: a difficulty or a research entry also
    // writes a box, the box does not write them.
    bool changed[ModifierEdit::kFieldCount] = {};
    for (const ModifierEdit::Change& c : edit.changes) changed[c.field] = true;
    if (changed[ModifierEdit::kDifficulty]) return tr("Choose a Difficulty");
    if (changed[ModifierEdit::kResearchEntries]) return tr("Change the Research Bonuses");
    if (changed[ModifierEdit::kBlueprint])
        return chkBlueprint->isChecked() ? tr("Check Blueprint") : tr("Uncheck Blueprint");
    // Only text fields remain here. Changes are stored in Field order, so the first changed box
    // names the edit, and kResearchModifier falls to the default.
    switch (edit.changes.front().field) {
        case ModifierEdit::kBlueprintBonus:
            return tr("Change the Blueprint Bonus");
        case ModifierEdit::kDifficultyAdjustment:
            return tr("Change the Difficulty Adjustment");
        case ModifierEdit::kEarlyResearchPenalty:
            return tr("Change the Early Research Penalty");
        case ModifierEdit::kRocketSite:
            return tr("Change the Rocket Test Site");
        case ModifierEdit::kNuclearReactor:
            return tr("Change the Nuclear Reactor");
        default:
            return tr("Change the Research Modifier");
    }
}

// Writes one field with its control's signals blocked, so no modifierChanged, no difficulty or
// list handler and no FinishEdit runs; ApplyEdit emits modifierChanged once afterwards.
void ModifiersPanel::SetValue(ModifierEdit::Field field, const QVariant& value) {
    const auto boxes = TextBoxes();
    // Fields 0 to 5 are the text boxes, in TextBoxes order.
    if (field < ModifierEdit::kBlueprint) {
        const QSignalBlocker block(boxes[field]);
        boxes[field]->setText(value.toString());
    } else if (field == ModifierEdit::kBlueprint) {
        const QSignalBlocker block(chkBlueprint);
        chkBlueprint->setChecked(value.toBool());
    } else if (field == ModifierEdit::kDifficulty) {
        const QSignalBlocker block(cmbDifficulty);
        cmbDifficulty->setCurrentIndex(value.toInt());
    } else if (field == ModifierEdit::kResearchCurrent) {
        const QSignalBlocker block(lstTechResearchMod);
        // NoUpdate moves the current entry without touching the selection, which kResearchEntries
        // holds separately.
        lstTechResearchMod->setCurrentRow(value.toInt(), QItemSelectionModel::NoUpdate);
    } else {
        // Replaces the selection rather than adding to it.
        const QSignalBlocker block(lstTechResearchMod);
        lstTechResearchMod->clearSelection();
        SelectResearchEntries(value.value<QList<int>>());
        // Keeps the count in line with the restored selection, so a later selection signal with
        // the same count leaves the restored research modifier text alone.
        lastSelectionCount_ = static_cast<int>(SelectedResearchEntries().size());
    }
}

// Both directions apply the changes in their stored order; undo takes the before values.
void ModifiersPanel::ApplyEdit(const ModifierEdit& edit, bool forward) {
    for (const ModifierEdit::Change& c : edit.changes) SetValue(c.field, forward ? c.after : c.before);
    // Taking the new state as committed keeps the next FinishEdit from reporting the undo or redo
    // itself as an edit.
    committed_ = CurrentValues();
    emit modifierChanged(Texts());
}

// Each box's display text is converted back to the game's form through ToGame.
vra::ModifierTexts ModifiersPanel::Texts() const {
    vra::ModifierTexts t;
    t.blueprint = chkBlueprint->isChecked();
    t.blueprintBonus = ToGame(txtBlueprintBonus->text());
    t.researchModifier = ToGame(txtResearchModifier->text());
    t.difficultyAdjustment = ToGame(txtDifficultyAdjustment->text());
    t.earlyResearchPenalty = ToGame(txtEarlyResearchPenalty->text());
    t.rocketSite = ToGame(txtRocketSite->text());
    t.nuclearReactor = ToGame(txtNuclearReactor->text());
    return t;
}

void ModifiersPanel::ApplySaved(const platform::SavedChoices& saved) {
    using platform::Saved;
    // Saved reals are shown in their shortest decimal form; setText is not blocked, so
    // modifierChanged fires for each one.
    txtRocketSite->setText(QString::fromStdString(vra::ShortestDecimal(saved.Real(Saved::RocketTest))));
    txtNuclearReactor->setText(QString::fromStdString(vra::ShortestDecimal(saved.Real(Saved::NuclearReactor))));
    // The saved number is clamped to 0..1 and only 1 checks the box: 5 clamps to 1 and checks it,
    // -3 clamps to 0 and leaves it unchecked.
    chkBlueprint->setChecked(vra::Clamp(saved.Number(Saved::Blueprint), 0, 1) == 1);
}

void ModifiersPanel::SaveTo(platform::SavedChoices& saved) const {
    using platform::Saved;
    saved.Set(Saved::RocketTest, txtRocketSite->text());
    saved.Set(Saved::NuclearReactor, txtNuclearReactor->text());
    // The difficulty is saved as its position, -1 when none is chosen.
    saved.Set(Saved::Difficulty, QString::number(cmbDifficulty->currentIndex()));
    // The selection is saved twice: encoded as one number under Research, and as the text that
    // RestoreResearchEntries reads first under ResearchEntries.
    saved.Set(Saved::Research, QString::number(platform::EncodeResearchSelection(SelectedResearchEntries())));
    saved.Set(Saved::Blueprint, chkBlueprint->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    for (const auto& [value, box] : TextsKeptPerFolder()) saved.Set(value, box->text());
    saved.Set(Saved::ResearchEntries, platform::ResearchEntriesText(SelectedResearchEntries()));
}

std::vector<std::pair<platform::Saved, QLineEdit*>> ModifiersPanel::TextsKeptPerFolder() const {
    using platform::Saved;
    return {{Saved::ResearchModifierText, txtResearchModifier},
            {Saved::BlueprintBonusText, txtBlueprintBonus},
            {Saved::EarlyResearchPenaltyText, txtEarlyResearchPenalty},
            {Saved::DifficultyAdjustmentText, txtDifficultyAdjustment}};
}

void ModifiersPanel::RestoreTypedTexts(const platform::SavedChoices& saved) {
    for (const auto& [value, box] : TextsKeptPerFolder()) {
        const QString& text = saved.Get(value);
        // An empty saved text keeps what the lists and the game put in the box. An equal text is
        // not set again, which avoids another modifierChanged.
        if (!text.isEmpty() && text != box->text()) box->setText(text);
    }
}

void ModifiersPanel::RestoreDifficulty(const platform::SavedChoices& saved) {
    // Clamped to the five positions 0..4. The index change runs OnDifficultyChosen, which writes
    // the adjustment, but no edit is recorded because activated is not emitted.
    cmbDifficulty->setCurrentIndex(vra::Clamp(saved.Number(platform::Saved::Difficulty), 0, 4));
}

void ModifiersPanel::RestoreResearchEntries(const platform::SavedChoices& saved,
                                            const std::optional<QStringList>& carriedTexts) {
    const int count = lstTechResearchMod->count();
    // The folder's own entries text wins when it parses for the list's current size. Otherwise
    // entries are matched by their exact caption, so a selection carried over from another folder
    // survives only where the captions are identical.
    if (const std::optional<QList<int>> own =
            platform::ResearchEntriesFromText(saved.Get(platform::Saved::ResearchEntries), count)) {
        SelectResearchEntries(*own);
    } else if (carriedTexts) {
        QList<int> positions;
        for (int i = 0; i < count; ++i) {
            if (carriedTexts->contains(lstTechResearchMod->item(i)->text())) positions << i;
        }
        SelectResearchEntries(positions);
    } else {
        // Last resort: the saved Research value, decoded for `count` entries.
        SelectResearchEntries(saved.ResearchSelection(count));
    }
}

QStringList ModifiersPanel::SelectedResearchTexts() const {
    QStringList texts;
    // Positions come in ascending order, so the texts follow the list's order.
    for (int i : SelectedResearchEntries()) texts << lstTechResearchMod->item(i)->text();
    return texts;
}

void ModifiersPanel::ShowResearchConstants(const vra::MiscResearch& misc) {
    txtBlueprintBonus->setText(FromGame(misc.BlueprintBonus));
    txtEarlyResearchPenalty->setText(FromGame(misc.EarlyResearchPenalty));
}

// Signals are blocked while emptying, so the cleared combo and list run neither their handlers nor
// FinishEdit.
void ModifiersPanel::ClearLists() {
    {
        const QSignalBlocker blockDifficulty(cmbDifficulty);
        const QSignalBlocker blockList(lstTechResearchMod);
        cmbDifficulty->clear();
        lstTechResearchMod->clear();
    }
    // Matches the now empty list, so the first selection after refilling counts as a change.
    lastSelectionCount_ = 0;
    // Restores the default research modifier text; setText is not blocked here, so modifierChanged
    // reports it.
    txtResearchModifier->setText(FromGame(vra::ModifierTexts().researchModifier));
}

void ModifiersPanel::FillDifficulties() {
    const auto& cat = catalogue_;
    // Blocked because adding the first item to an empty combo makes that item current, which would
    // otherwise run OnDifficultyChosen.
    const QSignalBlocker block(cmbDifficulty);
    // Five entries, listed from FE_DIFFI5 down to FE_DIFFI1; OnDifficultyChosen uses an entry's
    // position directly as the index into DifficultyResearch.
    for (const char* key : {"FE_DIFFI5", "FE_DIFFI4", "FE_DIFFI3", "FE_DIFFI2", "FE_DIFFI1"}) {
        cmbDifficulty->addItem(FromGame(cat.Localise(key, true)));
    }
    // No entry is current afterwards, so the adjustment box keeps its text until a difficulty is
    // chosen or restored.
    cmbDifficulty->setCurrentIndex(-1);
}

void ModifiersPanel::OnDifficultyChosen() {
    const int p = cmbDifficulty->currentIndex();
    // -1, from an empty or unchosen combo, and any index past the five entries leave the box as it
    // is.
    if (p < 0 || p > 4) return;
    const double percent = catalogue_.DifficultyResearch[static_cast<size_t>(p)];
    txtDifficultyAdjustment->setText(FromGame(vra::DifficultyAdjustmentText(percent)));
}

void ModifiersPanel::AddTechEntries(const std::string& researchWord) {
    const auto& cat = catalogue_;
    const QString word = FromGame(researchWord);
    const QSignalBlocker block(lstTechResearchMod);
    for (const auto& t : cat.Techs) {
        // Components and technologies without a positive research bonus get no entry.
        if (t.IsComponent || t.ResearchMod <= 0) continue;
        // Example: a technology named X with ResearchMod 5 and the word W gives the caption "X
        // (+5% W)"; the 5 is also stored under kValueRole.
        auto* item = new QListWidgetItem(FromGame(t.Name) + QStringLiteral(" (+") + QString::number(t.ResearchMod) +
                                             QStringLiteral("% ") + word + QLatin1Char(')'),
                                         lstTechResearchMod);
        item->setData(kValueRole, t.ResearchMod);
    }
}

void ModifiersPanel::AddMinisterEntries(const std::string& researchWord) {
    const auto& cat = catalogue_;
    const QString word = FromGame(researchWord);
    const QSignalBlocker block(lstTechResearchMod);
    for (const auto& m : kMinisters) {
        // The caption is the personality, a space, the office and the percent text such as " (+10%
        // ", then the category and a space when there is one, then the word and ")".
        QString text = FromGame(cat.Localise(m.personality, true)) + QLatin1Char(' ') +
                       FromGame(cat.Localise(m.office, true)) + QString::fromLatin1(m.percent);
        if (m.category) text += FromGame(cat.Localise(m.category, true)) + QLatin1Char(' ');
        text += word + QLatin1Char(')');
        auto* item = new QListWidgetItem(text, lstTechResearchMod);
        // Value 0: the percentage exists only in the caption.
        item->setData(kValueRole, 0);
    }
}

// Only adds to the selection; positions out of range are skipped.
void ModifiersPanel::SelectResearchEntries(const QList<int>& positions) {
    const bool wasFilling = filling_;
    // While filling_ is set, the list's handler skips FinishEdit; the earlier value is restored
    // afterwards, so a nested call leaves it as it was.
    filling_ = true;
    for (int i : positions) {
        // Each setSelected sends itemSelectionChanged, so OnResearchListChanged runs once for
        // every newly selected entry.
        if (i >= 0 && i < lstTechResearchMod->count()) lstTechResearchMod->item(i)->setSelected(true);
    }
    filling_ = wasFilling;
}

QList<int> ModifiersPanel::SelectedResearchEntries() const {
    QList<int> selected;
    for (int i = 0; i < lstTechResearchMod->count(); ++i) {
        if (lstTechResearchMod->item(i)->isSelected()) selected.append(i);
    }
    return selected;
}

// Rewrites the research modifier only when the number of selected entries has changed, so a signal
// with the same count leaves a typed value alone.
void ModifiersPanel::OnResearchListChanged() {
    const QList<int> selected = SelectedResearchEntries();
    const int n = static_cast<int>(selected.size());
    if (n == lastSelectionCount_) return;
    // Starts from 1.0 and adds each entry's percentage: entries with 5 and 10 give 1 + 0.05 + 0.10
    // = 1.15, shown as "1.15"; a minister entry adds 0.
    double sum = 1.0;
    for (int i : selected) sum += lstTechResearchMod->item(i)->data(kValueRole).toInt() / 100.0;
    txtResearchModifier->setText(QString::fromStdString(vra::FormatFixed(sum, 2)));
    lastSelectionCount_ = n;
}

}  // namespace vra::ui
