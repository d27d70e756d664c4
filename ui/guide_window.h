// The player's guide (Help > Guide, F1): the guide built into the program,
// shown in a window of its own; no network and no browser needed.
#pragma once

class QWidget;

namespace vra::ui {

// Shows the guide window of `owner` (made on first use, object name
// "frmGuide"), raised and active. Escape closes it.
QWidget* ShowGuide(QWidget* owner);

}  // namespace vra::ui
