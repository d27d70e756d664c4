#include "research/schedule_search.h"

#include <algorithm>
#include <tuple>

#include "gamedata/catalogue.h"
#include "research/calendar.h"
#include "research/finish_date.h"

namespace vra::schedule_search {

namespace {

constexpr std::uint64_t kEmptyKey = ~std::uint64_t{0};
constexpr int kLastFinishingDay = kDayLimit - 1;  // 9998: the most days a step may take

std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
}

long long AbsoluteDay(const GameDate& d) {
    return static_cast<long long>(d.Year) * kDaysPerYear + (d.Month - 1) * kDaysPerMonth + (d.Day - 1);
}

int ClampDay(long long day) { return static_cast<int>(std::clamp<long long>(day, 0, kNever)); }

// A small deterministic random source for the local search.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        state_ += 0x9e3779b97f4a7c15ULL;
        return Mix(state_);
    }
    int Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t state_;
};

// The steps of a schedule in start order (same day: step order).
std::vector<int> StartOrder(const std::vector<Placement>& steps) {
    std::vector<int> order(steps.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return std::tie(steps[static_cast<size_t>(a)].start, a) < std::tie(steps[static_cast<size_t>(b)].start, b);
    });
    return order;
}

// -1, 0 or 1 as the placement (start, step, team) comes before, equals or
// follows the other.
int CompareEntry(const Placement& a, int stepA, const Placement& b, int stepB) {
    const auto ka = std::make_tuple(a.start, stepA, a.team);
    const auto kb = std::make_tuple(b.start, stepB, b.team);
    return ka < kb ? -1 : (kb < ka ? 1 : 0);
}

}  // namespace

// ---- memo ----

DaysMemo::DaysMemo() : keys_(1024, kEmptyKey), values_(1024, 0) {}

int DaysMemo::Find(std::uint64_t key) const {
    const size_t mask = keys_.size() - 1;
    for (size_t i = Mix(key) & mask;; i = (i + 1) & mask) {
        if (keys_[i] == key) return values_[i];
        if (keys_[i] == kEmptyKey) return -1;
    }
}

void DaysMemo::Store(std::uint64_t key, int days) {
    if ((count_ + 1) * 2 > keys_.size()) Grow();
    const size_t mask = keys_.size() - 1;
    size_t i = Mix(key) & mask;
    while (keys_[i] != kEmptyKey && keys_[i] != key) i = (i + 1) & mask;
    if (keys_[i] == kEmptyKey) ++count_;
    keys_[i] = key;
    values_[i] = days;
}

void DaysMemo::Grow() {
    std::vector<std::uint64_t> keys(keys_.size() * 2, kEmptyKey);
    std::vector<int> values(keys.size(), 0);
    const size_t mask = keys.size() - 1;
    for (size_t j = 0; j < keys_.size(); ++j) {
        if (keys_[j] == kEmptyKey) continue;
        size_t i = Mix(keys_[j]) & mask;
        while (keys[i] != kEmptyKey) i = (i + 1) & mask;
        keys[i] = keys_[j];
        values[i] = values_[j];
    }
    keys_.swap(keys);
    values_.swap(values);
}

// ---- instance ----

GameDate Instance::DateOf(int day) const {
    GameDate d = AddDays(start, day);
    d.Hour = 0;
    return d;
}

int Instance::Days(int step, int team, int day) {
    // From constantFrom on the research no longer starts before the
    // technology's year (nor on its last day before it): every start day from
    // there needs the same days.
    day = std::clamp(day, 0, constantFrom[static_cast<size_t>(step)]);
    const std::uint64_t key =
        (static_cast<std::uint64_t>(step * Teams() + team) << 32) | static_cast<std::uint32_t>(day);
    int days = memo_.Find(key);
    if (days >= 0) return days;
    ResearchModifiers m = modifiers;
    m.hasBlueprint = blueprint[static_cast<size_t>(step)];
    const int position = techPosition[static_cast<size_t>(step)];
    days = ResearchDays(catalogue->TechAt(position), TechComponents(catalogue->Techs, position),
                        catalogue->TeamAt(teamPosition[static_cast<size_t>(team)]), m, DateOf(day));
    memo_.Store(key, days);
    return days;
}

