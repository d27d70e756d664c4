// Keyboard use of the main window: the tab order, the access keys (Alt +
// the underlined letter of a caption) and lists that always keep a selection.
#pragma once

#include <QKeySequence>
#include <QString>

class QAbstractItemView;
class QWidget;

namespace vra::ui {

class frmMain;

// Tab order, labels' access keys, the lists' behaviour. Run once, when the
// window's controls exist.
void ApplyKeyboardUse(frmMain& window);

// Gives the captions that come from the game's localisation (country,
// technologies, category) an access key: the first of their letters that no
// other caption of the window and no menu uses; none when all are taken.
// Run after those captions were set from a game folder.
void AssignLocalisedAccessKeys(frmMain& window);

// A caption as it is shown: the access key marker "&" removed, "&&" shown
// as "&".
QString DisplayedCaption(const QString& caption);

// A single-selection list that has a selection keeps one: a click on empty
// space or a Ctrl+click on the selected entry leaves the entry selected, so
// that what is selected always matches what the window shows.
void KeepOneSelected(QAbstractItemView* view);

// Escape closes this window (a secondary window of the program), wherever
// its focus is, unless an open list or dialog takes the key first.
void CloseOnEscape(QWidget* window);

// The key that moves to the difficulty chooser, which shares its caption
// with the difficulty adjustment's box: that caption's key with Shift.
QKeySequence DifficultyKey();

}  // namespace vra::ui
