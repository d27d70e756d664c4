/*
 * Builds a JSON object describing the main window's named controls and writes it to a file.
 * DumpWindowState walks the MainWindowControls list, asks the window for each name and adds a
 * DumpControl object under that name for each control it finds. It then adds a "frmMain" entry for
 * the window itself, the game-folder status field when there is one, one entry per open secondary
 * window, and the schedule's own JSON when a schedule window holds an answer. WriteWindowState
 * serialises the whole object with indentation and passes it to WriteFileAtomically, whose
 * returned text is the problem, empty on success.
 */
#include "ui/state_dump.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

#include "platform/safe_file.h"
#include "ui/keyboard_use.h"
#include "ui/main_window.h"
#include "ui/main_window_controls.h"
#include "ui/schedule_window.h"

namespace vra::ui {

namespace {

// Depth-first and parent before children: each item's first-column text is appended, then its
// children's, so the nesting is flattened into one array; a parent with children A and B gives
// [parent, A, B].
void AddTreeItems(QTreeWidgetItem* item, QJsonArray& items) {
    items.append(item->text(0));
    for (int i = 0; i < item->childCount(); ++i) AddTreeItems(item->child(i), items);
}

// Positions come from mapping the control's origin into client, so a control inside a group box
// reports its place in the client area, not in the box; "visible" uses isVisibleTo(client), so it
// does not depend on whether the window itself is on screen.
QJsonObject DumpControl(const QWidget* client, const QWidget* w) {
    QJsonObject o;
    o[QStringLiteral("class")] = QString::fromLatin1(w->metaObject()->className());
    const QPoint at = w->mapTo(client, QPoint(0, 0));
    o[QStringLiteral("x")] = at.x();
    o[QStringLiteral("y")] = at.y();
    o[QStringLiteral("width")] = w->width();
    o[QStringLiteral("height")] = w->height();
    o[QStringLiteral("visible")] = w->isVisibleTo(client);
    o[QStringLiteral("enabled")] = w->isEnabled();
    if (!w->toolTip().isEmpty()) o[QStringLiteral("toolTip")] = w->toolTip();

    // Captions as shown: a label shows its access key marker only when it
    // has no control to move to (a team's name keeps its "&").
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        o[QStringLiteral("text")] = label->buddy() ? DisplayedCaption(label->text()) : label->text();
        o[QStringLiteral("picture")] = !label->pixmap().isNull();
    } else if (auto* check = qobject_cast<const QCheckBox*>(w)) {
        o[QStringLiteral("text")] = DisplayedCaption(check->text());
        o[QStringLiteral("checked")] = check->isChecked();
    } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
        o[QStringLiteral("text")] = DisplayedCaption(button->text());
    } else if (auto* frame = qobject_cast<const QGroupBox*>(w)) {
        o[QStringLiteral("text")] = DisplayedCaption(frame->title());
    } else if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
        o[QStringLiteral("text")] = edit->text();
    } else if (auto* combo = qobject_cast<const QComboBox*>(w)) {
        // "current" is the combo's index, -1 when nothing is selected, while "items" lists every
        // entry in order.
        o[QStringLiteral("text")] = combo->currentText();
        QJsonArray items;
        for (int i = 0; i < combo->count(); ++i) items.append(combo->itemText(i));
        o[QStringLiteral("items")] = items;
        o[QStringLiteral("current")] = combo->currentIndex();
    } else if (auto* list = qobject_cast<const QListWidget*>(w)) {
        QJsonArray items;
        QJsonArray selected;
        for (int i = 0; i < list->count(); ++i) {
            items.append(list->item(i)->text());
            if (list->item(i)->isSelected()) selected.append(i);
        }
        o[QStringLiteral("items")] = items;
        // Only a MultiSelection list reports the indices of its selected rows; every other mode
        // reports the current row instead, -1 when there is none. Both kinds also get "text" from
        // the current item.
        if (list->selectionMode() == QAbstractItemView::MultiSelection) {
            o[QStringLiteral("selected")] = selected;
        } else {
            o[QStringLiteral("current")] = list->currentRow();
        }
        o[QStringLiteral("text")] = list->currentItem() ? list->currentItem()->text() : QString();
    } else if (auto* tree = qobject_cast<const QTreeWidget*>(w)) {
        QJsonArray items;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) AddTreeItems(tree->topLevelItem(i), items);
        o[QStringLiteral("items")] = items;
        // "current" and "text" both hold the current item's first-column text, empty when no item
        // is current.
        o[QStringLiteral("current")] = tree->currentItem() ? tree->currentItem()->text(0) : QString();
        o[QStringLiteral("text")] = tree->currentItem() ? tree->currentItem()->text(0) : QString();
    }
    return o;
}

}  // namespace

