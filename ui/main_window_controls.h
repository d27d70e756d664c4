// Every control of the main window, said once: its name (as registered,
// dumped and known to scripts), the panel that owns it, its rectangle at the
// default size, how it follows when the window is enlarged, its place in the
// tab order, the label whose access key moves to it, and the caption that
// carries its own access key. Registration, the layout, the tab order, the
// buddies and the state dump all read this table.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

namespace vra::ui {

enum class Panel { Window, TeamPanel, StartDatePanel, ModifiersPanel, TechBrowser, DetailPanel };

// Which of the control's edges follow the window's right and bottom edges
// when the window is made larger than its default size (within its frame
// for the controls of a frame): right alone widens it, bottom alone makes it
// taller, left and right together move it right, top and bottom together
// move it down.
struct Anchor {
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
};

struct ControlEntry {
    QString name;  // "lstTechTeams", "lblComponentName(1)"
    Panel panel;
    QString frame;  // the frame it sits in ("fraStartDate"); empty: the client area
    QRect rect;     // at the default size, relative to the client area or its frame
    Anchor anchor;
    int tabPosition = 0;  // its place in the tab order from 1; 0: no tab stop
    QString buddyOf;      // for a label: the control its access key moves to
    QString caption;      // a fixed caption with its access key marked "&", in English; empty: none here
};

// The table, in the order the controls are created and dumped.
const std::vector<ControlEntry>& MainWindowControls();

// The entry of a control, or nullptr for a name not in the table.
const ControlEntry* FindControlEntry(const QString& name);

// The entry's caption in the window's language (its translation in the
// context "MainWindow").
QString TranslatedCaption(const ControlEntry& entry);

// The widest the control may grow rightward at the default size: up to 4
// pixels before the next control of its row (a control whose rectangle
// overlaps its rows and starts right of it) in the same frame, else to 8
// pixels before the frame's right edge (the client area's for a control
// outside a frame).
int RoomRightward(const ControlEntry& entry);

// The control's rectangle when the window is `extra` larger than its default size.
QRect RectWhenEnlarged(const ControlEntry& entry, const QSize& extra);

}  // namespace vra::ui
