/*
 * Records the player's edits as RecordedEdit entries on a QUndoStack. A file-wide counter, raised
 * by a Replaying guard during each undo and redo, makes RecordEdit ignore the edits that the
 * replay itself sets off.
 */
#include "ui/edit_history.h"

#include <QUndoStack>

namespace vra::ui {

namespace {

int replaying = 0;

class Replaying {
public:
    Replaying() { ++replaying; }
    ~Replaying() { --replaying; }
    Replaying(const Replaying&) = delete;
    Replaying& operator=(const Replaying&) = delete;
};

}  // namespace

RecordedEdit::RecordedEdit(const QString& text, std::function<void(bool)> apply)
    : QUndoCommand(text), apply_(std::move(apply)) {}

void RecordedEdit::undo() {
    const Replaying replay;
    apply_(false);
}

void RecordedEdit::redo() {
    // QUndoStack::push calls redo at once, and the edit is already made, so that first call only
    // clears made_.
    if (made_) {
        made_ = false;
        return;
    }
    const Replaying replay;
    apply_(true);
}

void RecordEdit(QUndoStack& history, const QString& text, std::function<void(bool)> apply) {
    if (replaying > 0) return;
    history.push(new RecordedEdit(text, std::move(apply)));
}

}  // namespace vra::ui
