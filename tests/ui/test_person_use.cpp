// The window as a person uses it: input goes where a person's input goes
// (a click on the control, then keys to the widget that has the keyboard
// focus), lists clicked in empty space, the chooser opened twice, a dark
// desktop, the keyboard alone, and what the status bar says.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>
#include <cmath>

#include "support/window_fixture.h"
#include "ui/artwork.h"
#include "ui/compare_window.h"
#include "ui/detail_panel.h"
#include "ui/keyboard_use.h"
#include "ui/menu_commands.h"
#include "ui/modifiers_panel.h"
#include "ui/plan_window.h"
#include "ui/start_date_panel.h"
#include "ui/state_dump.h"
#include "ui/team_panel.h"
#include "ui/tech_browser.h"

using namespace vra;
using namespace vra::test;

namespace {

// One key as typed: a character (with the modifiers held) or a named key.
struct Key {
    // For letters this is the upper-case character cast to Qt::Key, which works because Qt's codes
    // for A to Z and the digits equal their ASCII values.
    Qt::Key key;
    // Zero when Ctrl is held, which tells TypeKeys to send the named key instead of a character.
    char ascii;
    // The modifiers held for this one key only.
    Qt::KeyboardModifiers modifiers;
};

// "2", Alt+".", "5": each character of the text, with Alt where a "!" comes
// before it ("2!.5"). "^" before a letter holds Ctrl.
QList<Key> Keys(const char* typed) {
    // Worked example: "2!.5" gives {2, '2', none}, {., '.', Alt}, {5, '5', none}; "^a" gives
    // {Key_A, '\0', Ctrl}.
    QList<Key> keys;
    Qt::KeyboardModifiers held;
    for (const char* c = typed; *c; ++c) {
        // A marker adds a modifier and produces no key of its own, so "!!x" is still just Alt+x
        // and a trailing "!" is dropped.
        if (*c == '!') {
            held |= Qt::AltModifier;
            continue;
        }
        if (*c == '^') {
            held |= Qt::ControlModifier;
            continue;
        }
        // Only a to z are raised to upper case; digits and punctuation already equal their Qt::Key
        // codes.
        const char upper = static_cast<char>(*c >= 'a' && *c <= 'z' ? *c - 'a' + 'A' : *c);
        keys.append({static_cast<Qt::Key>(upper), held & Qt::ControlModifier ? '\0' : *c, held});
        // Modifiers apply to the next character alone, so "!1!9" needs a "!" before each digit.
        held = {};
    }
    return keys;
}

// Focus() is looked up again for each key, so if a key moves the focus, the keys after it follow
// to the new widget.
void TypeKeys(const char* typed) {
    for (const Key& k : Keys(typed)) {
        // Plain characters go through the char overload, so the widget receives the text as typed;
        // Ctrl combinations go through the key overload with no text.
        if (k.ascii)
            QTest::keyClick(Focus(), k.ascii, k.modifiers);
        else
            QTest::keyClick(Focus(), k.key, k.modifiers);
    }
}

// Clicks the box, selects all it holds with Ctrl+A and types over it.
void ClickAndTypeOver(QWidget* box, const char* typed) {
    // The click must leave the keyboard focus in the box; the tests check this with
    // QApplication::focusWidget afterwards.
    Click(box);
    // Selecting everything first makes the typed text replace the old contents instead of being
    // inserted into them.
    QTest::keyClick(Focus(), Qt::Key_A, Qt::ControlModifier);
    TypeKeys(typed);
}

// Reads a control's "text" field from the state dump; a missing control gives an empty string.
QString Shown(const QJsonObject& dump, const char* name) {
    return dump[QLatin1String(name)].toObject()[QStringLiteral("text")].toString();
}

// WCAG contrast ratio of two colours.
double Contrast(const QColor& a, const QColor& b) {
    // Each sRGB channel is linearised (a plain division below 0.03928, a gamma curve above it) and
    // then weighted by the eye's sensitivity to red, green and blue.
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The ratio runs from 1 for equal colours to 21 for black on white: (1 + 0.05) / (0 + 0.05) =
    // 21. The tests ask for at least 4.5.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The average colour of an image's rectangle.
QColor Average(const QImage& image, const QRect& r) {
    // The rectangle's bounds are inclusive and must lie inside the image; callers intersect it
    // with the image's rect first.
    double red = 0, green = 0, blue = 0;
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.redF();
            green += c.greenF();
            blue += c.blueF();
            ++n;
        }
    }
    // An unweighted mean of each channel, which is enough to stand for the background behind a
    // label.
    return QColor::fromRgbF(static_cast<float>(red / n), static_cast<float>(green / n), static_cast<float>(blue / n));
}

