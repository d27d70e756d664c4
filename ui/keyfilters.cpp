/*
 * Limits what a QLineEdit takes from key presses. InstallKeyFilter attaches a KeyFilter, whose
 * eventFilter checks each typed character with AcceptTypedChar and swallows the key press when one
 * of them fails. Shortcuts, Backspace, keys that type nothing, Enter, Tab and Escape pass
 * untouched.
 */
#include "ui/keyfilters.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace vra::ui {

// Code 8 is backspace. Decimal also takes a "." while the text has none, and a "-" at position 0;
// for example, with "12.5" in the box a second "." is refused.
bool AcceptTypedChar(KeyFilterKind kind, QChar c, const QString& text, int selectionStart) {
    const char16_t u = c.unicode();
    if (u == 8 || (u >= '0' && u <= '9')) return true;
    if (kind == KeyFilterKind::Digits) return false;
    if (u == '.') return !text.contains(QLatin1Char('.'));
    if (u == '-') return selectionStart == 0;
    return false;
}

namespace {

class KeyFilter : public QObject {
public:
    // Parented to the edit, so it is deleted together with it.
    KeyFilter(KeyFilterKind kind, QLineEdit* edit) : QObject(edit), kind_(kind), edit_(edit) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != edit_ || event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Shortcuts (copy, paste, select all) and keys that type nothing
        // (arrows, Delete, Home) are not characters: they pass.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        if (key->key() == Qt::Key_Backspace) return false;
        const QString typed = key->text();
        if (typed.isEmpty()) return false;
        // With a selection the typed text replaces it, so the selection's start is where the
        // character lands.
        const int start = edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
        for (QChar c : typed) {
            if (!c.isPrint() && c.unicode() != 8) {
                // Enter, Tab, Escape keep their usual meaning.
                if (c == QLatin1Char('\r') || c == QLatin1Char('\t') || c.unicode() == 27) return false;
                return true;
            }
            if (!AcceptTypedChar(kind_, c, edit_->text(), start)) return true;
        }
        return false;
    }

private:
    KeyFilterKind kind_;
    QLineEdit* edit_;
};

}  // namespace

void InstallKeyFilter(QLineEdit* edit, KeyFilterKind kind) {
    if (edit) edit->installEventFilter(new KeyFilter(kind, edit));
}

}  // namespace vra::ui
