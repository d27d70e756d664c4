/*
 * Keeps the bottom and right borders of scroll areas, such as lists and trees, intact at
 * fractional scale factors. KeepFramesWhole installs one event filter, owned by `root`, on each
 * scroll area found under `root` when it runs, and adjusts each one at once. On move, resize, show
 * or screen change, the area's contents margins are recomputed. An extra pixel is added on any
 * side whose inner edge, measured in window coordinates, falls between device pixels.
 */
#include "ui/whole_frames.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QObject>
#include <cmath>

namespace vra::ui {

namespace {

// Example: at ratio 1.5, logical 101 gives 151.5, between pixels; 100 gives 150, whole. The
// tolerance absorbs floating-point error in the product.
bool BetweenPixels(int logical, qreal ratio) {
    const qreal device = logical * ratio;
    return std::abs(device - std::round(device)) > 1e-6;
}

void KeepWhole(QAbstractScrollArea* area) {
    const qreal ratio = area->devicePixelRatioF();
    const QPoint at = area->mapTo(area->window(), QPoint(0, 0));
    const int frame = area->frameWidth();
    // The inner edge is the area's window position plus its size, less the frame; for example, x
    // 10, width 91 and frame 1 give 100, which at 1.5 is 150, so no extra pixel.
    const int right = BetweenPixels(at.x() + area->width() - frame, ratio) ? 1 : 0;
    const int bottom = BetweenPixels(at.y() + area->height() - frame, ratio) ? 1 : 0;
    // A frame keeps its border inside its contents margins: the border and
    // the inner area move in by the pixel together.
    const QMargins margins(frame, frame, frame + right, frame + bottom);
    // Only a change is applied, so repeated events do not set the same margins again.
    if (area->contentsMargins() != margins) area->setContentsMargins(margins);
}

class WholeFrames : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::ScreenChangeInternal:
                // The filter is installed only on scroll areas, so the watched object is one.
                KeepWhole(static_cast<QAbstractScrollArea*>(watched));
                break;
            default:
                break;
        }
        // The event is never consumed; the area still handles it normally.
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void KeepFramesWhole(QWidget* root) {
    // Parented to root, so the filter is deleted with it.
    auto* watcher = new WholeFrames(root);
    for (QAbstractScrollArea* area : root->findChildren<QAbstractScrollArea*>()) {
        area->installEventFilter(watcher);
        KeepWhole(area);
    }
}

}  // namespace vra::ui