QJsonObject DumpWindowState(const frmMain& window) {
    QJsonObject all;
    const QWidget* client = window.clientArea();
    for (const ControlEntry& entry : MainWindowControls()) {
        // A name the window does not resolve to a control gets no entry, so the keys are exactly
        // the listed controls that exist.
        if (const QWidget* w = window.control(entry.name)) all[entry.name] = DumpControl(client, w);
    }
    QJsonObject win;
    win[QStringLiteral("class")] = QStringLiteral("frmMain");
    win[QStringLiteral("text")] = window.windowTitle();
    win[QStringLiteral("width")] = client->width();
    win[QStringLiteral("height")] = client->height();
    // Where the client area lies in the window (below the menu bar), the
    // window without its frame, and the status bar's text.
    const QPoint clientAt = client->mapTo(&window, QPoint(0, 0));
    win[QStringLiteral("clientX")] = clientAt.x();
    win[QStringLiteral("clientY")] = clientAt.y();
    win[QStringLiteral("windowWidth")] = window.width();
    win[QStringLiteral("windowHeight")] = window.height();
    win[QStringLiteral("statusText")] = window.StatusText();
    win[QStringLiteral("windowX")] = window.x();
    win[QStringLiteral("windowY")] = window.y();
    win[QStringLiteral("maximized")] = window.isMaximized();
    all[QStringLiteral("frmMain")] = win;
    // The status bar's field of the open game folder.
    if (const QLabel* field = window.gameFolderField()) {
        QJsonObject o;
        o[QStringLiteral("class")] = QString::fromLatin1(field->metaObject()->className());
        o[QStringLiteral("text")] = field->text();
        o[QStringLiteral("toolTip")] = field->toolTip();
        o[QStringLiteral("visible")] = field->isVisibleTo(&window);
        all[QStringLiteral("sbGameFolder")] = o;
    }
    // Each secondary window that is open, with its place on the screen.
    for (const auto& [name, w] : window.OpenSecondaryWindows()) {
        const QRect r = w->geometry();
        all[name] = QJsonObject{{"class", QString::fromLatin1(w->metaObject()->className())},
                                {"text", w->windowTitle()},
                                {"x", r.x()},
                                {"y", r.y()},
                                {"width", r.width()},
                                {"height", r.height()}};
    }
    // The research schedule of the stored goals, as the command line's
    // `schedule --json` prints it.
    if (const ScheduleWindow* schedule = FindScheduleWindow(window); schedule && schedule->hasAnswer()) {
        // A schedule whose JSON does not parse to an object is left out of the dump rather than
        // stored in another form.
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(schedule->answer().json));
        if (doc.isObject()) all[QStringLiteral("schedule")] = doc.object();
    }
    return all;
}

// problem is optional; when given it receives the write's explanation, or an empty string on
// success, and the result is true exactly when that text is empty.
bool WriteWindowState(const frmMain& window, const QString& path, QString* problem) {
    const QString why =
        platform::WriteFileAtomically(path, QJsonDocument(DumpWindowState(window)).toJson(QJsonDocument::Indented));
    if (problem) *problem = why;
    return why.isEmpty();
}

}  // namespace vra::ui
