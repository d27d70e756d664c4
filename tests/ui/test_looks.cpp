// Looks at any scale and in any palette: the lists' borders whole at the
// scale factors 1, 1.5 and 2 (the program's own picture of its window), check
// boxes that stand out from a dark palette under Fusion, the Plan window's
// long button with room around its caption, and the schedule chart's picture
// carrying its title.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtTest>

#include "support/program_runner.h"
#include "support/window_fixture.h"
#include "ui/menu_commands.h"
#include "ui/plan_window.h"
#include "ui/schedule_chart.h"
#include "ui/schedule_window.h"
#include "ui/visible_check_boxes.h"

using namespace vra;
using namespace vra::test;

namespace {

// HSL lightness from 0 to 255; the three tests that read pixels compare against it.
int Lightness(QRgb c) { return QColor(c).lightness(); }

}  // namespace

class LooksTest : public QObject {
    Q_OBJECT

private slots:
    // The bottom and right border lines of each list are drawn: a dark line
    // between the list's white inside and the window's grey outside.
    void listBordersAreWholeAtEveryScale_data() {
        QTest::addColumn<QString>("scale");
        QTest::newRow("1") << QStringLiteral("1");
        QTest::newRow("1.5") << QStringLiteral("1.5");
        QTest::newRow("2") << QStringLiteral("2");
    }
    void listBordersAreWholeAtEveryScale() {
        QFETCH(QString, scale);
        TempHome home;
        const QString picture = home.filePath(QStringLiteral("window.png"));
        const QString dump = home.filePath(QStringLiteral("window.json"));
        testing::ProcessOptions options;
        // The scale factor is passed to the started program through its environment, so the
        // picture it saves is in device pixels.
        options.set = {{"QT_SCALE_FACTOR", scale.toStdString()}, {"QT_QPA_PLATFORM", "offscreen"}};
        const testing::ProgramRun run =
            testing::RunProgram(QStringLiteral(VRA_APP),
                                {QStringLiteral("--game-folder"), SampleGame(), QStringLiteral("--screenshot"), picture,
                                 QStringLiteral("--dump-state"), dump},
                                options);
        QVERIFY(run.finished && run.exitCode == 0);
        const QImage image(picture);
        QVERIFY(!image.isNull());
        QFile file(dump);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject state = QJsonDocument::fromJson(file.readAll()).object();
        // The dumped geometry is in logical pixels, so each coordinate is multiplied by the scale
        // before a pixel is read from the picture.
        const double ratio = scale.toDouble();
        // The lists' y values are counted from the client area, so clientY is added to place them
        // within the picture.
        const int clientY = state[QStringLiteral("frmMain")].toObject()[QStringLiteral("clientY")].toInt();
        for (const char* name : {"lstTechTeams", "lstTechs"}) {
            const QJsonObject list = state[QLatin1String(name)].toObject();
            const int x = list[QStringLiteral("x")].toInt();
            const int y = list[QStringLiteral("y")].toInt() + clientY;
            const int w = list[QStringLiteral("width")].toInt();
            const int h = list[QStringLiteral("height")].toInt();
            // Down the middle of the list, from inside it to below it: the
            // darkest pixel near its bottom edge is a border line.
            const int column = static_cast<int>((x + w / 2) * ratio);
            // The scan runs from 3 logical pixels inside the bottom edge to 1 below it. At scale 2
            // with y+h = 300, that covers device rows 594 to 601. Any pixel darker than 210 there
            // counts as the border line.
            int darkest = 255;
            for (int row = static_cast<int>((y + h - 3) * ratio); row < static_cast<int>((y + h + 1) * ratio); ++row)
                darkest = std::min(darkest, Lightness(image.pixel(column, row)));
            QVERIFY2(darkest < 210, qPrintable(QStringLiteral("%1: no bottom border (%2)").arg(name).arg(darkest)));
            // The right edge is checked the same way, across columns, on the row through the
            // list's middle.
            const int line = static_cast<int>((y + h / 2) * ratio);
            darkest = 255;
            for (int col = static_cast<int>((x + w - 3) * ratio); col < static_cast<int>((x + w + 1) * ratio); ++col)
                darkest = std::min(darkest, Lightness(image.pixel(col, line)));
            QVERIFY2(darkest < 210, qPrintable(QStringLiteral("%1: no right border (%2)").arg(name).arg(darkest)));
        }
    }

