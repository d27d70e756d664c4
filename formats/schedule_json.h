// The research schedule as JSON: what `research-assistant-cli schedule --json`
// prints, for any program that shows a schedule the same way (on
// nlohmann_json).
//
//   {"steps": [{"techId", "teamId", "slot", "start": {"year", "month", "day"},
//               "finish": {...}, "days"}, ...],   // in start order, slot 1..S
//    "finish": {...} or null,        // the last goal's finish
//    "totalDays": n or null,         // days from the plan's start to that finish
//    "optimal": true/false,          // proven optimal (finish, sum of finish days, teams)
//    "finishOptimal": true/false,    // no schedule finishes earlier
//    "lowerBoundDays": n or null,    // no schedule finishes sooner
//    "reason": null or "..."}        // why there is no schedule
#pragma once

#include <nlohmann/json.hpp>

#include "formats/core_english.h"
#include "gamedata/encoding.h"
#include "research/schedule.h"

namespace vra {

inline nlohmann::ordered_json ScheduleDateJson(const GameDate& d) {
    return {{"year", d.Year}, {"month", d.Month}, {"day", d.Day}};
}

inline nlohmann::ordered_json ScheduleJson(const ScheduleResult& r) {
    using Json = nlohmann::ordered_json;
    Json steps = Json::array();
    for (const ScheduleStep& s : r.steps) {
        steps.push_back(Json{{"techId", s.techId},
                             {"teamId", s.teamId},
                             {"slot", s.slot},
                             {"start", ScheduleDateJson(s.start)},
                             {"finish", ScheduleDateJson(s.finish)},
                             {"days", s.days}});
    }
    const bool has = r.HasSchedule();
    Json j;
    j["steps"] = std::move(steps);
    j["finish"] = has && r.finish ? ScheduleDateJson(*r.finish) : Json(nullptr);
    j["totalDays"] = has ? Json(r.totalDays) : Json(nullptr);
    j["optimal"] = has && r.optimal;
    j["finishOptimal"] = has && r.finishOptimal;
    j["lowerBoundDays"] = has && r.lowerBoundDays ? Json(*r.lowerBoundDays) : Json(nullptr);
    j["reason"] = has ? Json(nullptr) : Json(Cp1252ToUtf8(ScheduleFailureText(*r.failure)));
    return j;
}

}  // namespace vra
