// The player's guide (Help > Guide, F1): the guide built into the program,
// shown in a window of its own; no network and no browser needed.
#pragma once

class QString;
class QWidget;

namespace vra::ui {

// The built-in guide in the language the window speaks (":/guide/guide.de.html"
// under the German catalogue), or the English guide.
QString GuideResource();

// Shows the guide window of `owner` (made on first use, object name
// "frmGuide"), raised and active. Escape closes it.
QWidget* ShowGuide(QWidget* owner);

}  // namespace vra::ui