// Stands in for a dark desktop theme; roles not set here keep their default values.
QPalette DarkPalette() {
    QPalette p;
    const QColor window(42, 42, 46), text(238, 238, 236), base(30, 30, 32);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(53, 132, 228));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

}  // namespace

// Each test gets a freshly started, shown and active window over a temporary settings store, so
// input reaches widgets the way a person's would. init writes the same saved choices before every
// test, which keeps results such as the 188 days of the sample game stable. Keys go to the focused
// widget and clicks go to real controls, so tab order, access keys, input filters and the status
// bar are exercised together. cleanup drops the window so that no state carries over into the next
// test.
class PersonUseTest : public QObject {
    Q_OBJECT

private:
    TempHome home_;
    // Empty until Start runs; W() dereferences it and so must not be called before Start.
    std::unique_ptr<StartedWindow> w_;
    ui::frmMain& W() { return **w_; }

    void Start(const QString& folder = SampleGame()) {
        w_ = StartWindow(folder);
        QVERIFY(w_);
        // Shown and activated before any input, otherwise clicks and key presses would not reach a
        // widget with the keyboard focus.
        W().show();
        QVERIFY(QTest::qWaitForWindowActive(&W()));
    }

private slots:
    void init() {
        // Clears the store before writing the saved year, team, category and technology, so
        // earlier tests cannot leak choices into this one.
        home_.ResetStore();
        home_.PrepareStore(
            {{Saved::Year, "1938"}, {Saved::TechTeam, "101"}, {Saved::Category, "4"}, {Saved::Tech, "5030"}});
    }
    // The window is destroyed after each test, so every Start begins from the store init prepared.
    void cleanup() { w_.reset(); }

    void yearBoxTakesDigitsAsTyped() {
        Start();
        QComboBox* year = Control<QComboBox>(W(), "cmbYear");
        const struct {
            const char* typed;
            const char* shown;
        } cases[] = {
            {"19x39", "1939"},    {"1940abc", "1940"}, {"1939.5", "19395"},  {"-1941", "1941"},
            {"19!.4!-2", "1942"}, {"1 9 3 7", "1937"}, {"!1!9!3!8", "1938"},
        };
        for (const auto& c : cases) {
            ClickAndTypeOver(year, c.typed);
            QCOMPARE(QApplication::focusWidget(), year);  // the keys reached the combo box itself
            QCOMPARE(year->currentText(), QLatin1String(c.shown));
        }
        // The year typed is the one the result is computed for.
        ClickAndTypeOver(year, "1938");
        // The year entered through the keyboard is the one the result uses: 188 days for 1938 in
        // the sample game.
        QCOMPARE(W().LastResultDays(), 188);
        // Backspace deletes as usual.
        QTest::keyClick(Focus(), Qt::Key_Backspace);
        // The filter leaves editing keys alone: 1938 loses its last digit and becomes 193.
        QCOMPARE(year->currentText(), QStringLiteral("193"));
    }

