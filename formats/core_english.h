// The core's codes in the command-line tool's English, exactly as the tool
// prints them (cp1252, like the game's own texts). The window words the same
// codes in ui/core_wording.h, through its translations.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "gamedata/text_file.h"
#include "research/finish_date.h"
#include "research/ranking.h"
#include "research/schedule.h"

namespace vra {

// A date: "July 9, 1938" (the game's month names).
std::string EnglishDate(const GameDate& date, const MonthNameList& monthNames);

// The result line: "Finished on July 9, 1938 (188 days)".
std::string FinishedLabel(const GameDate& finish, int days, const MonthNameList& monthNames);

// A withdrawal: "the year is below 1850"; without one, "the inputs give no
// result".
const char* WithdrawalText(Withdrawal why);
std::string WithdrawalText(const std::optional<Withdrawal>& why);

// The fastest-team search's message; empty for FastestTeamMessage::None.
// names: the listed teams' names in list order; techName: the technology's.
std::string FastestTeamMessageText(const FastestTeamOutcome& outcome, std::span<const std::string> names,
                                   std::string_view techName, const MonthNameList& monthNames);

// Why there is no schedule: "a step would start after the year 999999".
std::string ScheduleFailureText(const ScheduleFailure& failure);

// A note of the schedule: "goal 5010 names no technology; it is ignored".
std::string ScheduleNoteText(const ScheduleNote& note);

// A game file that was not used: "the game file "PATH" was not used: REASON"
// (control characters in the path shown escaped, so that it stays one line).
std::string DescribeFileProblem(const FileProblem& problem);

}  // namespace vra
