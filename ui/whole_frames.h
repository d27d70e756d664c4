// Lists and trees keep their whole border at every scale factor. At a
// fractional scale (1.5) a list whose inner edge falls between two screen
// pixels has its inner area rounded over its bottom or right border line;
// such a list keeps one pixel free inside that border instead.
#pragma once

class QWidget;

namespace vra::ui {

// Watches every list and tree inside `root` (now and whenever they are
// moved or resized).
void KeepFramesWhole(QWidget* root);

}  // namespace vra::ui