    // An unchecked box in a dark palette under Fusion differs clearly from
    // the window around it.
    void checkBoxesStandOutInADarkPalette() {
        // Fusion is set for the whole application before the window is built. The test never
        // resets it; only the palette is restored at the end.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(53, 53, 53));
        dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
        dark.setColor(QPalette::Base, QColor(42, 42, 42));
        dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
        dark.setColor(QPalette::Text, QColor(220, 220, 220));
        dark.setColor(QPalette::Button, QColor(53, 53, 53));
        dark.setColor(QPalette::ButtonText, QColor(220, 220, 220));
        QApplication::setPalette(dark);
        // The step under test: once it is applied, an unchecked indicator must stand clearly apart
        // from the dark window.
        ui::UseVisibleCheckBoxes();
        TempHome home;
        // savesOnClose is false, so closing the window leaves the temporary store as it was.
        auto w = StartWindow(SampleGame(), {.savesOnClose = false});
        QVERIFY(w);
        auto* box = Control<QCheckBox>(**w, QStringLiteral("chkBlueprint"));
        QVERIFY(!box->isChecked());
        const QImage image = box->grab().toImage();
        QStyleOptionButton option;
        option.initFrom(box);
        // The indicator's rectangle is in logical pixels, while the grab is in device pixels,
        // hence the scaling by devicePixelRatio below.
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        // A grey of 53,53,53 has lightness 53. The check below therefore needs some indicator
        // pixel with lightness of at least 134.
        const int window = QColor(53, 53, 53).lightness();
        int most = 0;
        const qreal r = image.devicePixelRatio();
        for (int y = indicator.top(); y <= indicator.bottom(); ++y)
            for (int x = indicator.left(); x <= indicator.right(); ++x)
                most = std::max(most, std::abs(Lightness(image.pixel(int(x * r), int(y * r))) - window));
        QVERIFY2(most > 80, qPrintable(QString::number(most)));
        QApplication::setPalette(QPalette());
    }

    void longButtonsHaveRoom() {
        TempHome home;
        auto w = StartWindow(SampleGame(), {.savesOnClose = false});
        ui::PlanWindow* plan = (*w)->menuCommands()->planWindow();
        plan->show();
        QVERIFY(QTest::qWaitForWindowExposed(plan));
        QPushButton* b = plan->cmdRecompute;
        // The "&" of an access key is not drawn, so it is removed before the caption is measured.
        // For example, a caption of 120 pixels with an average character of 7 needs a button at
        // least 148 pixels wide.
        const int text = b->fontMetrics().horizontalAdvance(b->text().remove(QLatin1Char('&')));
        QVERIFY2(b->width() >= text + 4 * b->fontMetrics().averageCharWidth(),
                 qPrintable(QStringLiteral("%1 for %2").arg(b->width()).arg(text)));
    }

    void chartPictureCarriesItsTitle() {
        TempHome home;
        // These stored choices make the schedule window open for Germany from 1938 with the goals
        // it is given, so its title begins as checked below.
        home.PrepareStore(QMap<QString, QString>{{NameOf(Saved::Country), QStringLiteral("GER")},
                                                 {NameOf(Saved::Year), QStringLiteral("1938")},
                                                 {NameOf(Saved::TechTeamDate), QStringLiteral("0")},
                                                 {QStringLiteral("ScheduleGoals"), QStringLiteral("5030")}});
        auto w = StartWindow(SampleGame(), {.savesOnClose = false});
        ui::ScheduleWindow* schedule = ui::FindScheduleWindow(**w);
        // The answer is computed while the window waits; it must have a finish date for the title
        // to name one.
        QVERIFY(schedule && schedule->WaitUntilIdle());
        QVERIFY(schedule->answer().finish.has_value());
        const QString title = schedule->ChartTitle();
        QVERIFY2(title.startsWith(QStringLiteral("Germany, from January 1, 1938: all goals researched on ")),
                 qPrintable(title));
        // The title ends in "optimal" or else carries a percentage.
        QVERIFY2(title.endsWith(QStringLiteral("optimal")) || title.contains(QStringLiteral("%")), qPrintable(title));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chart.png"));
        QVERIFY(schedule->SaveChartPng(path));
        const QImage picture(path);
        // The chart rendered on its own, at least at its size hint; the saved picture must be
        // taller than it, and the extra band on top is the title line.
        const QImage plain = schedule->chart->Render(schedule->chart->size().expandedTo(schedule->chart->sizeHint()));
        QVERIFY(picture.height() > plain.height());
        // The title line holds text: pixels of the text colour above the chart.
        int dark = 0;
        // Counts dark pixels (lightness below 128) in the band above the chart. If the picture is
        // 620 rows high and the chart 600, rows 0 to 19 are scanned, and more than 20 dark pixels
        // there means text was drawn.
        for (int y = 0; y < picture.height() - plain.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) dark += Lightness(picture.pixel(x, y)) < 128 ? 1 : 0;
        QVERIFY(dark > 20);
    }
};

QTEST_MAIN(LooksTest)
#include "test_looks.moc"