void Instance::Prepare(bool onlyAvailable) {
    const long long startDay = AbsoluteDay(start);
    // 30 December of the last year the calendar counts.
    lastStartDay =
        ClampDay(AbsoluteDay(GameDate{static_cast<int>(kHighestYear), kMonthsPerYear, kDaysPerMonth, 0}) - startDay);
    const int n = Steps(), teams = Teams();
    constantFrom.assign(static_cast<size_t>(n), 0);
    for (int j = 0; j < n; ++j) {
        const int year = catalogue->TechAt(techPosition[static_cast<size_t>(j)]).Year;
        // The early-research term is 0 from the day before 1 January of the year on.
        constantFrom[static_cast<size_t>(j)] = ClampDay(static_cast<long long>(year) * kDaysPerYear - 1 - startDay);
    }
    windowFrom.assign(static_cast<size_t>(n * teams), 0);
    windowUntil.assign(static_cast<size_t>(n * teams), 0);
    minDays.assign(static_cast<size_t>(n), kNever);
    minDaysUnlimited.assign(static_cast<size_t>(n), kNever);
    int latestFrom = 0;
    for (int k = 0; k < teams; ++k) {
        const TechTeam& team = catalogue->TeamAt(teamPosition[static_cast<size_t>(k)]);
        // The team list's date filter: available from StartYear up to, not
        // including, EndYear.
        const int teamFrom =
            onlyAvailable ? ClampDay(static_cast<long long>(team.StartYear) * kDaysPerYear - startDay) : 0;
        const int teamUntil =
            onlyAvailable ? ClampDay(static_cast<long long>(team.EndYear) * kDaysPerYear - startDay) : kNever;
        for (int j = 0; j < n; ++j) {
            // A later start never finishes later, and each day's progress
            // depends only on that day's date; so the days needed move the
            // same way all along (fewer and fewer under a penalty for early
            // research, more and more under a bonus) and are the same from
            // constantFrom on. The days on which the step finishes within the
            // day limit are therefore one interval, found from its two ends.
            const int c = constantFrom[static_cast<size_t>(j)];
            const bool firstOk = Days(j, k, 0) <= kLastFinishingDay;
            const bool lastOk = Days(j, k, c) <= kLastFinishingDay;
            int limitFrom = 0, limitUntil = kNever;
            if (!firstOk && !lastOk) {
                limitFrom = kNever;
            } else if (!firstOk) {  // first day that finishes in time
                int lo = 0, hi = c;
                while (hi - lo > 1) {
                    const int mid = lo + (hi - lo) / 2;
                    (Days(j, k, mid) <= kLastFinishingDay ? hi : lo) = mid;
                }
                limitFrom = hi;
            } else if (!lastOk) {  // last day that finishes in time
                int lo = 0, hi = c;
                while (hi - lo > 1) {
                    const int mid = lo + (hi - lo) / 2;
                    (Days(j, k, mid) <= kLastFinishingDay ? lo : hi) = mid;
                }
                limitUntil = hi;
            }
            const size_t at = static_cast<size_t>(j * teams + k);
            windowFrom[at] = std::max(teamFrom, limitFrom);
            windowUntil[at] = std::min(teamUntil, limitUntil);
            if (windowFrom[at] < windowUntil[at]) {
                latestFrom = std::max(latestFrom, windowFrom[at]);
                minDaysUnlimited[static_cast<size_t>(j)] =
                    std::min(minDaysUnlimited[static_cast<size_t>(j)], FewestIn(j, k, windowFrom[at], windowUntil[at]));
            }
            // No step starts after the calendar's last start day.
            windowUntil[at] = std::min(windowUntil[at], lastStartDay + 1);
            if (windowFrom[at] < windowUntil[at]) {
                minDays[static_cast<size_t>(j)] =
                    std::min(minDays[static_cast<size_t>(j)], FewestIn(j, k, windowFrom[at], windowUntil[at]));
            }
        }
    }
    // Steps placed as early as they can go start by the latest window's
    // opening plus every step's days one after another.
    yearLimitNear = lastStartDay < static_cast<long long>(latestFrom) + static_cast<long long>(n) * kDayLimit;
}

