// The window's controls by the names scripts and tests know them by
// ("lstTechTeams", "lblComponentName(1)"); the panels name theirs here.
// Every name is one of the main window's table (main_window_controls.h),
// which gives a control its caption with its access key when it has one.
#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

namespace vra::ui {

class NamedControls {
public:
    // Gives the widget its name and its caption from the table, and lists
    // it under that name. A name missing from the table is a mistake of the
    // program's: it stops with a word.
    void Register(const QString& name, QWidget* widget);
    const QMap<QString, QWidget*>& all() const { return controls_; }
    QWidget* value(const QString& name) const { return controls_.value(name); }

private:
    QMap<QString, QWidget*> controls_;
};

}  // namespace vra::ui
