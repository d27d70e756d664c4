// Key filters of the window's number boxes: they look only at typed
// characters, never at the text as a whole (pasted text is not filtered).
#pragma once

#include <QChar>
#include <QObject>
#include <QString>

class QLineEdit;

namespace vra::ui {

enum class KeyFilterKind {
    Decimal,  // digits, one ".", "-" only at the very start, backspace
    Digits,   // digits and backspace
};

// Whether a typed character reaches the box whose text is `text` with the
// insertion point (selection start) at `selectionStart`.
bool AcceptTypedChar(KeyFilterKind kind, QChar c, const QString& text, int selectionStart);

// Installs the filter on a line edit (also the edit of an editable combo box).
void InstallKeyFilter(QLineEdit* edit, KeyFilterKind kind);

}  // namespace vra::ui