int Instance::FewestIn(int step, int team, int from, int until) {
    // The days move one way only along the start days: the fewest lie at an end.
    return std::min(Days(step, team, from), Days(step, team, until - 1));
}

// ---- schedules ----

void Evaluate(Schedule& s, int teamCount) {
    s.valid = true;
    s.makespan = 0;
    s.sumFinish = 0;
    std::vector<char> used(static_cast<size_t>(teamCount), 0);
    s.teams = 0;
    for (const Placement& p : s.steps) {
        if (p.team < 0) {
            s.valid = false;
            return;
        }
        s.makespan = std::max<long long>(s.makespan, p.finish);
        s.sumFinish += p.finish;
        if (!used[static_cast<size_t>(p.team)]) {
            used[static_cast<size_t>(p.team)] = 1;
            ++s.teams;
        }
    }
}

namespace {

// -1, 0, 1 as a's finish, sum and team count come before, equal or follow b's.
int CompareValue(const Schedule& a, const Schedule& b) {
    const auto ka = std::make_tuple(a.makespan, a.sumFinish, a.teams);
    const auto kb = std::make_tuple(b.makespan, b.sumFinish, b.teams);
    return ka < kb ? -1 : (kb < ka ? 1 : 0);
}

}  // namespace

bool Better(const Schedule& a, const Schedule& b) {
    if (!a.valid) return false;
    if (!b.valid) return true;
    if (const int c = CompareValue(a, b)) return c < 0;
    const std::vector<int> oa = StartOrder(a.steps), ob = StartOrder(b.steps);
    for (size_t i = 0; i < oa.size() && i < ob.size(); ++i) {
        const int c =
            CompareEntry(a.steps[static_cast<size_t>(oa[i])], oa[i], b.steps[static_cast<size_t>(ob[i])], ob[i]);
        if (c) return c < 0;
    }
    return false;
}

bool Budget::Spend(long long n) {
    used_ += n;
    sinceCheck_ += n;
    if (sinceCheck_ >= 256) {
        sinceCheck_ = 0;
        if (cancel_ && cancel_->load(std::memory_order_relaxed)) cancelled_ = stopped_ = true;
    }
    if (used_ > limit_) stopped_ = true;
    return !stopped_;
}

// ---- exact search ----

namespace {

// Branch-and-bound over active schedules built in start order.
//
// A step that starts earlier never finishes later: each day's progress depends
// only on that day's date, the team, the component and the modifiers, never on
// the start date, and it has the same sign every day. So any schedule can be
// turned, step by step in start order, into one where every step starts as
// early as its prerequisite, its team, the slots and its team's window allow,
// without any finish moving later; the best schedule (ties included, as Better
// orders them) is such an active schedule. The search builds exactly these:
// each node adds one step at the earliest day allowed, no earlier than the
// step added before it (and, on that same day, only a later-numbered step),
// so every active schedule is built once, in its start order.
class BranchAndBound {
public:
    BranchAndBound(Instance& instance, Budget& budget, Schedule& best)
        : in_(instance),
          budget_(budget),
          best_(best),
          n_(instance.Steps()),
          teams_(instance.Teams()),
          slots_(std::max(1, instance.slotCount)) {
        place_.assign(static_cast<size_t>(n_), Placement{});
        placed_.assign(static_cast<size_t>(n_), 0);
        teamFree_.assign(static_cast<size_t>(teams_), 0);
        teamUse_.assign(static_cast<size_t>(teams_), 0);
        slotEnd_.assign(static_cast<size_t>(slots_), 0);
        lbFinish_.assign(static_cast<size_t>(n_), 0);
        sameClassBefore_.resize(static_cast<size_t>(teams_));
        for (int k = 0; k < teams_; ++k)
            for (int other = 0; other < k; ++other)
                if (in_.teamClass[static_cast<size_t>(other)] == in_.teamClass[static_cast<size_t>(k)])
                    sameClassBefore_[static_cast<size_t>(k)].push_back(other);
        RememberBest();
    }

