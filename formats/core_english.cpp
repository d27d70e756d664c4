/*
 * Turns the core's result codes and game dates into the command-line tool's English sentences.
 * EnglishDate builds every date from the caller's month names, and FinishedLabel and
 * FastestTeamMessageText reuse it. Schedule failures and notes show a technology as its name with
 * its id through TechWithId. Each switch returns one text per enumerator, and the line after it
 * answers any value outside them. Nothing is kept between calls.
 */
#include "formats/core_english.h"

#include <cerrno>
#include <cstring>

#include "gamedata/numbers.h"

namespace vra {

namespace {

// Why there is no result when no withdrawal names it.
constexpr const char* kNoResult = "the inputs give no result";

}  // namespace

std::string EnglishDate(const GameDate& date, const MonthNameList& monthNames) {
    // Clamping before subtracting 1 keeps the index within the twelve month names: month 7 gives
    // index 6, and 0 or 13 fall back to 1 or 12.
    const int month = Clamp(date.Month, 1, 12);
    return monthNames[static_cast<size_t>(month - 1)] + " " + IntText(date.Day) + ", " + IntText(date.Year);
}

std::string FinishedLabel(const GameDate& finish, int days, const MonthNameList& monthNames) {
    return "Finished on " + EnglishDate(finish, monthNames) + " (" + IntText(days) + " days)";
}

// Every branch returns a string literal, so the pointer stays valid for the whole run.
const char* WithdrawalText(Withdrawal why) {
    switch (why) {
        case Withdrawal::NoTechnology:
            return "no technology is chosen";
        case Withdrawal::NoTeam:
            return "no team is selected";
        case Withdrawal::DateOutsideCalendar:
            return "the start day or month is outside the calendar";
        case Withdrawal::NoListedTeam:
            return "the country has no listed team";
        case Withdrawal::BlueprintBonusZero:
            return "the blueprint bonus is 0";
        case Withdrawal::ResearchModifierZero:
            return "the research modifier is 0";
        case Withdrawal::YearBelowLowest:
            return "the year is below 1850";
        case Withdrawal::YearAboveHighest:
            return "the year is above 999999";
        case Withdrawal::DifficultyStopsResearch:
            return "the difficulty adjustment is -1";
        case Withdrawal::NeverFinishes:
            return "the research does not finish within 9998 days";
    }
    // Reached only for a value that matches none of the cases above.
    return kNoResult;
}

// An empty optional gives the same text as a Withdrawal value the switch does not name.
std::string WithdrawalText(const std::optional<Withdrawal>& why) { return why ? WithdrawalText(*why) : kNoResult; }

namespace {

// "A and B will both" / "A, B, and C will all".
std::string TiedTeamsText(std::span<const std::string> names, std::span<const int> listPositions) {
    // Only listPositions decides how many teams are named; names is only looked up through those
    // positions.
    const size_t n = listPositions.size();
    auto name = [&](size_t k) {
        // A negative position becomes a huge size_t, fails the bound check and gives an empty name
        // instead of reading out of range.
        const auto position = static_cast<size_t>(listPositions[k]);
        return position < names.size() ? names[position] : std::string();
    };
    if (n == 0) return {};
    // One team is named alone, without the "will" phrase that two or more teams get.
    if (n == 1) return name(0);
    if (n == 2) return name(0) + " and " + name(1) + " will both";
    // For three teams the loop runs only for k = 1, giving "A, B", and the return adds ", and C
    // will all".
    std::string text = name(0);
    for (size_t k = 1; k + 1 < n; ++k) text += ", " + name(k);
    return text + ", and " + name(n - 1) + " will all";
}

// "Infantry Rifle (5010)".
std::string TechWithId(const std::string& name, int id) { return name + " (" + IntText(id) + ")"; }

}  // namespace

std::string FastestTeamMessageText(const FastestTeamOutcome& outcome, std::span<const std::string> names,
                                   std::string_view techName, const MonthNameList& monthNames) {
    switch (outcome.message) {
        case FastestTeamMessage::None:
            return {};
        case FastestTeamMessage::NoSecondFastest:
            return "No second fastest tech team was found.";
        case FastestTeamMessage::NoThirdFastest:
            return "No third fastest tech team was found.";
        case FastestTeamMessage::TeamsTied:
            // Without a rank finish, the date is formatted from a default-constructed GameDate.
            return TiedTeamsText(names, outcome.tiedListPositions) + " finish researching " + std::string(techName) +
                   " on " + EnglishDate(outcome.rankFinish.value_or(GameDate{}), monthNames) + ".";
    }
    return {};
}

std::string ScheduleFailureText(const ScheduleFailure& f) {
    // Three failure kinds end with this suffix, and onlyAvailable narrows it to years in which the
    // team is available.
    const std::string within =
        f.onlyAvailable ? " within 9998 days from a year in which the team is available" : " within 9998 days";
    switch (f.kind) {
        case ScheduleFailureKind::DateOutsideCalendar:
            return "the start date is not a day of the game calendar";
        case ScheduleFailureKind::SlotCountOutOfRange:
            return "the number of research slots is not 1 to 10";
        case ScheduleFailureKind::Withdrawn:
            // Uses the optional overload, so a missing withdrawal still gives "the inputs give no
            // result".
            return WithdrawalText(f.withdrawal);
        case ScheduleFailureKind::NoTeams:
            return f.countryTag + " has no research teams";
        case ScheduleFailureKind::NoTeamFinishes:
            return "no team of " + f.countryTag + " can finish " + TechWithId(f.techName, f.techId) + within;
        case ScheduleFailureKind::PastYearLimit:
            return "a step would start after the year 999999";
        case ScheduleFailureKind::NoTeamAfterPrerequisites:
            return "no team of " + f.countryTag + " can start " + TechWithId(f.techName, f.techId) +
                   " after its prerequisites and finish it" + within;
        case ScheduleFailureKind::NoOrder:
            return "no order of the steps lets every technology start while a team of " + f.countryTag +
                   " can finish it" + within;
        case ScheduleFailureKind::Cancelled:
            return "the search was cancelled";
        case ScheduleFailureKind::BudgetSpent:
            return "no schedule was found within the search budget";
    }
    // Covers kind values outside the listed enumerators.
    return "no team of the country can research the goals";
}

std::string ScheduleNoteText(const ScheduleNote& n) {
    // With no known name the id stands alone, for example "5010", otherwise "Name (5010)".
    const std::string tech = n.techName.empty() ? IntText(n.techId) : TechWithId(n.techName, n.techId);
    switch (n.kind) {
        case ScheduleNoteKind::GoalRepeated:
            return "goal " + tech + " is given more than once; the repeat is ignored";
        case ScheduleNoteKind::GoalUnknown:
            // Uses only the id, because an unknown goal has no name to show.
            return "goal " + IntText(n.techId) + " names no technology; it is ignored";
        case ScheduleNoteKind::GoalResearched:
            return "goal " + tech + " is already researched; it is dropped";
        case ScheduleNoteKind::LoopBroken:
            // The looping technology is named twice, so the sentence shows both ends of the cycle.
            return "prerequisite loop: " + tech + " requires " + TechWithId(n.otherTechName, n.otherTechId) +
                   ", which itself needs " + tech + " first; that requirement is ignored";
    }
    return {};
}

namespace {

// Gives the tool's own wording for a few common errno values; any other value gets the C library's
// strerror text.
std::string ErrorText(int error) {
    switch (error) {
        // Both permission errors share one sentence.
        case EACCES:
        case EPERM:
            return "permission was denied";
        case EIO:
            return "the disk reported an input/output error";
        case ELOOP:
            return "it is a symbolic link that leads to itself";
        default:
            return std::strerror(error);
    }
}

std::string FileProblemReason(const FileProblem& problem) {
    switch (problem.kind) {
        case FileProblemKind::Unreadable:
            return "it could not be read (" + ErrorText(problem.error) + ")";
        case FileProblemKind::NotRegular: {
            // Any FileKind other than the four tested here reads "something else".
            const char* kind = problem.fileKind == FileKind::Folder      ? "a folder"
                               : problem.fileKind == FileKind::NamedPipe ? "a named pipe"
                               : problem.fileKind == FileKind::Socket    ? "a socket"
                               : problem.fileKind == FileKind::Device    ? "a device"
                                                                         : "something else";
            return std::string("it is ") + kind + ", not a regular file";
        }
        case FileProblemKind::TooLarge:
            // Integer division gives whole megabytes, rounded down.
            return "it is larger than " + std::to_string(kMaxGameFileBytes / (1024 * 1024)) +
                   " MB (the game's own files are a few MB)";
        case FileProblemKind::Utf16:
            return "it is UTF-16 text; the game's files are Windows-1252 text";
    }
    return {};
}

}  // namespace

std::string DescribeFileProblem(const FileProblem& problem) {
    // The reason follows the colon, so the sentence reads as one line after OneLine has been
    // applied to the path.
    return "the game file \"" + OneLine(problem.path) + "\" was not used: " + FileProblemReason(problem);
}

}  // namespace vra
