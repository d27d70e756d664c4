#include "ui/window_layout.h"

#include <QCheckBox>
#include <QLabel>
#include <QWidget>
#include <algorithm>

#include "ui/keyboard_use.h"
#include "ui/main_window.h"
#include "ui/main_window_controls.h"

namespace vra::ui {

namespace {

// A label or check box whose caption is wider than its rectangle (a longer
// word in another language) grows rightward as far as it needs and its row
// has room. The English captions fit, so their layout stays as it is.
// The control's rectangle `placed` (where the window's size puts it), made
// wider for a caption that does not fit, as far as its row leaves room.
QRect FittedToCaption(const ControlEntry& entry, const QWidget* w, QRect placed) {
    int needed = 0;
    if (auto* label = qobject_cast<const QLabel*>(w); label && !label->wordWrap() && label->pixmap().isNull()) {
        const QString text = entry.buddyOf.isEmpty() ? label->text() : DisplayedCaption(label->text());
        needed = label->fontMetrics().horizontalAdvance(text) + label->width() - label->contentsRect().width();
    } else if (auto* check = qobject_cast<const QCheckBox*>(w)) {
        needed = check->sizeHint().width();
    }
    if (needed > placed.width()) placed.setWidth(std::min(needed, RoomRightward(entry)));
    return placed;
}

}  // namespace

void ApplyWindowLayout(frmMain& window) {
    const QSize size = window.clientArea()->size();
    const QSize extra(std::max(0, size.width() - frmMain::kClientWidth),
                      std::max(0, size.height() - frmMain::kClientHeight));
    for (const ControlEntry& entry : MainWindowControls()) {
        if (QWidget* w = window.control(entry.name))
            w->setGeometry(FittedToCaption(entry, w, RectWhenEnlarged(entry, extra)));
    }
}

QFont DialogFont(const QFont& base) {
    QFont font = base;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), base.family()});
    font.setPixelSize(11);
    font.setStretch(94);  // the narrow dialog font the layout was made for
    return font;
}

}  // namespace vra::ui
