/*
 * Names a panel's widget, gives it the translated caption from the main window's control table and
 * files it in the name map.
 */
#include "ui/named_controls.h"

#include <QAbstractButton>
#include <QLabel>

#include "ui/main_window_controls.h"

namespace vra::ui {

void NamedControls::Register(const QString& name, QWidget* widget) {
    const ControlEntry* entry = FindControlEntry(name);
    // qFatal ends the program, so every registered name must be in the table.
    if (!entry) qFatal("the control \"%s\" is missing from the main window's table", qPrintable(name));
    widget->setObjectName(name);
    if (!entry->caption.isEmpty()) {
        if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(TranslatedCaption(*entry));
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(TranslatedCaption(*entry));
    }
    // QMap::insert replaces an existing key, so registering a name twice keeps the later widget.
    controls_.insert(name, widget);
}

}  // namespace vra::ui
