// What the core returns as codes, in the window's words (ui/core_wording.h)
// and in the command-line tool's (formats/core_english.h): every code has
// words in both faces, the window's English is the tool's where both say the
// same thing, and a translation can order a date's parts its own way.
#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>
#include <string>
#include <vector>

#include "core/research_fixture.h"
#include "formats/core_english.h"
#include "gamedata/catalogue.h"
#include "research/calendar.h"
#include "research/plan.h"
#include "ui/core_wording.h"
#include "ui/game_text.h"

using vra::ui::CoreWording;
using vra::ui::FromGame;

namespace {

// German-like wording of the window's dated sentences: the day before the month.
class DayFirstTranslator : public QTranslator {
public:
    // isEmpty is overridden to return false so the translator counts as holding translations.
    // translate answers only the CoreWording context and returns an empty string for anything
    // else, which makes Qt fall back to the source text.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QByteArray(context) != "CoreWording") return {};
        const QByteArray s(source);
        // Swaps the placeholders so the day (%2) comes before the month (%1). With month "Juli",
        // day 9 and year 1938 this gives "9. Juli 1938".
        if (s == "%1 %2, %3") return QStringLiteral("%2. %1 %3");
        // Keeps %n, so the day count still fills in after the date's parts are reordered.
        if (s == "Finished on %1 %2, %3 (%n days)") return QStringLiteral("Abgeschlossen am %2. %1 %3 (%n Tage)");
        return {};
    }
};

// Builds one failure with a fixed country, tech id and a tech name holding a non-ASCII byte, so
// both faces' texts go through FromGame's conversion. Only kind and onlyAvailable vary between
// calls.
vra::ScheduleFailure Failure(vra::ScheduleFailureKind kind, bool onlyAvailable) {
    vra::ScheduleFailure f;
    f.kind = kind;
    f.countryTag = "GER";
    f.techId = 5010;
    f.techName = "Z\xfcnder";  // cp1252
    f.onlyAvailable = onlyAvailable;
    return f;
}

// Every failure the schedule can give, with and without the year rule and
// with each withdrawal.
std::vector<vra::ScheduleFailure> AllFailures() {
    // Each kind is added twice, onlyAvailable false then true, and then one Withdrawn failure per
    // withdrawal. The list therefore has 2 × kinds + withdrawals entries.
    std::vector<vra::ScheduleFailure> all;
    for (vra::ScheduleFailureKind kind : vra::kAllScheduleFailureKinds)
        for (bool onlyAvailable : {false, true}) all.push_back(Failure(kind, onlyAvailable));
    for (vra::Withdrawal why : vra::kAllWithdrawals) {
        vra::ScheduleFailure f = Failure(vra::ScheduleFailureKind::Withdrawn, false);
        f.withdrawal = why;
        all.push_back(f);
    }
    return all;
}

// Most kinds get only the "Field Gun" name. GoalRepeated and GoalUnknown also get an empty name,
// covering a goal that names nothing.
std::vector<vra::ScheduleNote> AllNotes() {
    std::vector<vra::ScheduleNote> all;
    for (vra::ScheduleNoteKind kind : vra::kAllScheduleNoteKinds) {
        for (const char* name : {"", "Field Gun"}) {
            if (kind != vra::ScheduleNoteKind::GoalRepeated && kind != vra::ScheduleNoteKind::GoalUnknown && !*name)
                continue;  // those name a technology of the game
            vra::ScheduleNote n;
            n.kind = kind;
            n.techId = 1010;
            n.techName = name;
            n.otherTechId = 1020;
            n.otherTechName = "Heavy Gun";
            all.push_back(n);
        }
    }
    return all;
}

// Crosses every problem kind with every file kind and four errno values. The path holds a newline,
// so the wording of the path, newline included, must match in both faces.
std::vector<vra::FileProblem> AllFileProblems() {
    std::vector<vra::FileProblem> all;
    for (vra::FileProblemKind kind : vra::kAllFileProblemKinds) {
        for (vra::FileKind fileKind : vra::kAllFileKinds) {
            for (int error : {EACCES, EIO, ELOOP, ENOSPC}) {
                vra::FileProblem p;
                p.path = "/game/db/tech/a\nb.txt";
                p.kind = kind;
                p.fileKind = fileKind;
                p.error = error;
                all.push_back(p);
            }
        }
    }
    return all;
}

