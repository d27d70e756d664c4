/*
 * Keeps a research plan: a start date and a list of steps, each holding a team id, a technology id
 * and its own modifier texts. SchedulePlan chains the steps, running the window's recalculation
 * for each one from the finish of the step before. Because of that chaining, every edit (append,
 * insert, remove, move) reshapes the dates that follow. PlanToText and PlanFromText turn a plan
 * into one line of text and back; the reader also accepts an older form whose steps carry no
 * modifiers and get the ones the caller passes.
 */
#include "research/plan.h"

#include <charconv>
#include <iterator>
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
        // Positions are 1-based and 0 means not found; with duplicate ids the first team wins.
        if (catalogue.TechTeams[i].Id == teamId) return static_cast<int>(i + 1);
    }
    return 0;
}

int TechPositionOfId(const Catalogue& catalogue, int techId) {
    for (std::size_t i = 0; i < catalogue.Techs.size(); ++i) {
        const TechEntry& t = catalogue.Techs[i];
        // Component rows are skipped, so a component with the same id as a technology is never
        // returned.
        if (!t.IsComponent && t.Id == techId) return static_cast<int>(i + 1);
    }
    return 0;
}

int TechPositionOfComponentId(const Catalogue& catalogue, int componentId) {
    int owner = 0;
    for (std::size_t i = 0; i < catalogue.Techs.size(); ++i) {
        const TechEntry& t = catalogue.Techs[i];
        if (!t.IsComponent) {
            // Remembers the latest Tech row so a component maps to the technology above it; a
            // component that comes before any Tech row gives 0.
            owner = static_cast<int>(i + 1);
        } else if (t.Id == componentId) {
            return owner;
        }
    }
    return 0;
}

