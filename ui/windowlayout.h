// Where every control of the main window sits: left, top, width, height in
// pixels, relative to the window's client area, or to its frame for the
// controls inside "Start Date:" and "Modifiers:".
#pragma once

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

// Places every registered control named in the layout.
void ApplyWindowLayout(frmMain& window);

}  // namespace vra::ui
