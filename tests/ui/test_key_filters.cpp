// The key filters of the number boxes: what typed keys leave in a box, on
// their own and on the window's boxes.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "support/window_fixture.h"
#include "support/window_test_case.h"
#include "ui/key_filters.h"
#include "ui/modifiers_panel.h"
#include "ui/start_date_panel.h"

using namespace vra;
using namespace vra::test;

namespace {

// Sets the starting text, puts the cursor at `cursor` (or at the end when it is negative) and
// types `keys` one at a time through whatever filter the box carries, returning what is left. For
// example, start "-5", cursor 0 and keys "-" leave "--5".
QString Typed(QLineEdit* box, const QString& start, const QString& keys, int cursor = -1) {
    box->setText(start);
    box->setCursorPosition(cursor < 0 ? static_cast<int>(start.size()) : cursor);
    QTest::keyClicks(box, keys);
    return box->text();
}

}  // namespace

class KeyFiltersTest : public WindowTestCase {
    Q_OBJECT

private slots:
    void keyFilterTable() {
        using ui::KeyFilterKind;
        struct Case {
            KeyFilterKind kind;
            const char* start;
            int cursor;
            const char* keys;
            const char* expect;
        };
        // Decimal keeps digits and the first "." and drops commas, letters and spaces. A "-" typed
        // after a digit is dropped, but a "-" typed at the very start is kept even when one is
        // already there. Digits keeps digits only, so both "." and "-" are dropped.
        const Case cases[] = {
            {KeyFilterKind::Decimal, "", -1, "1.2.3", "1.23"}, {KeyFilterKind::Decimal, "5", -1, "-", "5"},
            {KeyFilterKind::Decimal, "-5", 0, "-", "--5"},     {KeyFilterKind::Decimal, "", -1, "1,5", "15"},
            {KeyFilterKind::Decimal, "", -1, "a b", ""},       {KeyFilterKind::Digits, "", -1, "2.5", "25"},
            {KeyFilterKind::Digits, "", -1, "-3", "3"},
        };
        for (const Case& c : cases) {
            // A fresh box for each case, so no filter or text carries over from the case before.
            QLineEdit box;
            ui::InstallKeyFilter(&box, c.kind);
            QCOMPARE(Typed(&box, QLatin1String(c.start), QLatin1String(c.keys), c.cursor), QLatin1String(c.expect));
        }
        // Backspace deletes as usual.
        QLineEdit box;
        ui::InstallKeyFilter(&box, KeyFilterKind::Digits);
        box.setText(QStringLiteral("123"));
        box.setCursorPosition(3);
        // The filter must let editing keys through; only typed characters are checked.
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(box.text(), QStringLiteral("12"));
        // The window's boxes carry the filters.
        QCOMPARE(Typed(Control<QLineEdit>(W(), "txtRocketSite"), QString(), QStringLiteral("2.5")),
                 QStringLiteral("25"));
        QCOMPARE(Typed(Control<QLineEdit>(W(), "txtBlueprintBonus"), QString(), QStringLiteral("1.2.3")),
                 QStringLiteral("1.23"));
        // The year box: the keys reach the combo box, which has the focus.
        QComboBox* year = Control<QComboBox>(W(), "cmbYear");
        // The window must be shown and active before the click can give the combo box the focus
        // that keyClicks sends to.
        W().show();
        QVERIFY(QTest::qWaitForWindowActive(&W()));
        year->setEditText(QStringLiteral("193"));
        // The click lands near the right end of the edit field, so the cursor sits after "193".
        // The focus goes to the combo box, not to its line edit. Of "x9", the "x" is dropped and
        // "9" is appended, giving "1939".
        QTest::mouseClick(year->lineEdit(), Qt::LeftButton, {}, QPoint(year->lineEdit()->width() - 2, 5));
        QCOMPARE(QApplication::focusWidget(), year);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x9"));
        QCOMPARE(year->currentText(), QStringLiteral("1939"));
    }
};

QTEST_MAIN(KeyFiltersTest)
#include "test_key_filters.moc"