// The fixed values show the formatting: siteBonus 1.5 prints as "1.5" and rate 5.123456 as
// "5.1235" in breakdownLines. Only name, days and finished vary.
vra::ComponentResult Component(const char* name, int days, bool finished) {
    vra::ComponentResult c;
    c.name = name;
    c.type = "artillery";
    c.difficulty = 4;
    c.points = 100;
    c.specialist = true;
    c.siteBonus = 1.5;
    c.rate = 5.123456;
    c.days = days;
    c.finished = finished;
    return c;
}

// Turns the tool's game-encoded text into a QString through FromGame so it can be compared with
// the window's wording.
QString Tool(const std::string& cp1252) { return FromGame(cp1252); }

// The first letter as the start of a sentence.
QString Sentence(QString text) {
    // The guard keeps an empty text empty instead of indexing past its end. It is needed because
    // the window capitalises a file problem that the tool words as a fragment.
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

}  // namespace

class TestCoreWording : public QObject {
    Q_OBJECT

private slots:
    // Every code has words in both faces, and the window's English says what
    // the tool says.
    void everyCodeHasWordsInBothFaces() {
        for (vra::Withdrawal why : vra::kAllWithdrawals) {
            const QString window = CoreWording::WithdrawalSentence(why);
            // A withdrawal sentence must be neither empty nor the general text that
            // CompareBlockText gives for an empty input, so each withdrawal has its own words. The
            // tool side likewise must not use its generic phrase.
            QVERIFY2(!window.isEmpty() && window != CoreWording::CompareBlockText({}), qPrintable(window));
            QVERIFY(!std::string(vra::WithdrawalText(why)).empty());
            QVERIFY(std::string(vra::WithdrawalText(why)) != "the inputs give no result");
        }
        for (const vra::ScheduleFailure& f : AllFailures()) {
            const QString window = CoreWording::ScheduleFailureSentence(f);
            // The window puts "No schedule: " in front of the tool's wording, so the rest must
            // match it exactly for every failure.
            QCOMPARE(window, QStringLiteral("No schedule: ") + Tool(vra::ScheduleFailureText(f)));
        }
        for (const vra::ScheduleNote& n : AllNotes()) {
            QVERIFY(!CoreWording::ScheduleNoteSentence(n).isEmpty());
            QCOMPARE(CoreWording::ScheduleNoteSentence(n), Tool(vra::ScheduleNoteText(n)));
        }
        for (const vra::FileProblem& p : AllFileProblems())
            QCOMPARE(CoreWording::FileProblemSentence(p), Sentence(Tool(vra::DescribeFileProblem(p))));
        vra::FastestTeamOutcome o;
        // One finish date is shared by every message, and both faces get the same English month
        // names.
        o.rankFinish = vra::GameDate{1938, 4, 6, 0};
        const std::vector<std::string> names = {"Team A", "Team B", "Team C", "Team D"};
        for (vra::FastestTeamMessage m : vra::kAllFastestTeamMessages) {
            for (std::vector<int> tied : {std::vector<int>{0, 1}, std::vector<int>{1, 2, 3}}) {
                o.message = m;
                o.tiedListPositions = tied;
                // The window gets the names as its own list and the tool gets them as the
                // std::string vector. The tied positions {0,1} and {1,2,3} index into these four
                // names.
                const QString window = CoreWording::FastestTeamMessageText(o, {"Team A", "Team B", "Team C", "Team D"},
                                                                           "Field Gun", vra::testing::EnglishMonths());
                QCOMPARE(window,
                         Tool(vra::FastestTeamMessageText(o, names, "Field Gun", vra::testing::EnglishMonths())));
                // Only the None message yields empty text; every other message must produce words.
                QCOMPARE(window.isEmpty(), m == vra::FastestTeamMessage::None);
            }
        }
    }

