// The session's undo history holds the player's edits (of the plan, the
// schedule, the modifiers, and a start date moved by a command), one entry
// each, in Qt's QUndoStack. An edit is made first, then recorded: its entry
// keeps only what the edit changed and can take it back and make it again.
#pragma once

#include <QString>
#include <QUndoCommand>
#include <functional>

class QUndoStack;

namespace vra::ui {

// One recorded edit. `apply(false)` takes it back, `apply(true)` makes it
// again; the first redo, when it is recorded, does nothing (it was made).
class RecordedEdit final : public QUndoCommand {
public:
    RecordedEdit(const QString& text, std::function<void(bool forward)> apply);
    void undo() override;
    void redo() override;

private:
    std::function<void(bool)> apply_;
    bool made_ = true;
};

// Records an edit just made. Nothing is recorded while the history takes an
// edit back or makes it again (the controls it sets report changes too).
void RecordEdit(QUndoStack& history, const QString& text, std::function<void(bool forward)> apply);

}  // namespace vra::ui
