// Key filters of the window's number boxes: they look only at typed
// characters, never at the text as a whole (pasted text is not filtered).
#pragma once

#include <QChar>
#include <QObject>
#include <QString>

class QComboBox;
class QKeyEvent;
class QLineEdit;

namespace vra::ui {

enum class KeyFilterKind {
    Decimal,  // digits, one ".", "-" only at the very start, backspace
    Digits,   // digits and backspace
};

// Whether a typed character reaches the box whose text is `text` with the
// insertion point (selection start) at `selectionStart`.
bool AcceptTypedChar(KeyFilterKind kind, QChar c, const QString& text, int selectionStart);

// Whether a line edit would insert the key's text: any character but a
// control character (Enter, Tab, Backspace), whatever modifier is held
// (Alt+"." types a "."), except Ctrl and Ctrl+Shift, which make shortcuts
// (select all, copy, paste, undo).
bool KeyInsertsText(const QKeyEvent& key);

// Installs the filter on a line edit.
void InstallKeyFilter(QLineEdit* edit, KeyFilterKind kind);
// Installs the filter on an editable combo box. The keyboard focus is on the
// combo box itself, which hands keys straight to its line edit (past any
// filter of the line edit), so the combo box is filtered as well.
void InstallKeyFilter(QComboBox* box, KeyFilterKind kind);

}  // namespace vra::ui