    void englishAsTheWindowShowsIt() {
        const auto months = vra::testing::EnglishMonths();
        QCOMPARE(CoreWording::ResultLine({1938, 7, 9, 0}, 188, months),
                 QStringLiteral("Finished on July 9, 1938 (188 days)"));
        // With no translator installed the plural is not adjusted, so one day still reads "1
        // days".
        QCOMPARE(CoreWording::ResultLine({1938, 1, 2, 0}, 1, months),
                 QStringLiteral("Finished on January 2, 1938 (1 days)"));
        QCOMPARE(CoreWording::Date({1938, 2, 1, 0}, months), QStringLiteral("February 1, 1938"));
        QCOMPARE(CoreWording::ResearchStarting(QStringLiteral("Field Gun"), {1938, 1, 1, 0}, months),
                 QStringLiteral("Field Gun, research starting January 1, 1938"));
        QCOMPARE(CoreWording::WithdrawalSentence(vra::Withdrawal::YearBelowLowest),
                 QStringLiteral("The start year must be 1850 or later."));
        QCOMPARE(CoreWording::CompareBlockText({}), QStringLiteral("No result can be computed with these inputs."));
        // 115 against 100 gives 15%, matching (115 − 100) / 100. With the second flag true and
        // equal values the text is "earliest possible finish". With a zero second value, (5, 0),
        // no percentage is formed and the text falls back to "the best schedule found".
        QCOMPARE(CoreWording::ScheduleProof(false, false, 115, 100), QStringLiteral("within 15% of the best possible"));
        QCOMPARE(CoreWording::ScheduleProof(false, true, 100, 100), QStringLiteral("earliest possible finish"));
        QCOMPARE(CoreWording::ScheduleProof(false, false, 5, 0), QStringLiteral("the best schedule found"));
    }

    // A translation orders the date's parts its own way; the month stays the game's.
    void aTranslationReordersTheDate() {
        DayFirstTranslator translator;
        // The translator is installed just before the two calls and removed before any QCOMPARE,
        // so a failing comparison, which returns early, cannot leave it installed for later tests.
        QVERIFY(QCoreApplication::installTranslator(&translator));
        vra::MonthNameList months = vra::testing::EnglishMonths();
        // Index 6 is month 7. The translated line takes this game-supplied name as it stands
        // rather than translating it.
        months[6] = "Juli";
        const QString line = CoreWording::ResultLine({1938, 7, 9, 0}, 188, months);
        const QString date = CoreWording::Date({1938, 7, 9, 0}, months);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(line, QStringLiteral("Abgeschlossen am 9. Juli 1938 (188 Tage)"));
        QCOMPARE(date, QStringLiteral("9. Juli 1938"));
    }

    void breakdownLines() {
        vra::ResearchBreakdown b;
        b.components[0] = Component("Barrel", 19, true);
        b.components[1] = Component("Sights", 9980, false);
        // count limits which components are read. With Sights unfinished the total reads "does not
        // finish". Cutting count to 1 leaves only Barrel, so the total becomes 19.
        b.count = 2;
        const auto lines = CoreWording::BreakdownLines(b);
        // The result is two component rows plus one Total row.
        QCOMPARE(lines.size(), size_t{3});
        QCOMPARE(lines[0].name, QStringLiteral("Barrel"));
        QCOMPARE(lines[0].type, std::string("artillery"));
        QCOMPARE(lines[0].specialist, QStringLiteral("yes"));
        QCOMPARE(lines[0].siteBonus, QStringLiteral("1.5"));
        QCOMPARE(lines[0].rate, QStringLiteral("5.1235"));
        QCOMPARE(lines[0].days, QStringLiteral("19"));
        QCOMPARE(lines[1].days, QStringLiteral("9980 (unfinished)"));
        QCOMPARE(lines[2].name, QStringLiteral("Total"));
        // The Total row leaves difficulty empty.
        QCOMPARE(lines[2].difficulty, QString());
        QCOMPARE(lines[2].days, QStringLiteral("does not finish"));
        b.count = 1;
        QCOMPARE(CoreWording::BreakdownLines(b).back().days, QStringLiteral("19"));
        // A default breakdown yields no rows at all, not even a Total row.
        QVERIFY(CoreWording::BreakdownLines(vra::ResearchBreakdown{}).empty());
    }