    // False when the search was stopped by the budget.
    bool Run() { return Dfs(); }

    // Bounds on the last finish and the sum of finish days of any completion
    // of the current node; false when some step cannot be placed at all.
    //
    // upTo: only completions finishing by that day count (a step of theirs
    // starts by upTo at the latest), kNever for all.
    bool Bound(long long& makespan, long long& sumFinish, int* blocked = nullptr, int upTo = kNever) {
        const int base = std::max(lastStart_, SlotFree());  // every later step starts on or after this
        makespan = maxFinish_;
        sumFinish = sumFinish_;
        long long work = 0;
        // Steps are numbered after their prerequisites: lbFinish_ of every
        // prerequisite is known when a step is reached.
        for (int j = 0; j < n_; ++j) {
            if (placed_[static_cast<size_t>(j)]) continue;
            int earliest = base;
            for (int p : in_.prerequisites[static_cast<size_t>(j)])
                earliest = std::max(earliest, placed_[static_cast<size_t>(p)] ? place_[static_cast<size_t>(p)].finish
                                                                              : lbFinish_[static_cast<size_t>(p)]);
            long long fewest = kNever;
            int shortest = kNever;
            for (int k = 0; k < teams_; ++k) {
                const int s = std::max({earliest, teamFree_[static_cast<size_t>(k)], in_.From(j, k)});
                const int until = std::min(in_.Until(j, k), upTo >= kNever ? kNever : upTo + 1);
                if (s >= until) continue;
                // Finishing is monotone in the start: no start from s on ends sooner.
                const int days = in_.Days(j, k, s);
                fewest = std::min<long long>(fewest, s + days);
                // The days move one way along the start days: the fewest of
                // the starts the step could have (s to the last one that still
                // counts) are at one of the two ends.
                const int last = std::min(until - 1, std::max(s, in_.constantFrom[static_cast<size_t>(j)]));
                shortest = std::min({shortest, days, in_.Days(j, k, last)});
            }
            if (fewest >= kNever) {
                if (blocked) *blocked = j;
                return false;
            }
            lbFinish_[static_cast<size_t>(j)] = static_cast<int>(fewest);
            makespan = std::max(makespan, fewest);
            sumFinish += fewest;
            work += shortest;
        }
        // The slots' remaining room from `base` on must hold the work left.
        long long occupied = work;
        for (int end : slotEnd_) occupied += std::max(base, end);
        makespan = std::max(makespan, (occupied + slots_ - 1) / slots_);
        return true;
    }

    long long BoundCost() const { return static_cast<long long>(n_ - depth_) * teams_; }

private:
    struct Child {
        int finish, start, step, team;
    };

    int SlotFree() const { return *std::min_element(slotEnd_.begin(), slotEnd_.end()); }

    void RememberBest() { bestOrder_ = best_.valid ? StartOrder(best_.steps) : std::vector<int>{}; }

    // The steps added so far come after the best schedule's first steps.
    bool PrefixAfterBest() const {
        for (int i = 0; i < depth_ && i < static_cast<int>(bestOrder_.size()); ++i) {
            const int a = sequence_[static_cast<size_t>(i)], b = bestOrder_[static_cast<size_t>(i)];
            const int c = CompareEntry(place_[static_cast<size_t>(a)], a, best_.steps[static_cast<size_t>(b)], b);
            if (c) return c > 0;
        }
        return false;
    }

