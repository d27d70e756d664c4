/*
 * Turns the research model's results, failures and notes into translatable text for the user. This
 * covers dates, result lines, the compare window's title, the reasons a comparison or schedule is
 * withdrawn, file problems, breakdown table lines, and schedule and plan exports as plain text or
 * CSV. Every sentence goes through tr with a translator comment, game strings pass through
 * FromGame, and month names come from a caller-supplied list indexed by the date's month. Both
 * plan exports share StepTeam, StepTech and StepDays, which fall back to an id-based phrase when
 * the catalogue no longer holds the team or technology.
 */
#include "ui/core_wording.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "gamedata/catalogue.h"
#include "gamedata/numbers.h"
#include "ui/game_text.h"

namespace vra::ui {

namespace {

// The month is clamped to 1..12 before indexing, so a month of 0 picks the first name (index 0)
// and a month of 13 picks the twelfth (index 11), instead of indexing outside the list.
QString MonthName(const GameDate& date, const MonthNameList& monthNames) {
    return FromGame(monthNames[static_cast<size_t>(Clamp(date.Month, 1, 12) - 1)]);
}

QString Number(long long n) { return QString::number(n); }

}  // namespace

// Delegates to the text overload, so one translatable date pattern serves every caller.
QString CoreWording::Date(const GameDate& date, const MonthNameList& monthNames) {
    return Date(MonthName(date, monthNames), Number(date.Day), Number(date.Year));
}

QString CoreWording::Date(const QString& month, const QString& day, const QString& year) {
    // The translation may reorder %1, %2 and %3 to suit its language's date order.
    return tr("%1 %2, %3", "A date. %1: the game's name of the month, %2: the day, %3: the year.")
        .arg(month, day, year);
}

QString CoreWording::ResultLine(const GameDate& finish, int days, const MonthNameList& monthNames) {
    // %1 to %3 are filled by arg from the finish date, while %n is filled by tr from days and also
    // chooses the plural form.
    return tr("Finished on %1 %2, %3 (%n days)",
              "The result line. %1: the game's name of the month, %2: the day, %3: the year of the finish date; "
              "%n: the days the research takes.",
              days)
        .arg(MonthName(finish, monthNames), Number(finish.Day), Number(finish.Year));
}

QString CoreWording::ResearchStarting(const QString& techName, const GameDate& start, const MonthNameList& monthNames) {
    return tr("%1, research starting %2 %3, %4",
              "The Compare Teams window's title. %1: the technology; the start date: %2 the game's name of the month, "
              "%3 the day, %4 the year.")
        .arg(techName, MonthName(start, monthNames), Number(start.Day), Number(start.Year));
}

// One sentence per Withdrawal value; the line after the switch covers a value outside the listed
// enumerators.
QString CoreWording::WithdrawalSentence(Withdrawal why) {
    switch (why) {
        case Withdrawal::NoTechnology:
            return tr("Choose a technology to compare the teams that research it.");
        case Withdrawal::NoTeam:
            return tr("Select a tech team.");
        case Withdrawal::DateOutsideCalendar:
            return tr("Choose the start day and month.");
        case Withdrawal::NoListedTeam:
            return tr("The chosen country has no tech team listed.");
        case Withdrawal::BlueprintBonusZero:
            return tr("The blueprint bonus must not be 0.");
        case Withdrawal::ResearchModifierZero:
            return tr("The research modifier is 0: no team makes any progress.");
        case Withdrawal::YearBelowLowest:
            return tr("The start year must be 1850 or later.");
        case Withdrawal::YearAboveHighest:
            return tr("The start year must be 999999 or earlier.");
        case Withdrawal::DifficultyStopsResearch:
            return tr("A difficulty adjustment of -1 stops all research.");
        case Withdrawal::NeverFinishes:
            return tr("The research does not finish within 9998 days.");
    }
    return tr("No result can be computed with these inputs.");
}

QString CoreWording::CompareBlockText(const CompareBlock& block) {
    // A block that carries no withdrawal reason gets the generic sentence.
    return block.withdrawal ? WithdrawalSentence(*block.withdrawal)
                            : tr("No result can be computed with these inputs.");
}

// None gives an empty string, and the two "not found" outcomes give fixed sentences. Only
// TeamsTied goes on to list the tied teams by name.
QString CoreWording::FastestTeamMessageText(const FastestTeamOutcome& outcome, const QStringList& names,
                                            const QString& techName, const MonthNameList& monthNames) {
    switch (outcome.message) {
        case FastestTeamMessage::None:
            return {};
        case FastestTeamMessage::NoSecondFastest:
            return tr("No second fastest tech team was found.");
        case FastestTeamMessage::NoThirdFastest:
            return tr("No third fastest tech team was found.");
        case FastestTeamMessage::TeamsTied:
            break;
    }
    QStringList tied;
    // names.value gives an empty string for a position outside the list, so a bad position leaves
    // a blank name instead of failing.
    for (int position : outcome.tiedListPositions) tied << names.value(position);
    // A missing rank finish falls back to a default-constructed date.
    const GameDate finish = outcome.rankFinish.value_or(GameDate{});
    const QString month = MonthName(finish, monthNames), day = Number(finish.Day), year = Number(finish.Year);
    // Two or fewer names use the pair sentence, and value fills a missing second name with an
    // empty string. Three or more use the list form. With A, B and C, last is C and others is "A,
    // B", giving "A, B, and C will all finish ...".
    if (tied.size() <= 2) {
        return tr("%1 and %2 will both finish researching %3 on %4 %5, %6.",
                  "Two teams need the same days. %1, %2: the teams, %3: the technology; the date: %4 the game's "
                  "name of the month, %5 the day, %6 the year.")
            .arg(tied.value(0), tied.value(1), techName, month, day, year);
    }
    const QString last = tied.takeLast();
    //: Between the names of teams in a list of three or more.
    const QString others = tied.join(tr(", "));
    return tr("%1, and %2 will all finish researching %3 on %4 %5, %6.",
              "Three or more teams need the same days. %1: all but the last team, separated by \", \"; %2: the last "
              "team; %3: the technology; the date: %4 the game's name of the month, %5 the day, %6 the year.")
        .arg(others, last, techName, month, day, year);
}

namespace {

// Same withdrawal reasons as WithdrawalSentence, but worded for a schedule with the "No schedule:"
// prefix. No reason at all gives the generic sentence.
QString WithdrawnSchedule(std::optional<Withdrawal> why) {
    if (!why) return CoreWording::tr("No schedule: the inputs give no result");
    switch (*why) {
        case Withdrawal::NoTechnology:
            return CoreWording::tr("No schedule: no technology is chosen");
        case Withdrawal::NoTeam:
            return CoreWording::tr("No schedule: no team is selected");
        case Withdrawal::DateOutsideCalendar:
            return CoreWording::tr("No schedule: the start day or month is outside the calendar");
        case Withdrawal::NoListedTeam:
            return CoreWording::tr("No schedule: the country has no listed team");
        case Withdrawal::BlueprintBonusZero:
            return CoreWording::tr("No schedule: the blueprint bonus is 0");
        case Withdrawal::ResearchModifierZero:
            return CoreWording::tr("No schedule: the research modifier is 0");
        case Withdrawal::YearBelowLowest:
            return CoreWording::tr("No schedule: the year is below 1850");
        case Withdrawal::YearAboveHighest:
            return CoreWording::tr("No schedule: the year is above 999999");
        case Withdrawal::DifficultyStopsResearch:
            return CoreWording::tr("No schedule: the difficulty adjustment is -1");
        case Withdrawal::NeverFinishes:
            return CoreWording::tr("No schedule: the research does not finish within 9998 days");
    }
    return CoreWording::tr("No schedule: no team of the country can research the goals");
}

}  // namespace

// The tag, technology name and id are prepared once, although only some cases use them. For the
// three "no team" kinds, onlyAvailable picks the variant that counts days only from a year in
// which the team is available.
QString CoreWording::ScheduleFailureSentence(const ScheduleFailure& f) {
    const QString tag = FromGame(f.countryTag), tech = FromGame(f.techName), id = Number(f.techId);
    switch (f.kind) {
        case ScheduleFailureKind::DateOutsideCalendar:
            return tr("No schedule: the start date is not a day of the game calendar");
        case ScheduleFailureKind::SlotCountOutOfRange:
            return tr("No schedule: the number of research slots is not 1 to 10");
        case ScheduleFailureKind::Withdrawn:
            return WithdrawnSchedule(f.withdrawal);
        case ScheduleFailureKind::NoTeams:
            return tr("No schedule: %1 has no research teams", "%1: the country's tag").arg(tag);
        case ScheduleFailureKind::NoTeamFinishes:
            return (f.onlyAvailable ? tr("No schedule: no team of %1 can finish %2 (%3) within 9998 days from a "
                                         "year in which the team is available",
                                         "%1: the country's tag, %2: the technology, %3: its id")
                                    : tr("No schedule: no team of %1 can finish %2 (%3) within 9998 days",
                                         "%1: the country's tag, %2: the technology, %3: its id"))
                .arg(tag, tech, id);
        case ScheduleFailureKind::PastYearLimit:
            return tr("No schedule: a step would start after the year 999999");
        case ScheduleFailureKind::NoTeamAfterPrerequisites:
            return (f.onlyAvailable
                        ? tr("No schedule: no team of %1 can start %2 (%3) after its prerequisites and finish it "
                             "within 9998 days from a year in which the team is available",
                             "%1: the country's tag, %2: the technology, %3: its id")
                        : tr("No schedule: no team of %1 can start %2 (%3) after its prerequisites and finish it "
                             "within 9998 days",
                             "%1: the country's tag, %2: the technology, %3: its id"))
                .arg(tag, tech, id);
        case ScheduleFailureKind::NoOrder:
            return (f.onlyAvailable ? tr("No schedule: no order of the steps lets every technology start while a "
                                         "team of %1 can finish it within 9998 days from a year in which the team "
                                         "is available",
                                         "%1: the country's tag")
                                    : tr("No schedule: no order of the steps lets every technology start while a "
                                         "team of %1 can finish it within 9998 days",
                                         "%1: the country's tag"))
                .arg(tag);
        case ScheduleFailureKind::Cancelled:
            return tr("No schedule: the search was cancelled");
        case ScheduleFailureKind::BudgetSpent:
            return tr("No schedule: no schedule was found within the search budget");
    }
    return tr("No schedule: no team of the country can research the goals");
}

// A repeated goal whose name is empty is named by its id alone.
QString CoreWording::ScheduleNoteSentence(const ScheduleNote& n) {
    const QString id = Number(n.techId), name = FromGame(n.techName);
    switch (n.kind) {
        case ScheduleNoteKind::GoalRepeated:
            if (n.techName.empty())
                return tr("goal %1 is given more than once; the repeat is ignored", "%1: a technology's id").arg(id);
            return tr("goal %1 (%2) is given more than once; the repeat is ignored", "%1: the technology, %2: its id")
                .arg(name, id);
        case ScheduleNoteKind::GoalUnknown:
            return tr("goal %1 names no technology; it is ignored", "%1: the id given as a goal").arg(id);
        case ScheduleNoteKind::GoalResearched:
            return tr("goal %1 (%2) is already researched; it is dropped", "%1: the technology, %2: its id")
                .arg(name, id);
        case ScheduleNoteKind::LoopBroken:
            // QString::arg with several arguments replaces every occurrence of each placeholder,
            // so %1 and %2 appearing twice both get the same technology.
            return tr("prerequisite loop: %1 (%2) requires %3 (%4), which itself needs %1 (%2) first; that "
                      "requirement is ignored",
                      "A loop in the game's prerequisite lists. %1: a technology, %2: its id; %3: the technology "
                      "it requires, %4: its id.")
                .arg(name, id, FromGame(n.otherTechName), Number(n.otherTechId));
    }
    // An unlisted note kind gives an empty string.
    return {};
}

// The checks run in order of strength: fully optimal, then only the earliest finish proven, then
// the percentage gap to the lower bound. A negative gap from ScheduleGapPercent means no
// percentage is stated.
QString CoreWording::ScheduleProof(bool optimal, bool finishOptimal, int totalDays, int lowerBoundDays) {
    //: What is proven of a schedule: nothing finishes sooner, no smaller sum of finish days, no fewer teams.
    if (optimal) return tr("optimal");
    //: What is proven of a schedule: only that nothing finishes sooner.
    if (finishOptimal) return tr("earliest possible finish");
    const int gap = ScheduleGapPercent(totalDays, lowerBoundDays);
    if (gap < 0) return tr("the best schedule found");
    return tr("within %1% of the best possible", "%1: the gap to the lower bound, in percent").arg(gap);
}

// Writes one line per step, using each step's days as the plural %n, then a last line joining the
// result line and the proof. Every line ends with '\n'.
QString CoreWording::SchedulePlainText(const Catalogue& catalogue, const std::vector<ScheduleStep>& steps,
                                       const GameDate& finish, int totalDays, const QString& proof,
                                       const MonthNameList& monthNames) {
    QString text;
    for (const ScheduleStep& s : steps) {
        text += tr("Slot %1: %2 to %3 (%n days): %4 %5, team %6 %7",
                   "A step of the schedule. %1: the slot, %2: the start date, %3: the finish date, %4: the "
                   "technology's id, %5: its name, %6: the team's id, %7: its name.",
                   s.days)
                    .arg(Number(s.slot), Date(s.start, monthNames), Date(s.finish, monthNames), Number(s.techId),
                         FromGame(catalogue.TechAt(s.techPosition).Name), Number(s.teamId),
                         FromGame(catalogue.TeamAt(s.teamPosition).Name)) +
                QLatin1Char('\n');
    }
    text += tr("%1, %2", "The schedule's last line. %1: the result line, %2: what is proven of it.")
                .arg(ResultLine(finish, totalDays, monthNames), proof) +
            QLatin1Char('\n');
    return text;
}

namespace {

// Three common errno values get a wording of their own; any other value uses the system's strerror
// text, decoded from the local 8-bit encoding.
QString ErrorSentence(const QString& path, int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return CoreWording::tr("The game file \"%1\" was not used: it could not be read (permission was denied)")
                .arg(path);
        case EIO:
            return CoreWording::tr(
                       "The game file \"%1\" was not used: it could not be read (the disk reported an "
                       "input/output error)")
                .arg(path);
        case ELOOP:
            return CoreWording::tr(
                       "The game file \"%1\" was not used: it could not be read (it is a symbolic link that leads "
                       "to itself)")
                .arg(path);
        default:
            return CoreWording::tr("The game file \"%1\" was not used: it could not be read (%2)",
                                   "%1: the file, %2: the system's words for the error")
                .arg(path, QString::fromLocal8Bit(std::strerror(error)));
    }
}

}  // namespace