    // A plan step whose team or technology is gone (a plan kept from another
    // game folder) is told as gone, never read past the catalogue.
    void planStepsNamingNoRow() {
        vra::Catalogue c = vra::testing::WorkedCatalogue();
        struct Case {
            int position;
            const char* team;
            const char* tech;
        };
        // Position 1 is a row of the worked catalogue. Position 2 names the team as gone but the
        // tech by its type. Positions 0, 7 and -1 fall outside the rows and give the fallback
        // wording with the step's ids 7 and 9.
        const Case cases[] = {
            {1, "Team A", "Field Gun"},
            {2, "team 7 no longer exists", "artillery component"},
            {0, "team 7 no longer exists", "technology 9 no longer exists"},
            {7, "team 7 no longer exists", "technology 9 no longer exists"},
            {-1, "team 7 no longer exists", "technology 9 no longer exists"},
        };
        for (const Case& k : cases) {
            vra::ScheduledStep step;
            step.step.teamId = 7;
            step.step.techId = 9;
            step.teamPosition = k.position;
            step.techPosition = k.position;
            QCOMPARE(CoreWording::StepTeam(c, step), QString::fromUtf8(k.team));
            QCOMPARE(CoreWording::StepTech(c, step), QString::fromUtf8(k.tech));
            // Every case expects "no result" for the days of these unscheduled steps.
            QCOMPARE(CoreWording::StepDays(step), QStringLiteral("no result"));
        }
    }

    void planCsvAndPlainText() {
        vra::Catalogue c = vra::testing::WorkedCatalogue();
        // The added tech's name holds a comma and quotes. The CSV must therefore wrap the field in
        // quotes and double the inner ones, while the plain text keeps the name as it is.
        vra::testing::AddTech(c.Techs, 1030, "Sights, \"Optical\"", 1936,
                              {{"electronics", 4}, {"mechanics", 3}, {"mathematics", 5}, {"training", 4}});
        vra::ResearchPlan plan;
        const vra::ModifierTexts m = vra::testing::WorkedModifierTexts();
        vra::AppendStep(plan, {101, 1010, m}, {1938, 1, 1, 0});
        // Team 9 is not in the catalogue. Step 2 therefore starts at step 1's finish, July 9,
        // 1938, has no result, and its finish equals its start.
        vra::AppendStep(plan, {9, 1030, m}, {1938, 1, 1, 0});
        const auto s = vra::SchedulePlan(c, plan);
        const auto months = vra::testing::EnglishMonths();
        // Each CSV line ends in CRLF. The dates contain a comma, so they are quoted.
        QCOMPARE(CoreWording::PlanCsv(c, s, months),
                 QStringLiteral("Step,Team,Technology,Start,Days,Finish\r\n"
                                "1,Team A,Field Gun,\"January 1, 1938\",188,\"July 9, 1938\"\r\n"
                                "2,team 9 no longer exists,\"Sights, \"\"Optical\"\"\",\"July 9, 1938\",no result,"
                                "\"July 9, 1938\"\r\n"));
        QCOMPARE(CoreWording::PlanPlainText(c, s, months),
                 QStringLiteral("1. Team A: Field Gun, January 1, 1938 to July 9, 1938 (188 days)\n"
                                "2. team 9 no longer exists: Sights, \"Optical\", from July 9, 1938 (no result)\n"));
        // An empty schedule still yields the header row.
        QCOMPARE(CoreWording::PlanCsv(c, {}, months), QStringLiteral("Step,Team,Technology,Start,Days,Finish\r\n"));
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, which installTranslator in
// aTranslationReordersTheDate relies on.
QTEST_GUILESS_MAIN(TestCoreWording)
#include "test_core_wording.moc"
