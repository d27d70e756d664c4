// Check boxes that can be seen in a dark palette too: some styles (Fusion
// among them) draw an unchecked box in shades of the window's colour, which
// in a dark palette nearly vanish. In a dark palette the box gets an outline
// in the text colour; a light palette draws as the style does.
#pragma once

class QStyle;

namespace vra::ui {

// The application's style with visible check boxes (the program's own
// windows, the check boxes of lists and the dialogs alike). Run once, after
// the application and its style exist.
void UseVisibleCheckBoxes();

}  // namespace vra::ui