    void modifierBoxesFilterWhatIsTyped() {
        Start();
        const struct {
            QLineEdit* box;
            const char* typed;
            const char* shown;
        } cases[] = {
            {Control<QLineEdit>(W(), "txtRocketSite"), "2.5", "25"},
            {Control<QLineEdit>(W(), "txtRocketSite"), "2!.5", "25"},
            {Control<QLineEdit>(W(), "txtRocketSite"), "-3a", "3"},
            {Control<QLineEdit>(W(), "txtNuclearReactor"), "1!-2!,3", "123"},
            {Control<QLineEdit>(W(), "txtBlueprintBonus"), "1.2.3", "1.23"},
            {Control<QLineEdit>(W(), "txtBlueprintBonus"), "1!.5!.0", "1.50"},
            {Control<QLineEdit>(W(), "txtDifficultyAdjustment"), "-0.1-", "-0.1"},
            {Control<QLineEdit>(W(), "txtDifficultyAdjustment"), "!-0,2", "-02"},
            {Control<QLineEdit>(W(), "txtEarlyResearchPenalty"), "0.00x15", "0.0015"},
            {Control<QLineEdit>(W(), "txtResearchModifier"), "1,2 5", "125"},
            {Control<QLineEdit>(W(), "txtResearchModifier"), "!1.!x1", "1.1"},
        };
        for (const auto& c : cases) {
            ClickAndTypeOver(c.box, c.typed);
            QCOMPARE(QApplication::focusWidget(), c.box);
            // The message names the box, the keys typed and the text that came out.
            QVERIFY2(
                c.box->text() == QLatin1String(c.shown),
                qPrintable(
                    QStringLiteral("%1: %2 gave %3").arg(c.box->objectName(), QLatin1String(c.typed), c.box->text())));
        }
    }

