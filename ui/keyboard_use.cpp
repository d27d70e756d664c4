#include "ui/keyboard_use.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenuBar>
#include <QProxyStyle>
#include <QSet>
#include <QShortcut>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <vector>

#include "ui/main_window.h"
#include "ui/main_window_controls.h"

namespace vra::ui {

namespace {

// Captions from the game's localisation, given a free letter in this order.
constexpr const char* kLocalisedCaptions[] = {"lblCountry", "lblTechs", "lblCategory"};

// The letter after a single "&" of a caption (upper case), or a null QChar.
QChar AccessKeyOf(const QString& caption) {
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
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->buddy() ? label->text() : QString();
    return QString();
}

// Lists show where the keyboard is: the selection of the list that has the
// focus is drawn in the desktop's selection colour, that of the others in a
// quieter shade of it, with the ordinary text colour.
class FocusedListStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_ItemViewItem && Quiet(option, widget)) {
            QStyleOptionViewItem quiet(*qstyleoption_cast<const QStyleOptionViewItem*>(option));
            QuietSelection(quiet.palette);
            QProxyStyle::drawControl(element, &quiet, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // A tree's row beside its entry (the branch lines) is drawn on its own.
        if (element == PE_PanelItemViewRow && Quiet(option, widget)) {
            QStyleOptionViewItem quiet(*qstyleoption_cast<const QStyleOptionViewItem*>(option));
            QuietSelection(quiet.palette);
            QProxyStyle::drawPrimitive(element, &quiet, painter, widget);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    static bool Quiet(const QStyleOption* option, const QWidget* widget) {
        return qstyleoption_cast<const QStyleOptionViewItem*>(option) && widget && !widget->hasFocus();
    }
    static void QuietSelection(QPalette& palette) {
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const QColor h = palette.color(group, QPalette::Highlight);
            const QColor b = palette.color(group, QPalette::Base);
            palette.setColor(group, QPalette::Highlight,
                             QColor((h.red() * 2 + b.red() * 3) / 5, (h.green() * 2 + b.green() * 3) / 5,
                                    (h.blue() * 2 + b.blue() * 3) / 5));
            palette.setColor(group, QPalette::HighlightedText, palette.color(group, QPalette::Text));
        }
    }
};

}  // namespace

QString DisplayedCaption(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

void KeepOneSelected(QAbstractItemView* view) {
    QItemSelectionModel* model = view->selectionModel();
    QObject::connect(model, &QItemSelectionModel::selectionChanged, view, [model] {
        const QModelIndex current = model->currentIndex();
        if (!model->hasSelection() && current.isValid()) {
            model->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
    });
}

void CloseOnEscape(QWidget* window) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

QKeySequence DifficultyKey() { return QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_J); }

void AssignLocalisedAccessKeys(frmMain& window) {
    QSet<QChar> used;
    for (QAction* menu : window.menuBar()->actions()) {
        const QChar key = AccessKeyOf(menu->text());
        if (!key.isNull()) used.insert(key);
    }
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
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (caption[i] == QLatin1Char('&')) {
                ++i;
                continue;
            }
            const QChar letter = caption[i].toUpper();
            if (!caption[i].isLetter() || used.contains(letter)) continue;
            used.insert(letter);
            caption.insert(i, QLatin1Char('&'));
            break;
        }
        label->setText(caption);
    }
}

void ApplyKeyboardUse(frmMain& window) {
    // The tab order of the table: the start date, the three searches, the
    // country and category choosers, the teams and technologies, the tree
    // check box, then the modifiers top to bottom.
    std::vector<const ControlEntry*> stops;
    for (const ControlEntry& entry : MainWindowControls()) {
        if (entry.tabPosition > 0) stops.push_back(&entry);
    }
    std::sort(stops.begin(), stops.end(),
              [](const ControlEntry* a, const ControlEntry* b) { return a->tabPosition < b->tabPosition; });
    QWidget* previous = nullptr;
    for (const ControlEntry* entry : stops) {
        QWidget* w = window.control(entry->name);
        if (!w) continue;
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
    // Labels and the control their access key moves to.
    for (const ControlEntry& entry : MainWindowControls()) {
        if (entry.buddyOf.isEmpty()) continue;
        auto* l = qobject_cast<QLabel*>(window.control(entry.name));
        QWidget* b = window.control(entry.buddyOf);
        if (l && b) l->setBuddy(b);
    }
    // The difficulty chooser has no caption of its own: the difficulty
    // adjustment's key with Shift moves to it.
    if (QWidget* difficulty = window.control(QStringLiteral("cmbDifficulty"))) {
        auto* key = new QShortcut(DifficultyKey(), &window);
        QObject::connect(key, &QShortcut::activated, difficulty,
                         [difficulty] { difficulty->setFocus(Qt::ShortcutFocusReason); });
    }
    for (const char* name : {"lstTechTeams", "lstTechs", "tvwTechs"}) {
        if (auto* view = qobject_cast<QAbstractItemView*>(window.control(QLatin1String(name)))) KeepOneSelected(view);
    }
    auto* listStyle = new FocusedListStyle;
    listStyle->setParent(&window);
    for (const char* name : {"lstTechTeams", "lstTechs", "tvwTechs", "lstTechResearchMod"}) {
        if (QWidget* list = window.control(QLatin1String(name))) list->setStyle(listStyle);
    }
}

}  // namespace vra::ui