std::vector<ScheduledStep> SchedulePlan(const Catalogue& catalogue, const ResearchPlan& plan) {
    std::vector<ScheduledStep> schedule;
    schedule.reserve(plan.steps.size());
    GameDate start = plan.start;
    for (const PlanStep& step : plan.steps) {
        ScheduledStep s;
        s.step = step;
        s.teamPosition = TeamPositionOfId(catalogue, step.teamId);
        s.techPosition = TechPositionOfId(catalogue, step.techId);
        s.start = start;
        s.finish = start;
        // A step whose team or technology id is not in the catalogue takes no time: its finish
        // equals its start.
        if (s.teamPosition > 0 && s.techPosition > 0) {
            // The very recalculation the window runs, with this step's start.
            RecalcInputs in;
            in.techPosition = s.techPosition;
            in.teamPosition = s.teamPosition;
            in.modifiers = step.modifiers;
            in.dayPosition = start.Day - 1;
            in.monthPosition = start.Month - 1;
            in.hourPosition = start.Hour;
            // The year goes in as whole-number text, as the year box would hold it, and the date
            // splits back into the 0-based day and month positions ComputeFinish expects.
            in.yearText = IntText(start.Year);
            const RecalcResult r = ComputeFinish(catalogue, in);
            // A withdrawn step also keeps its finish equal to its start, so the next step begins
            // at the same moment.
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
    // Only the first step fixes the plan's start; later appends leave it alone, so the schedule
    // keeps running from the original date.
    if (plan.steps.empty()) plan.start = currentStart;
    plan.steps.push_back(step);
}

bool RemoveStep(ResearchPlan& plan, std::size_t index) {
    if (index >= plan.steps.size()) return false;
    plan.steps.erase(plan.steps.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

bool InsertStep(ResearchPlan& plan, std::size_t index, const PlanStep& step) {
    // An index equal to the step count appends.
    if (index > plan.steps.size()) return false;
    plan.steps.insert(plan.steps.begin() + static_cast<std::ptrdiff_t>(index), step);
    return true;
}

bool MoveStepUp(ResearchPlan& plan, std::size_t index) {
    if (index == 0 || index >= plan.steps.size()) return false;
    std::swap(plan.steps[index - 1], plan.steps[index]);
    return true;
}

bool MoveStepDown(ResearchPlan& plan, std::size_t index) {
    // The last step, or any index past it, cannot move down.
    if (index + 1 >= plan.steps.size()) return false;
    std::swap(plan.steps[index], plan.steps[index + 1]);
    return true;
}

void TakeModifiers(ResearchPlan& plan, const ModifierTexts& modifiers) {
    for (PlanStep& step : plan.steps) {
        // Each step keeps its own blueprint tick; the other five texts are replaced.
        const bool blueprint = step.modifiers.blueprint;
        step.modifiers = modifiers;
        step.modifiers.blueprint = blueprint;
    }
}

std::optional<std::size_t> StepOfTech(const ResearchPlan& plan, int techId) {
    for (std::size_t i = 0; i < plan.steps.size(); ++i) {
        if (plan.steps[i].techId == techId) return i;
    }
    return std::nullopt;
}

namespace {

constexpr std::string_view kFormMark = "v2|";

// Everything outside this set is escaped, including the separators '|', ';', ':' and '%' itself.
// As a result a field never contains a separator, and splitting on them stays exact.
bool KeptAsItIs(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.' || c == '+' ||
           c == '-';
}

void AppendEscaped(std::string& out, std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (KeptAsItIs(b)) {
            out += c;
        } else {
            // Writes the byte as uppercase %XX: "a b" becomes "a%20b".
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The text of AppendEscaped; false when `field` is not such a text.
bool Unescape(std::string_view field, std::string& text) {
    text.clear();
    for (size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c == '%') {
            // A '%' needs two more characters after it, so "%2" at the end is rejected.
            if (i + 2 >= field.size()) return false;
            const int high = HexDigit(field[i + 1]), low = HexDigit(field[i + 2]);
            if (high < 0 || low < 0) return false;
            text += static_cast<char>(high * 16 + low);
            i += 2;
        } else if (KeptAsItIs(static_cast<unsigned char>(c))) {
            text += c;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string PlanToText(const ResearchPlan& plan) {
    // An empty plan is written as an empty text, which PlanFromText reads back as an empty plan.
    if (plan.steps.empty()) return std::string();
    std::string text(kFormMark);
    text += IntText(plan.start.Year) + '-' + IntText(plan.start.Month) + '-' + IntText(plan.start.Day) + '-' +
            IntText(plan.start.Hour) + '|';
    for (std::size_t i = 0; i < plan.steps.size(); ++i) {
        const PlanStep& step = plan.steps[i];
        const ModifierTexts& m = step.modifiers;
        if (i > 0) text += ';';
        // A step reads, for example, "12:345:1:2.0:1.00:0.00:-0.001:0:0"; steps are joined by ';'
        // after the "v2|Y-M-D-H|" head.
        text += IntText(step.teamId) + ':' + IntText(step.techId) + ':' + (m.blueprint ? '1' : '0');
        for (const std::string* field : {&m.blueprintBonus, &m.researchModifier, &m.difficultyAdjustment,
                                         &m.earlyResearchPenalty, &m.rocketSite, &m.nuclearReactor}) {
            text += ':';
            AppendEscaped(text, *field);
        }
    }
    return text;
}

namespace {

// Reads a whole decimal number (an optional "-" when `signedNumber`) at the
// front of `text` and removes it; false when there is none.
bool TakeInt(std::string_view& text, int& value, bool signedNumber) {
    // A leading '+' is refused here, and so is '-' for unsigned fields; from_chars fails on a
    // number that overflows int, which fails the read.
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

// The text up to the next `stop` (or the end), removed from `text` without the stop.
std::string_view TakeField(std::string_view& text, char stop) {
    const size_t at = text.find(stop);
    const std::string_view field = text.substr(0, at);
    // Without a stop, the rest of the text is the field and the text ends up empty.
    text.remove_prefix(at == std::string_view::npos ? text.size() : at + 1);
    return field;
}

// The modifiers of a step in the current form, ":1:2.0:1.00:0.00:-0.001:0:0".
bool ReadStepModifiers(std::string_view step, ModifierTexts& m) {
    // The step text starts right after the technology id, so it begins with ':'.
    if (!TakeChar(step, ':')) return false;
    const std::string_view blueprint = TakeField(step, ':');
    if (blueprint != "0" && blueprint != "1") return false;
    m.blueprint = blueprint == "1";
    std::string* fields[] = {&m.blueprintBonus,       &m.researchModifier, &m.difficultyAdjustment,
                             &m.earlyResearchPenalty, &m.rocketSite,       &m.nuclearReactor};
    for (size_t i = 0; i < std::size(fields); ++i) {
        // Each but the last ends in ":"; the last ends the step.
        const size_t colon = step.find(':');
        // Each of the first five fields must have a ':' ahead and the sixth must have none; a
        // trailing ':' or a missing field is rejected.
        if ((colon == std::string_view::npos) != (i + 1 == std::size(fields))) return false;
        if (!Unescape(TakeField(step, ':'), *fields[i])) return false;
    }
    return step.empty();
}

}  // namespace

std::optional<ResearchPlan> PlanFromText(std::string_view text, const ModifierTexts& modifiersOfOldSteps,
                                         bool* oldForm) {
    ResearchPlan plan;
    // An empty text gives an empty plan, not a failure.
    if (text.empty()) return plan;
    const bool current = text.substr(0, kFormMark.size()) == kFormMark;
    if (current) text.remove_prefix(kFormMark.size());
    // This is set before parsing, so it is set even when the text is rejected.
    if (oldForm) *oldForm = !current;
    GameDate& d = plan.start;
    // The year may be negative; the month, day and hour may not.
    if (!TakeInt(text, d.Year, true) || !TakeChar(text, '-') || !TakeInt(text, d.Month, false) ||
        !TakeChar(text, '-') || !TakeInt(text, d.Day, false) || !TakeChar(text, '-') || !TakeInt(text, d.Hour, false) ||
        !TakeChar(text, '|')) {
        return std::nullopt;
    }
    if (d.Month < 1 || d.Month > kMonthsPerYear || d.Day < 1 || d.Day > kDaysPerMonth || d.Hour < 0 || d.Hour > 23) {
        return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    for (;;) {
        const size_t semicolon = text.find(';');
        // Escaped fields never hold ';', so the first ';' ends the step; a trailing ';' leaves an
        // empty step, which fails on its team id.
        std::string_view stepText = text.substr(0, semicolon);
        PlanStep step;
        if (!TakeInt(stepText, step.teamId, true) || !TakeChar(stepText, ':') ||
            !TakeInt(stepText, step.techId, true)) {
            return std::nullopt;
        }
        if (current) {
            if (!ReadStepModifiers(stepText, step.modifiers)) return std::nullopt;
        } else {
            // The old form holds only team:technology; anything after the ids rejects it.
            if (!stepText.empty()) return std::nullopt;
            step.modifiers = modifiersOfOldSteps;
        }
        plan.steps.push_back(std::move(step));
        if (semicolon == std::string_view::npos) break;
        text.remove_prefix(semicolon + 1);
    }
    return plan;
}

}  // namespace vra