    void shortcutsStillWorkInFilteredBoxes() {
        Start();
        QComboBox* year = Control<QComboBox>(W(), "cmbYear");
        QLineEdit* rocket = Control<QLineEdit>(W(), "txtRocketSite");
        // Ctrl combinations are not filtered: Ctrl+A and Ctrl+C copy 1941 from the year box.
        ClickAndTypeOver(year, "1941");
        QTest::keyClick(Focus(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Focus(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1941"));
        ClickAndTypeOver(rocket, "7");
        QTest::keyClick(Focus(), Qt::Key_V, Qt::ControlModifier);
        // The paste is accepted because it holds only digits, and it is appended after the typed
        // 7.
        QCOMPARE(rocket->text(), QStringLiteral("71941"));
        QTest::keyClick(Focus(), Qt::Key_Z, Qt::ControlModifier);
        // Undo removes the whole paste in one step, back to 7.
        QCOMPARE(rocket->text(), QStringLiteral("7"));
    }

    void inputMethodTextIsFilteredToo() {
        Start();
        QComboBox* year = Control<QComboBox>(W(), "cmbYear");
        ClickAndTypeOver(year, "19");
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("4x.0"));
        // Text committed by an input method passes the same filter: "4x.0" after "19" gives 1940.
        QApplication::sendEvent(Focus(), &commit);
        QCOMPARE(year->currentText(), QStringLiteral("1940"));
        QLineEdit* bonus = Control<QLineEdit>(W(), "txtBlueprintBonus");
        ClickAndTypeOver(bonus, "1.");
        QInputMethodEvent second;
        second.setCommitString(QStringLiteral("5.-5"));
        QApplication::sendEvent(Focus(), &second);
        // After "1." the second point and the minus sign in "5.-5" are dropped, giving 1.55.
        QCOMPARE(bonus->text(), QStringLiteral("1.55"));
    }

    void chooserOpenedTwiceKeepsItsEntry() {
        home_.PrepareStore({{Saved::LoadMostRecentSavegame, "0"}});
        QTemporaryDir root;
        // A copy of the sample game, so the saved game written below does not change the shared
        // sample folder.
        const QString game = root.filePath(QStringLiteral("game"));
        QVERIFY(CopyFolder(SampleGame(), game));
        Start(game);
        auto* d = W().startDatePanel();
        ui::ScenarioComboBox* chooser = Control<ui::ScenarioComboBox>(W(), "cmbScenarioStart");

        Click(chooser);  // opens the list: filled now
        QTRY_VERIFY(chooser->view()->isVisible());
        const int filled = chooser->count();
        QVERIFY(filled > 1);
        QTest::keyClick(Focus(), Qt::Key_Down);
        // Down then Return chooses index 1, which the test expects to be a scenario dated 1938.
        QTest::keyClick(Focus(), Qt::Key_Return);  // the second entry: a scenario of 1938
        QTRY_VERIFY(!chooser->view()->isVisible());
        QCOMPARE(chooser->currentIndex(), 1);
        const QString chosen = chooser->currentText();
        // Choosing an entry copies its date into the start date fields.
        QCOMPARE(d->YearText(), QStringLiteral("1938"));
        QCOMPARE(QApplication::focusWidget(), chooser);

        // A saved game appears; the day is changed by hand.
        QVERIFY(WriteFile(game + QStringLiteral("/scenarios/save games/Late.eug"),
                          CrLf({"# saved", "startdate = { year = 1944 }"})));
        // A change made by hand, so the checks below can show whether the chooser copies its date
        // in again.
        Control<QComboBox>(W(), "cmbDay")->setCurrentIndex(9);
        // Opening the list again without the focus leaving: not filled again,
        // the entry stays shown.
        Click(chooser);
        QTRY_VERIFY(chooser->view()->isVisible());
        // While the focus stays, the list is not filled again, so the new saved game is not yet in
        // it.
        QCOMPARE(chooser->count(), filled);
        QCOMPARE(chooser->currentText(), chosen);
        QTest::keyClick(Focus(), Qt::Key_Escape);
        QTRY_VERIFY(!chooser->view()->isVisible());
        QCOMPARE(chooser->currentText(), chosen);
        QCOMPARE(Control<QComboBox>(W(), "cmbDay")->currentIndex(), 9);

        // The focus leaves and comes back: the next opening fills the list,
        // and the chosen entry is still shown, without its date copied again.
        Click(Control<QComboBox>(W(), "cmbHour"));
        QTest::keyClick(Focus(), Qt::Key_Escape);
        Click(chooser);
        QTRY_VERIFY(chooser->view()->isVisible());
        // Filled again on this opening: exactly one more entry, the Late.eug saved game written
        // above.
        QCOMPARE(chooser->count(), filled + 1);
        QCOMPARE(chooser->currentText(), chosen);
        QTest::keyClick(Focus(), Qt::Key_Escape);
        QTRY_VERIFY(!chooser->view()->isVisible());
        QCOMPARE(chooser->currentText(), chosen);
        // The hand-set day survives both reopenings, so the chosen entry's date was not copied
        // again.
        QCOMPARE(Control<QComboBox>(W(), "cmbDay")->currentIndex(), 9);
        QCOMPARE(d->YearText(), QStringLiteral("1938"));
    }

    void listsKeepTheirSelection() {
        Start();
        QListWidget* teams = Control<QListWidget>(W(), "lstTechTeams");
        SelectTeam(W(), QStringLiteral("Brandt & Söhne"));
        const int row = teams->currentRow();
        const QString result = Control<QLabel>(W(), "lblResearchFinished")->text();

        // Empty space below the entries.
        Click(teams, QPoint(teams->width() / 2, teams->height() - 10));
        QCOMPARE(teams->currentRow(), row);
        QCOMPARE(teams->selectedItems().size(), 1);
        QVERIFY(teams->item(row)->isSelected());
        // Ctrl+click on the selected entry.
        const QPoint entry = teams->viewport()->mapTo(teams, teams->visualItemRect(teams->item(row)).center());
        Click(teams, entry, Qt::ControlModifier);
        QVERIFY(teams->item(row)->isSelected());
        // Ctrl+Space, the keyboard's way to deselect.
        QTest::keyClick(Focus(), Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(teams->item(row)->isSelected());
        // The result did not change, so none of the clicks or keys ever left the list without a
        // selection.
        QCOMPARE(Control<QLabel>(W(), "lblResearchFinished")->text(), result);

        // The search still acts on the team shown.
        Click(Control<QPushButton>(W(), "cmdFastestTechTeam"));
        QCOMPARE(teams->selectedItems().size(), 1);
        // After the search exactly one team is selected, and it is the current one, the same team
        // that the caption names.
        QCOMPARE(teams->selectedItems().first(), teams->currentItem());
        QCOMPARE(Control<QLabel>(W(), "lblTechTeam")->text(), teams->currentItem()->text());

        // The technology list and the tree likewise.
        QListWidget* techs = Control<QListWidget>(W(), "lstTechs");
        Click(techs, QPoint(techs->width() / 2, techs->height() - 10));
        QCOMPARE(techs->selectedItems().size(), 1);
        Control<QCheckBox>(W(), "chkTreeList")->setChecked(true);
        QTreeWidget* tree = Control<QTreeWidget>(W(), "tvwTechs");
        Click(tree, QPoint(tree->width() / 2, tree->height() - 10));
        QCOMPARE(tree->selectedItems().size(), 1);
        QCOMPARE(tree->selectedItems().first(), tree->currentItem());
    }

    void folderSwitchBetweenLanguages() {
        QTemporaryDir root;
        const QString german = root.filePath(QStringLiteral("Valdmark 2 deutsch"));
        QVERIFY(CopyFolder(SampleGame(), german));
        // The value 1 on the language line of settings.cfg is what makes this copy open with the
        // German captions checked below.
        QVERIFY(WriteFile(german + QStringLiteral("/settings.cfg"), CrLf({"# language", "1", "1024", "768"})));
        Start();
        SelectTeam(W(), QStringLiteral("Brandt & Söhne"));
        W().viewMenu()->actions().first()->trigger();  // Compare Teams open meanwhile
        auto captions = [this] {
            const QJsonObject dump = ui::DumpWindowState(W());
            return QStringList{Shown(dump, "lblCountry"), Shown(dump, "lblCategory"), Shown(dump, "lblTechs")};
        };
        QCOMPARE(captions(), (QStringList{"Country:", "Category:", "Techs:"}));

        QVERIFY(W().menuCommands()->OpenGameFolder(german));
        QCOMPARE(captions(), (QStringList{"Land:", "Kategorie:", "Technologien:"}));
        QCOMPARE(Control<QComboBox>(W(), "cmbMonth")->itemText(0), QStringLiteral("Januar"));
        // The selected team is found again by name after the switch, as is the team caption.
        QCOMPARE(Control<QListWidget>(W(), "lstTechTeams")->currentItem()->text(), QStringLiteral("Brandt & Söhne"));
        QCOMPARE(Control<QLabel>(W(), "lblTechTeam")->text(), QStringLiteral("Brandt & Söhne"));

        QVERIFY(W().menuCommands()->OpenGameFolder(SampleGame()));
        QCOMPARE(captions(), (QStringList{"Country:", "Category:", "Techs:"}));
        QCOMPARE(Control<QListWidget>(W(), "lstTechTeams")->currentItem()->text(), QStringLiteral("Brandt & Söhne"));
        // A result is computed again after switching back.
        QVERIFY(W().LastResultDays() > 0);
        // The access keys are given again, not doubled.
        QCOMPARE(Control<QLabel>(W(), "lblCountry")->text().count(QLatin1Char('&')), 1);
    }

    void darkPaletteKeepsTextReadable() {
        const QPalette before = QApplication::palette();
        QApplication::setPalette(DarkPalette());
        Start();
        const QImage picture = Control<QLabel>(W(), "imgTechTeamBackground")->grab().toImage();
        for (QLabel* label : {Control<QLabel>(W(), "lblTechTeam"), Control<QLabel>(W(), "lblTechTeamSkill")}) {
            QVERIFY(!label->text().isEmpty());
            // Moves the label's rectangle into the background image's coordinates; this assumes
            // the label and the image share a parent.
            const QRect under = label->geometry().translated(-Control<QLabel>(W(), "imgTechTeamBackground")->pos());
            const QColor ground = Average(picture, under.intersected(picture.rect()));
            const double contrast = Contrast(label->palette().color(QPalette::WindowText), ground);
            // 4.5 is the WCAG level for normal text.
            QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(label->objectName()).arg(contrast)));
        }
        // Everything else follows the desktop: the captions on the window's
        // own background, and the red of a table on its dark base.
        const QColor window = W().palette().color(QPalette::Window);
        QVERIFY(Contrast(Control<QLabel>(W(), "lblYear")->palette().color(QPalette::WindowText), window) >= 4.5);
        // The warning colour is checked on a dark base and on white, so it must adapt to whichever
        // background it is given.
        QVERIFY(Contrast(ui::WarningTextColour(QColor(30, 30, 32)), QColor(30, 30, 32)) >= 4.5);
        QVERIFY(Contrast(ui::WarningTextColour(Qt::white), Qt::white) >= 4.5);
        // The window is dropped before the palette is restored, so the restore does not repaint
        // it.
        w_.reset();
        QApplication::setPalette(before);
    }

    // The window opens at its smallest size, which the window manager is
    // told; it can be enlarged and maximised, never made smaller.
    void windowOpensAtItsSmallestSize() {
        Start();
        const QSize size = W().size();
        // The minimum size equals the opening size, on the widget and on its native window, which
        // is how the window manager learns it.
        QCOMPARE(W().minimumSize(), size);
        QCOMPARE(W().windowHandle()->minimumSize(), size);
        QVERIFY(W().windowFlags() & Qt::WindowMaximizeButtonHint);
        // The same 837 by 679 client area that the state dump reports below.
        QCOMPARE(W().clientArea()->size(), QSize(837, 679));
        W().resize(1200, 900);
        QTRY_COMPARE(W().size(), QSize(1200, 900));
        QCOMPARE(W().clientArea()->width(), 1200);
        // The client area lies between the menu bar and the status bar.
        QCOMPARE(W().clientArea()->y(), W().menuBar()->geometry().bottom() + 1);
        QCOMPARE(W().statusBar()->y(), W().clientArea()->geometry().bottom() + 1);
        W().resize(600, 400);
        // Asking for 600 by 400 snaps back to the minimum instead of shrinking the window.
        QTRY_COMPARE(W().size(), size);

        // The extra windows grow with their tables.
        W().viewMenu()->actions().first()->trigger();
        auto* compare = W().findChild<ui::CompareWindow*>();
        QVERIFY(compare);
        compare->resize(640, 420);
        // The short waits let the layout follow each resize before the widths are measured.
        QTest::qWait(20);
        const int teamsWidth = compare->tblTeams->width();
        compare->resize(1000, 700);
        QTest::qWait(20);
        // Of the 360 extra pixels of width, more than 300 must go to the table.
        QVERIFY(compare->tblTeams->width() > teamsWidth + 300);
        ui::PlanWindow* plan = W().menuCommands()->planWindow();
        plan->show();
        plan->resize(640, 300);
        QTest::qWait(20);
        const QSize planTable = plan->tblPlan->size();
        plan->resize(1000, 600);
        QTest::qWait(20);
        QVERIFY(plan->tblPlan->width() > planTable.width() + 300);
        QVERIFY(plan->tblPlan->height() > planTable.height() + 200);
    }

    void keyboardAlone() {
        Start();
        const QStringList order = {"cmbHour",
                                   "cmbDay",
                                   "cmbMonth",
                                   "cmbYear",
                                   "chkTechTeamDate",
                                   "cmbScenarioStart",
                                   "chkLoadRecent",
                                   "cmdMatchFinish",
                                   "cmdFastestTechTeam",
                                   "cmdSecondFastestTechTeam",
                                   "cmdThirdFastestTechTeam",
                                   "cmbCountry",
                                   "cmbCategory",
                                   "lstTechTeams",
                                   "lstTechs",
                                   "chkTreeList",
                                   "chkBlueprint",
                                   "txtBlueprintBonus",
                                   "txtDifficultyAdjustment",
                                   "cmbDifficulty",
                                   "txtEarlyResearchPenalty",
                                   "txtRocketSite",
                                   "txtNuclearReactor",
                                   "txtResearchModifier",
                                   "lstTechResearchMod"};
        Click(Control<QComboBox>(W(), "cmbHour"));
        QTest::keyClick(Focus(), Qt::Key_Escape);  // a click opens the hour list
        // The hour list starts the walk; with one Tab fewer than there are names, visited ends up
        // the same length as order.
        QStringList visited{Focus()->objectName()};
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(Focus(), Qt::Key_Tab);
            visited << Focus()->objectName();
        }
        QCOMPARE(visited, order);

        // Access keys move to their controls; the captions stay as shown.
        const struct {
            Qt::Key key;
            const char* target;
        } keys[] = {{Qt::Key_Y, "cmbYear"},          {Qt::Key_C, "cmbCountry"},         {Qt::Key_A, "lstTechTeams"},
                    {Qt::Key_T, "lstTechs"},         {Qt::Key_R, "cmbCategory"},        {Qt::Key_K, "txtRocketSite"},
                    {Qt::Key_G, "cmbScenarioStart"}, {Qt::Key_I, "txtResearchModifier"}};
        for (const auto& k : keys) {
            // Alt+letter must land on the target control itself, not on its caption.
            QTest::keyClick(Focus(), k.key, Qt::AltModifier);
            QCOMPARE(Focus()->objectName(), QLatin1String(k.target));
        }
        // In tree mode the technologies' key moves to the tree.
        Control<QCheckBox>(W(), "chkTreeList")->setChecked(true);
        QTest::keyClick(Focus(), Qt::Key_T, Qt::AltModifier);
        QCOMPARE(Focus()->objectName(), QStringLiteral("tvwTechs"));
        // A key of a check box toggles it; of a button, presses it.
        const bool filtered = Control<QCheckBox>(W(), "chkTechTeamDate")->isChecked();
        // Alt+V toggles the date filter check box; QTRY waits in case the toggle is handled later.
        QTest::keyClick(Focus(), Qt::Key_V, Qt::AltModifier);
        QTRY_COMPARE(Control<QCheckBox>(W(), "chkTechTeamDate")->isChecked(), !filtered);

        // Every access key of the window is used once, and never by a menu.
        QMap<QChar, QString> owners;
        // Menu letters are recorded first, so a control that reuses one of them fails the
        // uniqueness check below.
        for (QAction* menu : W().menuBar()->actions()) {
            owners.insert(QChar(static_cast<int>(QKeySequence::mnemonic(menu->text())[0].key())), menu->text());
        }
        const QJsonObject dump = ui::DumpWindowState(W());
        for (auto it = W().controls().cbegin(); it != W().controls().cend(); ++it) {
            QString caption;
            // Buttons carry their own caption; a label counts only when it has a buddy for its key
            // to move to.
            if (auto* b = qobject_cast<QAbstractButton*>(it.value()))
                caption = b->text();
            else if (auto* l = qobject_cast<QLabel*>(it.value()); l && l->buddy())
                caption = l->text();
            if (caption.isEmpty()) continue;
            // The dump shows the caption as displayed.
            QCOMPARE(dump[it.key()].toObject()[QStringLiteral("text")].toString(), ui::DisplayedCaption(caption));
            // The dump shows no "&" unless the caption escapes a literal one as "&&".
            QVERIFY(!dump[it.key()].toObject()[QStringLiteral("text")].toString().contains(QLatin1Char('&')) ||
                    caption.contains(QStringLiteral("&&")));
            const QKeySequence key = QKeySequence::mnemonic(caption);
            if (key.isEmpty()) continue;
            const QChar letter(static_cast<int>(key[0].key()));
            // The message names both owners of a letter used twice.
            QVERIFY2(!owners.contains(letter), qPrintable(it.key() + QStringLiteral(" and ") + owners.value(letter)));
            owners.insert(letter, it.key());
        }
        // At least 20 distinct letters across the menus and the controls.
        QVERIFY(owners.size() >= 20);
        // A team name keeps its "&" in the dump.
        SelectTeam(W(), QStringLiteral("Brandt & Söhne"));
        // A team name is data, not a caption, so its "&" is kept in the dump.
        QCOMPARE(Shown(ui::DumpWindowState(W()), "lblTechTeam"), QStringLiteral("Brandt & Söhne"));
    }

