#include "ui/window_layout.h"

#include <QWidget>
#include <algorithm>

#include "ui/main_window.h"
#include "ui/main_window_controls.h"

namespace vra::ui {

void ApplyWindowLayout(frmMain& window) {
    const QSize size = window.clientArea()->size();
    const QSize extra(std::max(0, size.width() - frmMain::kClientWidth),
                      std::max(0, size.height() - frmMain::kClientHeight));
    for (const ControlEntry& entry : MainWindowControls()) {
        if (QWidget* w = window.control(entry.name)) w->setGeometry(RectWhenEnlarged(entry, extra));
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
