// The main window's layout: every control at the rectangle the window's
// table of controls (main_window_controls.h) gives it, and the font that
// layout was made for.
#pragma once

#include <QFont>
#include <QRect>

namespace vra::ui {

class frmMain;

// The font the layout was made for: the dialog font of 8.25 points, 11 pixels
// high at 96 dots per inch, in a narrow sans serif where there is one; `base`
// gives the fallback family.
QFont DialogFont(const QFont& base);

// Places every control of the table at its rectangle for the client area's
// size: at the default size where the table says, in a larger one as each
// control's anchor has it follow.
void ApplyWindowLayout(frmMain& window);

}  // namespace vra::ui
