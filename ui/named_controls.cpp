#include "ui/named_controls.h"

#include <QAbstractButton>
#include <QLabel>

#include "ui/main_window_controls.h"

namespace vra::ui {

void NamedControls::Register(const QString& name, QWidget* widget) {
    const ControlSpec* spec = FindControlSpec(name);
    if (!spec) qFatal("the control \"%s\" is missing from the main window's table", qPrintable(name));
    widget->setObjectName(name);
    if (!spec->caption.isEmpty()) {
        if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(spec->caption);
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(spec->caption);
    }
    controls_.insert(name, widget);
}

}  // namespace vra::ui