    bool Dfs() {
        if (depth_ == n_) {
            Schedule s;
            s.steps = place_;
            Evaluate(s, teams_);
            if (Better(s, best_)) {
                best_ = std::move(s);
                RememberBest();
            }
            return true;
        }
        if (!budget_.Spend(BoundCost())) return false;
        long long makespan = 0, sumFinish = 0;
        if (!Bound(makespan, sumFinish, nullptr, best_.valid ? static_cast<int>(best_.makespan) : kNever)) return true;
        if (best_.valid) {
            const auto mine = std::make_tuple(makespan, sumFinish, usedTeams_);
            const auto theirs = std::make_tuple(best_.makespan, best_.sumFinish, best_.teams);
            if (mine > theirs || (mine == theirs && PrefixAfterBest())) return true;
        }

        std::vector<Child> children;
        long long tries = 0;
        for (int j = 0; j < n_; ++j) {
            if (placed_[static_cast<size_t>(j)]) continue;
            const auto& needs = in_.prerequisites[static_cast<size_t>(j)];
            if (std::any_of(needs.begin(), needs.end(), [&](int p) { return !placed_[static_cast<size_t>(p)]; }))
                continue;
            int low = lastStep_ < 0 ? 0 : (j > lastStep_ ? lastStart_ : lastStart_ + 1);
            for (int p : needs) low = std::max(low, place_[static_cast<size_t>(p)].finish);
            low = std::max(low, SlotFree());
            for (int k = 0; k < teams_; ++k) {
                ++tries;
                // Of teams that research alike and have not worked yet, only
                // the first is tried: the others give the same schedule with
                // a later team.
                if (!teamUse_[static_cast<size_t>(k)]) {
                    bool twin = false;
                    for (int other : sameClassBefore_[static_cast<size_t>(k)])
                        if (!teamUse_[static_cast<size_t>(other)]) twin = true;
                    if (twin) continue;
                }
                const int s = std::max({low, teamFree_[static_cast<size_t>(k)], in_.From(j, k)});
                if (s >= in_.Until(j, k)) continue;
                const int f = s + in_.Days(j, k, s);
                if (best_.valid && f > best_.makespan) continue;
                children.push_back({f, s, j, k});
            }
        }
        if (!budget_.Spend(tries)) return false;
        std::sort(children.begin(), children.end(), [](const Child& a, const Child& b) {
            return std::tie(a.finish, a.start, a.step, a.team) < std::tie(b.finish, b.start, b.step, b.team);
        });
        for (const Child& c : children) {
            if (!Descend(c)) return false;
        }
        return true;
    }

    bool Descend(const Child& c) {
        const size_t j = static_cast<size_t>(c.step), k = static_cast<size_t>(c.team);
        // Put the step in.
        const int savedLastStart = lastStart_, savedLastStep = lastStep_, savedMaxFinish = maxFinish_;
        const int savedTeamFree = teamFree_[k];
        const auto slot = static_cast<size_t>(std::min_element(slotEnd_.begin(), slotEnd_.end()) - slotEnd_.begin());
        const int savedSlotEnd = slotEnd_[slot];
        place_[j] = {c.start, c.finish, c.team};
        placed_[j] = 1;
        teamFree_[k] = c.finish;
        if (teamUse_[k]++ == 0) ++usedTeams_;
        slotEnd_[slot] = c.finish;
        lastStart_ = c.start;
        lastStep_ = c.step;
        maxFinish_ = std::max(maxFinish_, c.finish);
        sumFinish_ += c.finish;
        sequence_.push_back(c.step);
        ++depth_;

        const bool go_on = Dfs();

        // Take it out again.
        --depth_;
        sequence_.pop_back();
        sumFinish_ -= c.finish;
        maxFinish_ = savedMaxFinish;
        lastStep_ = savedLastStep;
        lastStart_ = savedLastStart;
        slotEnd_[slot] = savedSlotEnd;
        if (--teamUse_[k] == 0) --usedTeams_;
        teamFree_[k] = savedTeamFree;
        placed_[j] = 0;
        place_[j] = Placement{};
        return go_on;
    }

    Instance& in_;
    Budget& budget_;
    Schedule& best_;
    const int n_, teams_, slots_;
    std::vector<Placement> place_;
    std::vector<char> placed_;
    std::vector<int> teamFree_, teamUse_, slotEnd_, lbFinish_;
    std::vector<std::vector<int>> sameClassBefore_;
    std::vector<int> sequence_;   // steps in the order added
    std::vector<int> bestOrder_;  // the best schedule's steps in start order
    int usedTeams_ = 0;
    long long sumFinish_ = 0;
    int maxFinish_ = 0;
    int lastStart_ = 0, lastStep_ = -1;
    int depth_ = 0;
};

}  // namespace

