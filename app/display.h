// The graphical display the window needs, looked for before the toolkit is
// started: a toolkit that finds no display ends the program with an abort
// and a misleading hint, so the program asks first.
#pragma once

namespace vra::app {

// An X display (the value of DISPLAY: ":0", "unix:1.0", "localhost:10.0")
// whose server accepts a connection on its socket.
bool XDisplayReachable(const char* display);

// A Wayland compositor (WAYLAND_DISPLAY: a socket name under runtimeDir, or
// a full path) that accepts a connection.
bool WaylandReachable(const char* waylandDisplay, const char* runtimeDir);

enum class DisplayChoice {
    Toolkit,    // a display is there, or the user named the platform: the toolkit's own choice
    Offscreen,  // no display, and none needed (pictures and state dumps): drawn offscreen
    None,       // no display, and the window was asked for
};

// Chooses, from the environment (DISPLAY, WAYLAND_DISPLAY, XDG_RUNTIME_DIR,
// QT_QPA_PLATFORM) and the command line (-platform): an explicitly named
// platform is always taken as it is. For Offscreen, and for a Wayland-only
// desktop, the platform is set in the environment for the toolkit to read.
DisplayChoice ChooseDisplay(bool needsScreen, int argc, char** argv);

// The one line printed when the window has no display.
inline constexpr const char* kNoDisplayMessage =
    "research-assistant: no graphical display: set DISPLAY or WAYLAND_DISPLAY, or use research-assistant-cli";

}  // namespace vra::app
