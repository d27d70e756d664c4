// The window's words for what the core returns as codes and values: the
// result line, the withdrawal reasons, the fastest-team messages, the
// schedule's reasons and notes, the plan's and the schedule's texts and the
// game files that were not used, all through the window's translations. Names
// from the game (months, technologies, teams) stay in the game's language.
// The command-line tool words the same codes in English
// (formats/core_english.h).
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "gamedata/text_file.h"
#include "research/finish_date.h"
#include "research/plan.h"
#include "research/ranking.h"
#include "research/schedule.h"
#include "research/team_comparison.h"

namespace vra::ui {

class CoreWording {
    Q_DECLARE_TR_FUNCTIONS(CoreWording)

public:
    // A date: "July 9, 1938" (the game's month names).
    static QString Date(const GameDate& date, const MonthNameList& monthNames);
    // The same from the texts of the date's parts, as the selectors show them.
    static QString Date(const QString& month, const QString& day, const QString& year);

    // The result line: "Finished on July 9, 1938 (188 days)".
    static QString ResultLine(const GameDate& finish, int days, const MonthNameList& monthNames);

    // The Compare Teams window's title: "Field Gun, research starting January 1, 1938".
    static QString ResearchStarting(const QString& techName, const GameDate& start, const MonthNameList& monthNames);

    // Why there is nothing to compare, as the Compare Teams window says it
    // ("The start year must be 1850 or later.").
    static QString CompareBlockText(const CompareBlock& block);
    static QString WithdrawalSentence(Withdrawal why);

    // The fastest-team search's message; empty for FastestTeamMessage::None.
    // names: the listed teams' names in list order.
    static QString FastestTeamMessageText(const FastestTeamOutcome& outcome, const QStringList& names,
                                          const QString& techName, const MonthNameList& monthNames);

    // "No schedule: " and why, as one sentence.
    static QString ScheduleFailureSentence(const ScheduleFailure& failure);
    // A note of the schedule ("goal 5010 names no technology; it is ignored").
    static QString ScheduleNoteSentence(const ScheduleNote& note);
    // What is proven of a schedule: "optimal", "earliest possible finish",
    // "within N% of the best possible", "the best schedule found".
    static QString ScheduleProof(bool optimal, bool finishOptimal, int totalDays, int lowerBoundDays);
    // The schedule as plain text: a line per step, then the overall finish.
    static QString SchedulePlainText(const Catalogue& catalogue, const std::vector<ScheduleStep>& steps,
                                     const GameDate& finish, int totalDays, const QString& proof,
                                     const MonthNameList& monthNames);

    // A game file that was not used, as a sentence for the status bar.
    static QString FileProblemSentence(const FileProblem& problem);

    // The per-component breakdown's cells: the total is named "Total" and
    // shows only its days; a component the run did not finish shows its days
    // with "(unfinished)"; the total of a run that does not finish reads
    // "does not finish".
    struct BreakdownLine {
        QString name;
        std::string type;  // the component type key ("artillery"); empty for the total
        QString difficulty, points, specialist, siteBonus, rate, days;
    };
    static std::vector<BreakdownLine> BreakdownLines(const ResearchBreakdown& breakdown);

    // A plan step's team and technology: the name, or that the id no longer
    // exists; its days, or "no result".
    static QString StepTeam(const Catalogue& catalogue, const ScheduledStep& step);
    static QString StepTech(const Catalogue& catalogue, const ScheduledStep& step);
    static QString StepDays(const ScheduledStep& step);
    // The plan as CSV ("Step,Team,Technology,Start,Days,Finish", CR LF line
    // ends) and as plain text, one line per step.
    static QString PlanCsv(const Catalogue& catalogue, const std::vector<ScheduledStep>& schedule,
                           const MonthNameList& monthNames);
    static QString PlanPlainText(const Catalogue& catalogue, const std::vector<ScheduledStep>& schedule,
                                 const MonthNameList& monthNames);
};

// A CSV field: quoted when it holds a comma, a quote or a line break.
QString CsvField(const QString& text);

}  // namespace vra::ui
