#include "research/plan.h"

#include <charconv>
#include <utility>

#include "gamedata/catalogue.h"
#include "gamedata/numbers.h"
#include "research/calendar.h"

namespace vra {

bool ResearchPlan::operator==(const ResearchPlan& o) const {
    return start.Year == o.start.Year && start.Month == o.start.Month && start.Day == o.start.Day &&
           start.Hour == o.start.Hour && steps == o.steps;
}

int TeamPositionOfId(const Catalogue& catalogue, int teamId) {
    for (std::size_t i = 0; i < catalogue.TechTeams.size(); ++i) {
        if (catalogue.TechTeams[i].Id == teamId) return static_cast<int>(i + 1);
    }
    return 0;
}

int TechPositionOfId(const Catalogue& catalogue, int techId) {
    for (std::size_t i = 0; i < catalogue.Techs.size(); ++i) {
        const TechEntry& t = catalogue.Techs[i];
        if (!t.IsComponent && t.Id == techId) return static_cast<int>(i + 1);
    }
    return 0;
}

std::vector<ScheduledStep> SchedulePlan(const Catalogue& catalogue, const ResearchPlan& plan,
                                        const ModifierTexts& modifiers) {
    std::vector<ScheduledStep> schedule;
    schedule.reserve(plan.steps.size());
    const MonthNameList noNames{};  // the label is not used here
    GameDate start = plan.start;
    for (const PlanStep& step : plan.steps) {
        ScheduledStep s;
        s.step = step;
        s.teamPosition = TeamPositionOfId(catalogue, step.teamId);
        s.techPosition = TechPositionOfId(catalogue, step.techId);
        s.start = start;
        s.finish = start;
        if (s.teamPosition > 0 && s.techPosition > 0) {
            // The very recalculation the window runs, with this step's start.
            RecalcInputs in;
            in.techPosition = s.techPosition;
            in.teamPosition = s.teamPosition;
            in.modifiers = modifiers;
            in.dayPosition = start.Day - 1;
            in.monthPosition = start.Month - 1;
            in.hourPosition = start.Hour;
            in.yearText = IntText(start.Year);
            const RecalcResult r = ComputeFinish(catalogue, in, noNames);
            if (r.lastResultDays > 0 && r.finish) {
                s.days = r.lastResultDays;
                s.finish = *r.finish;
            }
        }
        start = s.finish;
        schedule.push_back(s);
    }
    return schedule;
}

GameDate PlanEnd(const std::vector<ScheduledStep>& schedule, const GameDate& planStart) {
    return schedule.empty() ? planStart : schedule.back().finish;
}

void AppendStep(ResearchPlan& plan, const PlanStep& step, const GameDate& currentStart) {
    if (plan.steps.empty()) plan.start = currentStart;
    plan.steps.push_back(step);
}

bool RemoveStep(ResearchPlan& plan, std::size_t index) {
    if (index >= plan.steps.size()) return false;
    plan.steps.erase(plan.steps.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

bool MoveStepUp(ResearchPlan& plan, std::size_t index) {
    if (index == 0 || index >= plan.steps.size()) return false;
    std::swap(plan.steps[index - 1], plan.steps[index]);
    return true;
}

bool MoveStepDown(ResearchPlan& plan, std::size_t index) {
    if (index + 1 >= plan.steps.size()) return false;
    std::swap(plan.steps[index], plan.steps[index + 1]);
    return true;
}

std::string StepTeamText(const Catalogue& catalogue, const ScheduledStep& step) {
    if (step.teamPosition > 0) return catalogue.TeamAt(step.teamPosition).Name;
    return "team " + IntText(step.step.teamId) + " no longer exists";
}

std::string StepTechText(const Catalogue& catalogue, const ScheduledStep& step) {
    if (step.techPosition > 0) return catalogue.TechAt(step.techPosition).Name;
    return "technology " + IntText(step.step.techId) + " no longer exists";
}

std::string PlanDateText(const GameDate& date, const MonthNameList& monthNames) {
    return FinishDateText(date, 0, monthNames);
}

std::string StepDaysText(const ScheduledStep& step) {
    return step.days > 0 ? IntText(step.days) : std::string("no result");
}

namespace {

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace

std::string PlanCsv(const Catalogue& catalogue, const std::vector<ScheduledStep>& schedule,
                    const MonthNameList& monthNames) {
    std::string csv = "Step,Team,Technology,Start,Days,Finish\r\n";
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        const ScheduledStep& s = schedule[i];
        csv += IntText(static_cast<long long>(i + 1)) + ',' + CsvField(StepTeamText(catalogue, s)) + ',' +
               CsvField(StepTechText(catalogue, s)) + ',' + CsvField(PlanDateText(s.start, monthNames)) + ',' +
               CsvField(StepDaysText(s)) + ',' + CsvField(PlanDateText(s.finish, monthNames)) + "\r\n";
    }
    return csv;
}

std::string PlanPlainText(const Catalogue& catalogue, const std::vector<ScheduledStep>& schedule,
                          const MonthNameList& monthNames) {
    std::string text;
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        const ScheduledStep& s = schedule[i];
        text += IntText(static_cast<long long>(i + 1)) + ". " + StepTeamText(catalogue, s) + ": " +
                StepTechText(catalogue, s) + ", ";
        if (s.days > 0) {
            text += PlanDateText(s.start, monthNames) + " to " + PlanDateText(s.finish, monthNames) + " (" +
                    IntText(s.days) + " days)";
        } else {
            text += "from " + PlanDateText(s.start, monthNames) + " (no result)";
        }
        text += '\n';
    }
    return text;
}

std::string PlanToText(const ResearchPlan& plan) {
    if (plan.steps.empty()) return std::string();
    std::string text = IntText(plan.start.Year) + '-' + IntText(plan.start.Month) + '-' + IntText(plan.start.Day) +
                       '-' + IntText(plan.start.Hour) + '|';
    for (std::size_t i = 0; i < plan.steps.size(); ++i) {
        if (i > 0) text += ';';
        text += IntText(plan.steps[i].teamId) + ':' + IntText(plan.steps[i].techId);
    }
    return text;
}

namespace {

// Reads a whole decimal number (an optional "-" when `signedNumber`) at the
// front of `text` and removes it; false when there is none.
bool TakeInt(std::string_view& text, int& value, bool signedNumber) {
    if (text.empty() || (text.front() == '-' && !signedNumber) || text.front() == '+') return false;
    const char* end = text.data() + text.size();
    const auto [next, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc()) return false;
    text.remove_prefix(static_cast<std::size_t>(next - text.data()));
    return true;
}

bool TakeChar(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

std::optional<ResearchPlan> PlanFromText(std::string_view text) {
    ResearchPlan plan;
    if (text.empty()) return plan;
    GameDate& d = plan.start;
    if (!TakeInt(text, d.Year, true) || !TakeChar(text, '-') || !TakeInt(text, d.Month, false) ||
        !TakeChar(text, '-') || !TakeInt(text, d.Day, false) || !TakeChar(text, '-') ||
        !TakeInt(text, d.Hour, false) || !TakeChar(text, '|')) {
        return std::nullopt;
    }
    if (d.Month < 1 || d.Month > kMonthsPerYear || d.Day < 1 || d.Day > kDaysPerMonth || d.Hour < 0 || d.Hour > 23) {
        return std::nullopt;
    }
    while (!text.empty()) {
        PlanStep step;
        if (!TakeInt(text, step.teamId, true) || !TakeChar(text, ':') || !TakeInt(text, step.techId, true)) {
            return std::nullopt;
        }
        plan.steps.push_back(step);
        if (!text.empty() && (!TakeChar(text, ';') || text.empty())) return std::nullopt;
    }
    if (plan.steps.empty()) return std::nullopt;
    return plan;
}

}  // namespace vra