    void listsShowTheFocus() {
        Start();
        QListWidget* teams = Control<QListWidget>(W(), "lstTechTeams");
        auto selectionColour = [teams] {
            const QRect row = teams->visualItemRect(teams->currentItem());
            // The sample is taken 4 pixels from the row's right end.
            return teams->viewport()->grab().toImage().pixelColor(row.right() - 4, row.center().y());
        };
        QTest::keyClick(Focus(), Qt::Key_A, Qt::AltModifier);
        QCOMPARE(Focus(), teams);
        const QColor focused = selectionColour();
        const QColor highlight = teams->palette().color(QPalette::Highlight);
        // Focused, the selection must be within 12 of the palette's highlight, summed over the
        // three channel differences.
        QVERIFY(std::abs(focused.red() - highlight.red()) + std::abs(focused.green() - highlight.green()) +
                    std::abs(focused.blue() - highlight.blue()) <
                12);
        QTest::keyClick(Focus(), Qt::Key_Tab);
        QVERIFY(Focus() != teams);
        const QColor quiet = selectionColour();
        QVERIFY(quiet != focused);
        // Without the focus the row gets a quieter shade, still unlike the base, so the selection
        // stays visible.
        QVERIFY(quiet != teams->palette().color(QPalette::Base));  // still marked
        // The entry's text stays readable on the quieter shade.
        QVERIFY(Contrast(teams->palette().color(QPalette::Text), quiet) >= 4.5);
    }