QString CoreWording::FileProblemSentence(const FileProblem& problem) {
    const QString path = QString::fromLocal8Bit(OneLine(problem.path));
    switch (problem.kind) {
        case FileProblemKind::Unreadable:
            return ErrorSentence(path, problem.error);
        case FileProblemKind::NotRegular:
            // A file kind that is Other, or any value not listed here, falls to the "something
            // else" sentence after the switch.
            switch (problem.fileKind) {
                case FileKind::Folder:
                    return tr("The game file \"%1\" was not used: it is a folder, not a regular file").arg(path);
                case FileKind::NamedPipe:
                    return tr("The game file \"%1\" was not used: it is a named pipe, not a regular file").arg(path);
                case FileKind::Socket:
                    return tr("The game file \"%1\" was not used: it is a socket, not a regular file").arg(path);
                case FileKind::Device:
                    return tr("The game file \"%1\" was not used: it is a device, not a regular file").arg(path);
                case FileKind::Other:
                    break;
            }
            return tr("The game file \"%1\" was not used: it is something else, not a regular file").arg(path);
        case FileProblemKind::TooLarge:
            return tr("The game file \"%1\" was not used: it is larger than %2 MB (the game's own files are a "
                      "few MB)",
                      "%1: the file, %2: the largest size read")
                .arg(path, Number(kMaxGameFileBytes / (1024 * 1024)));
        case FileProblemKind::Utf16:
            return tr("The game file \"%1\" was not used: it is UTF-16 text; the game's files are Windows-1252 text")
                .arg(path);
    }
    return {};
}