int LowerBound(Instance& instance, int* blockedStep, int upTo) {
    Schedule none;
    Budget budget(0, nullptr);  // the bound spends nothing
    BranchAndBound root(instance, budget, none);
    long long makespan = 0, sumFinish = 0;
    if (!root.Bound(makespan, sumFinish, blockedStep, upTo)) return -1;
    return static_cast<int>(std::min<long long>(makespan, kNever));
}

bool ExactSearch(Instance& instance, Budget& budget, Schedule& best) {
    BranchAndBound search(instance, budget, best);
    return search.Run();
}

// ---- heuristic ----

namespace {

// Serial list scheduling: steps in a given order, each at the earliest day on
// which its prerequisite has finished, its team is free and a slot is free
// all the way to its finish (gaps left by earlier steps are used).
class ListScheduler {
public:
    explicit ListScheduler(Instance& instance)
        : in_(instance), n_(instance.Steps()), teams_(instance.Teams()), slots_(std::max(1, instance.slotCount)) {}

    // teams: a team per step, or -1 to take the team that finishes first
    // (fewestDays: the team that needs the fewest days, then finishes first;
    // it spares the slots when they are what holds the plan up). chosen
    // receives the teams used. Spends one search step per team tried.
    Schedule Build(const std::vector<int>& order, const std::vector<int>& teams, Budget& budget,
                   std::vector<int>* chosen, bool fewestDays = false) {
        Schedule s;
        s.steps.assign(static_cast<size_t>(n_), Placement{});
        busy_.assign(static_cast<size_t>(teams_), {});
        all_.clear();
        std::vector<int> use(static_cast<size_t>(teams_), 0);
        if (chosen) chosen->assign(static_cast<size_t>(n_), -1);
        for (int j : order) {
            int low = 0;
            for (int p : in_.prerequisites[static_cast<size_t>(j)])
                low = std::max(low, s.steps[static_cast<size_t>(p)].finish);
            const int fixed = teams[static_cast<size_t>(j)];
            Placement bestPlace;
            for (int k = fixed >= 0 ? fixed : 0; k < (fixed >= 0 ? fixed + 1 : teams_); ++k) {
                int finish = 0;
                const int start = Earliest(j, k, low, finish);
                if (start < 0) continue;
                const int days = fewestDays ? finish - start : 0;
                const int bestDays = fewestDays && bestPlace.team >= 0 ? bestPlace.finish - bestPlace.start : 0;
                const bool better = bestPlace.team < 0 ||
                                    std::make_tuple(days, finish, use[static_cast<size_t>(k)] == 0, start) <
                                        std::make_tuple(bestDays, bestPlace.finish,
                                                        use[static_cast<size_t>(bestPlace.team)] == 0, bestPlace.start);
                if (better) bestPlace = {start, finish, k};
            }
            budget.Spend(fixed >= 0 ? 1 : teams_);
            if (bestPlace.team < 0) return s;  // no team can take the step: no schedule
            s.steps[static_cast<size_t>(j)] = bestPlace;
            ++use[static_cast<size_t>(bestPlace.team)];
            if (chosen) (*chosen)[static_cast<size_t>(j)] = bestPlace.team;
            if (bestPlace.finish > bestPlace.start) {
                busy_[static_cast<size_t>(bestPlace.team)].push_back({bestPlace.start, bestPlace.finish});
                all_.push_back({bestPlace.start, bestPlace.finish});
            }
        }
        Evaluate(s, teams_);
        return s;
    }

private:
    struct Span {
        int start, finish;
    };

