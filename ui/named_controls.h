// The window's controls by the names scripts and tests know them by
// ("lstTechTeams", "lblComponentName(1)"); the panels name theirs here.
#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

namespace vra::ui {

class NamedControls {
public:
    // Gives the widget its name and lists it under that name.
    void Register(const QString& name, QWidget* widget) {
        widget->setObjectName(name);
        controls_.insert(name, widget);
    }
    const QMap<QString, QWidget*>& all() const { return controls_; }
    QWidget* value(const QString& name) const { return controls_.value(name); }

private:
    QMap<QString, QWidget*> controls_;
};

}  // namespace vra::ui
