// Edit > Find... (Ctrl+F): a search popup over the main window. It finds, as
// the player types, technologies of every category by any part of their name
// (with their category), the teams of the chosen country by name or id, and
// countries by name or tag; choosing a match shows it in the main window as
// one change (the model runs once). Arrows move through the matches, Enter
// chooses one, Escape closes the popup. The client area is left as it is.
#pragma once

#include <QFrame>
#include <vector>

#include "research/find.h"

class QLineEdit;
class QListWidget;

namespace vra::ui {

class frmMain;

class FindPopup : public QFrame {
    Q_OBJECT

public:
    explicit FindPopup(frmMain& main);

    QLineEdit* txtFind;     // what is typed
    QListWidget* lstFound;  // the matches, best first, the first one current

    // Shows the popup at the top right of the main window's client area, the
    // field emptied and focused.
    void Open();
    // Lists the matches of this text (as typing it does).
    void ShowMatches(const QString& text);
    const std::vector<FoundItem>& matches() const { return found_; }
    // Chooses the match at this row: closes the popup and shows it in the
    // main window (a technology with its category, a team, a country).
    void Choose(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString MatchText(const FoundItem& item) const;

    frmMain& main_;
    std::vector<FoundItem> found_;
};

}  // namespace vra::ui
