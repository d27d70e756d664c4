#include "ui/key_filters.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace vra::ui {

bool AcceptTypedChar(KeyFilterKind kind, QChar c, const QString& text, int selectionStart) {
    const char16_t u = c.unicode();
    if (u == 8 || (u >= '0' && u <= '9')) return true;
    if (kind == KeyFilterKind::Digits) return false;
    if (u == '.') return !text.contains(QLatin1Char('.'));
    if (u == '-') return selectionStart == 0;
    return false;
}

bool KeyInsertsText(const QKeyEvent& key) {
    const QString typed = key.text();
    if (typed.isEmpty()) return false;
    const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
    if (held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
    // Enter, Tab, Escape and Backspace carry control characters: they keep
    // their usual meaning. Anything else may end up in the text.
    return typed.front().category() != QChar::Other_Control;
}

namespace {

// Watches the widget that receives the keys (the line edit, or the combo box
// that owns it) and decides on the line edit's text.
class KeyFilter : public QObject {
public:
    KeyFilter(KeyFilterKind kind, QLineEdit* edit, QObject* parent) : QObject(parent), kind_(kind), edit_(edit) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) return Refused(*static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::InputMethod) KeepAccepted(*static_cast<QInputMethodEvent*>(event));
        return false;
    }

private:
    int InsertionPoint() const { return edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition(); }

    bool Refused(const QKeyEvent& key) const {
        if (!KeyInsertsText(key)) return false;  // shortcuts, arrows, Delete, Home, Backspace
        const int start = InsertionPoint();
        for (QChar c : key.text()) {
            if (!AcceptTypedChar(kind_, c, edit_->text(), start)) return true;
        }
        return false;
    }

    // Text committed by an input method is typed text too: the characters a
    // key press would not let through are dropped.
    void KeepAccepted(QInputMethodEvent& event) const {
        const QString committed = event.commitString();
        if (committed.isEmpty()) return;
        QString text = edit_->text();
        int at = InsertionPoint();
        if (edit_->hasSelectedText()) text.remove(at, edit_->selectedText().size());
        QString kept;
        for (QChar c : committed) {
            if (!AcceptTypedChar(kind_, c, text, at)) continue;
            text.insert(at++, c);
            kept += c;
        }
        if (kept != committed) event.setCommitString(kept, event.replacementStart(), event.replacementLength());
    }

    KeyFilterKind kind_;
    QLineEdit* edit_;
};

}  // namespace

void InstallKeyFilter(QLineEdit* edit, KeyFilterKind kind) {
    if (edit) edit->installEventFilter(new KeyFilter(kind, edit, edit));
}

void InstallKeyFilter(QComboBox* box, KeyFilterKind kind) {
    if (!box || !box->lineEdit()) return;
    InstallKeyFilter(box->lineEdit(), kind);
    box->installEventFilter(new KeyFilter(kind, box->lineEdit(), box));
}

}  // namespace vra::ui