    // The earliest day from `low` on for the step with the team; -1 when none.
    int Earliest(int j, int k, int low, int& finish) {
        int d = std::max(low, in_.From(j, k));
        const int until = in_.Until(j, k);
        // Each move below skips only days that cannot work: a start before the
        // blocking time finishes after it (finishing is monotone in the start).
        for (;;) {
            if (d >= until) return -1;
            const int f = d + in_.Days(j, k, d);
            if (f == d) {
                finish = f;
                return d;
            }
            bool moved = false;
            for (const Span& b : busy_[static_cast<size_t>(k)]) {
                if (b.start < f && b.finish > d) {
                    d = b.finish;
                    moved = true;
                    break;
                }
            }
            if (moved) continue;
            const int next = FirstFullDayEnd(d, f);
            if (next < 0) {
                finish = f;
                return d;
            }
            d = next;
        }
    }

    // When every slot is taken on some day of [from, until): the first day
    // after that on which a slot frees; else -1.
    int FirstFullDayEnd(int from, int until) {
        overlap_.clear();
        for (const Span& s : all_)
            if (s.start < until && s.finish > from) overlap_.push_back(s);
        if (static_cast<int>(overlap_.size()) < slots_) return -1;
        points_.clear();
        points_.push_back(from);
        for (const Span& s : overlap_)
            if (s.start > from) points_.push_back(s.start);
        std::sort(points_.begin(), points_.end());
        for (int t : points_) {
            int count = 0, firstEnd = kNever;
            for (const Span& s : overlap_) {
                if (s.start <= t && t < s.finish) {
                    ++count;
                    firstEnd = std::min(firstEnd, s.finish);
                }
            }
            if (count >= slots_) return firstEnd;
        }
        return -1;
    }

    Instance& in_;
    const int n_, teams_, slots_;
    std::vector<std::vector<Span>> busy_;
    std::vector<Span> all_, overlap_;
    std::vector<int> points_;
};

// A prerequisite-respecting order: among the steps whose prerequisites are
// all in the order already, the one with the smallest key (ties: lower number).
template <typename Key>
std::vector<int> PriorityOrder(const Instance& in, Key key) {
    const int n = in.Steps();
    std::vector<int> order;
    order.reserve(static_cast<size_t>(n));
    // Steps become ready once their last prerequisite is in the order.
    std::vector<int> waiting(static_cast<size_t>(n), 0);
    std::vector<std::vector<int>> dependants(static_cast<size_t>(n));
    for (int j = 0; j < n; ++j) {
        waiting[static_cast<size_t>(j)] = static_cast<int>(in.prerequisites[static_cast<size_t>(j)].size());
        for (int p : in.prerequisites[static_cast<size_t>(j)]) dependants[static_cast<size_t>(p)].push_back(j);
    }
    auto later = [&](int a, int b) { return std::make_pair(key(b), b) < std::make_pair(key(a), a); };
    std::vector<int> ready;
    for (int j = 0; j < n; ++j)
        if (!waiting[static_cast<size_t>(j)]) ready.push_back(j);
    std::make_heap(ready.begin(), ready.end(), later);
    while (!ready.empty()) {
        std::pop_heap(ready.begin(), ready.end(), later);
        const int pick = ready.back();
        ready.pop_back();
        order.push_back(pick);
        for (int d : dependants[static_cast<size_t>(pick)]) {
            if (--waiting[static_cast<size_t>(d)] == 0) {
                ready.push_back(d);
                std::push_heap(ready.begin(), ready.end(), later);
            }
        }
    }
    return order;
}

}  // namespace

