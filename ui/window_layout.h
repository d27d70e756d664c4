// Where every control of the main window sits: left, top, width, height in
// pixels, relative to the window's client area, or to its frame for the
// controls inside "Start Date:" and "Modifiers:".
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <vector>

namespace vra::ui {

class frmMain;

struct ControlPlace {
    QString name;
    QString frame;  // empty: the client area
    QRect rect;
};

const std::vector<ControlPlace>& WindowLayout();

// The font the layout was made for: the dialog font of 8.25 points, 11 pixels
// high at 96 dots per inch, in a narrow sans serif where there is one; `base`
// gives the fallback family.
QFont DialogFont(const QFont& base);

// Places every registered control named in the layout.
void ApplyWindowLayout(frmMain& window);

}  // namespace vra::ui