// The total row fills only its name and days; every other field stays empty, so its Type cell
// shows no text or icon in the compare window. A component that the run did not finish keeps its
// days count and adds "(unfinished)".
std::vector<CoreWording::BreakdownLine> CoreWording::BreakdownLines(const ResearchBreakdown& breakdown) {
    std::vector<BreakdownLine> lines;
    for (const BreakdownRow& row : BreakdownRows(breakdown)) {
        BreakdownLine line;
        if (row.total) {
            //: The last row of the breakdown: all components together.
            line.name = tr("Total");
            line.days = row.finished ? Number(row.days) : tr("does not finish");
        } else {
            line.name = FromGame(row.name);
            line.type = row.type;
            line.difficulty = Number(row.difficulty);
            line.points = Number(row.points);
            //: The team is a specialist for the component.
            line.specialist = row.specialist ? tr("yes") : tr("no");
            line.siteBonus = FromGame(ShortestDecimal(row.siteBonus));
            line.rate = FromGame(RateText(row.rate));
            line.days = row.finished
                            ? Number(row.days)
                            : tr("%1 (unfinished)", "%1: the days of a component the run did not finish").arg(row.days);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

QString CoreWording::StepTeam(const Catalogue& catalogue, const ScheduledStep& step) {
    // A team position that the catalogue no longer resolves is named by the id stored in the step.
    if (const TechTeam* team = catalogue.FindTeamAt(step.teamPosition)) return FromGame(team->Name);
    return tr("team %1 no longer exists", "%1: the team's id").arg(step.step.teamId);
}

QString CoreWording::StepTech(const Catalogue& catalogue, const ScheduledStep& step) {
    if (const TechEntry* tech = catalogue.FindTechAt(step.techPosition)) return FromGame(tech->Name);
    return tr("technology %1 no longer exists", "%1: the technology's id").arg(step.step.techId);
}

// Zero or negative days mean the step has no result.
QString CoreWording::StepDays(const ScheduledStep& step) { return step.days > 0 ? Number(step.days) : tr("no result"); }

QString CoreWording::PlanCsv(const Catalogue& catalogue, const std::vector<ScheduledStep>& schedule,
                             const MonthNameList& monthNames) {
    // The column names stay English in every language, like the schedule's:
    // other programs read them.
    QString csv = QStringLiteral("Step,Team,Technology,Start,Days,Finish\r\n");
    // Steps are numbered from 1, and lines end in CRLF. Every text field goes through CsvField;
    // the step number is digits only and needs no quoting.
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        const ScheduledStep& s = schedule[i];
        csv += Number(static_cast<long long>(i + 1)) + QLatin1Char(',') + CsvField(StepTeam(catalogue, s)) +
               QLatin1Char(',') + CsvField(StepTech(catalogue, s)) + QLatin1Char(',') +
               CsvField(Date(s.start, monthNames)) + QLatin1Char(',') + CsvField(StepDays(s)) + QLatin1Char(',') +
               CsvField(Date(s.finish, monthNames)) + QStringLiteral("\r\n");
    }
    return csv;
}

QString CoreWording::PlanPlainText(const Catalogue& catalogue, const std::vector<ScheduledStep>& schedule,
                                   const MonthNameList& monthNames) {
    QString text;
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        const ScheduledStep& s = schedule[i];
        const QString number = Number(static_cast<long long>(i + 1));
        // Steps with days above 0 get the full line with a finish date; the others show only their
        // start date and "no result".
        if (s.days > 0) {
            text += tr("%1. %2: %3, %4 to %5 (%n days)",
                       "A step of the research plan. %1: its number, %2: the team, %3: the technology, %4: the "
                       "start date, %5: the finish date.",
                       s.days)
                        .arg(number, StepTeam(catalogue, s), StepTech(catalogue, s), Date(s.start, monthNames),
                             Date(s.finish, monthNames));
        } else {
            text += tr("%1. %2: %3, from %4 (no result)",
                       "A step of the research plan without a result. %1: its number, %2: the team, %3: the "
                       "technology, %4: the start date.")
                        .arg(number, StepTeam(catalogue, s), StepTech(catalogue, s), Date(s.start, monthNames));
        }
        text += QLatin1Char('\n');
    }
    return text;
}

// A field with no comma, quote, CR or LF is returned unchanged. Otherwise each quote is doubled
// and the whole field is wrapped in quotes, so He said "hi", ok becomes "He said ""hi"", ok".
QString CsvField(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r'))) {
        return text;
    }
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace vra::ui