Schedule Heuristic(Instance& in, Budget& budget) {
    const int n = in.Steps(), teams = in.Teams();
    ListScheduler scheduler(in);
    Schedule best;
    if (n == 0) {
        Evaluate(best, teams);
        return best;
    }

    // Priority rules: the longest chain of work still to follow first; the
    // step numbers; the shortest work first; the most dependants first.
    std::vector<long long> tail(static_cast<size_t>(n), 0);
    std::vector<int> dependants(static_cast<size_t>(n), 0);
    for (int j = n - 1; j >= 0; --j) {
        tail[static_cast<size_t>(j)] += in.minDays[static_cast<size_t>(j)];
        for (int p : in.prerequisites[static_cast<size_t>(j)]) {
            tail[static_cast<size_t>(p)] = std::max(tail[static_cast<size_t>(p)], tail[static_cast<size_t>(j)]);
            dependants[static_cast<size_t>(p)] += 1 + dependants[static_cast<size_t>(j)];
        }
    }
    std::vector<std::vector<int>> orders = {
        PriorityOrder(in, [&](int j) { return -tail[static_cast<size_t>(j)]; }),
        PriorityOrder(in, [&](int j) { return j; }),
        PriorityOrder(in, [&](int j) { return static_cast<long long>(in.minDays[static_cast<size_t>(j)]); }),
        PriorityOrder(in, [&](int j) { return -dependants[static_cast<size_t>(j)]; }),
    };
    const std::vector<int> anyTeam(static_cast<size_t>(n), -1);
    std::vector<int> bestOrder, bestTeams;
    for (const bool fewestDays : {false, true}) {
        for (const auto& order : orders) {
            std::vector<int> chosen;
            Schedule s = scheduler.Build(order, anyTeam, budget, &chosen, fewestDays);
            if (Better(s, best)) {
                best = std::move(s);
                bestOrder = order;
                bestTeams = chosen;
            }
            if (budget.Stopped()) return best;
        }
    }
    if (!best.valid || n < 2) return best;

    // Local search: move a step within the order, or give it another team,
    // keeping every change that is no worse; from time to time start again
    // from the best with a few changes forced.
    Random random(0x5eed5c4ed01eULL + static_cast<std::uint64_t>(n) * 131 + static_cast<std::uint64_t>(teams));
    std::vector<int> order = bestOrder, team = bestTeams;
    Schedule current = best;
    std::vector<int> position(static_cast<size_t>(n));
    std::vector<std::vector<int>> children(static_cast<size_t>(n));
    for (int j = 0; j < n; ++j)
        for (int p : in.prerequisites[static_cast<size_t>(j)]) children[static_cast<size_t>(p)].push_back(j);
    long long sinceBetter = 0;
    int forced = 0;
    while (!budget.Stopped()) {
        std::vector<int> tryOrder = order, tryTeam = team;
        const int kind = random.Below(10);
        const int j = random.Below(n);
        bool greedy = false;
        if (kind < 4) {
            const int k = random.Below(teams);
            if (k == team[static_cast<size_t>(j)]) continue;
            tryTeam[static_cast<size_t>(j)] = k;
        } else {
            for (int i = 0; i < n; ++i) position[static_cast<size_t>(order[static_cast<size_t>(i)])] = i;
            int lo = 0;
            for (int p : in.prerequisites[static_cast<size_t>(j)])
                lo = std::max(lo, position[static_cast<size_t>(p)] + 1);
            int hi = n - 1;
            for (int c : children[static_cast<size_t>(j)]) hi = std::min(hi, position[static_cast<size_t>(c)] - 1);
            const int from = position[static_cast<size_t>(j)];
            if (from < lo) lo = from;
            if (from > hi) hi = from;
            const int to = lo + random.Below(hi - lo + 1);
            if (to == from && kind < 8) continue;
            tryOrder.erase(tryOrder.begin() + from);
            tryOrder.insert(tryOrder.begin() + to, j);
            greedy = kind >= 8;
        }
        std::vector<int> chosen;
        Schedule s = greedy ? scheduler.Build(tryOrder, anyTeam, budget, &chosen, kind == 9)
                            : scheduler.Build(tryOrder, tryTeam, budget, nullptr);
        if (!s.valid) continue;
        if (greedy) tryTeam = chosen;
        const bool accept = forced > 0 || CompareValue(s, current) <= 0;
        if (forced > 0) --forced;
        if (accept) {
            order = std::move(tryOrder);
            team = std::move(tryTeam);
            current = s;
        }
        if (Better(s, best)) {
            best = std::move(s);
            bestOrder = order;
            bestTeams = team;
            sinceBetter = 0;
        } else if (++sinceBetter > 40LL * n) {
            order = bestOrder;
            team = bestTeams;
            current = best;
            forced = 3;
            sinceBetter = 0;
        }
    }
    return best;
}

}  // namespace vra::schedule_search