    void statusBarSaysWhatWasDone() {
        Start();
        // Nothing is shown in the status bar before the first action.
        QCOMPARE(W().StatusText(), QString());
        // The fastest team is the one already selected: said in the status bar.
        SelectTeam(W(), QStringLiteral("Kessler Geschützbau"));
        // The first click selects the fastest team, which may be another one; its name is read,
        // and the second click then finds it already selected.
        Click(Control<QPushButton>(W(), "cmdFastestTechTeam"));
        const QString kessler = Control<QListWidget>(W(), "lstTechTeams")->currentItem()->text();
        Click(Control<QPushButton>(W(), "cmdFastestTechTeam"));
        QCOMPARE(W().StatusText(), QStringLiteral("%1 is already selected: the fastest tech team (%2 days).")
                                       .arg(kessler)
                                       .arg(W().LastResultDays()));

        // Add to Plan: what was added, and where the start date went.
        SelectTeam(W(), QStringLiteral("Kessler Geschützbau"));
        // Kessler for 1938 takes 188 days, so the plan ends and the start date moves to the day
        // the status text names.
        QCOMPARE(W().LastResultDays(), 188);
        W().menuCommands()->actAddToPlan->trigger();
        QCOMPARE(W().StatusText(), QStringLiteral("Added Field Gun by Kessler Geschützbau to the plan. The start date "
                                                  "moved to July 9, 1938, where the plan ends."));
        QCOMPARE(Control<QComboBox>(W(), "cmbMonth")->currentText(), QStringLiteral("July"));

        // Copy as Text.
        ui::PlanWindow* plan = W().menuCommands()->planWindow();
        plan->show();
        QTest::mouseClick(plan->cmdCopy, Qt::LeftButton);
        // The copied text equals the plan's PlainText, and the status counts one step.
        QCOMPARE(W().StatusText(), QStringLiteral("Copied the research plan as text (1 step)."));
        QCOMPARE(QGuiApplication::clipboard()->text(), plan->PlainText());

        // The dump reports it, with where the client area lies.
        const QJsonObject win = ui::DumpWindowState(W())[QStringLiteral("frmMain")].toObject();
        QCOMPARE(win[QStringLiteral("statusText")].toString(), W().StatusText());
        QCOMPARE(win[QStringLiteral("width")].toInt(), 837);
        QCOMPARE(win[QStringLiteral("height")].toInt(), 679);
        QCOMPARE(win[QStringLiteral("clientX")].toInt(), 0);
        // The client area starts right below the menu bar, at the same size as the window's fixed
        // 837 by 679.
        QCOMPARE(win[QStringLiteral("clientY")].toInt(), W().menuBar()->height());
        QCOMPARE(win[QStringLiteral("windowWidth")].toInt(), W().width());
        // The window's height is the menu bar plus the client area plus the status bar.
        QCOMPARE(win[QStringLiteral("windowHeight")].toInt(),
                 W().menuBar()->height() + 679 + W().statusBar()->height());
    }
};

QTEST_MAIN(PersonUseTest)
#include "test_person_use.moc"
