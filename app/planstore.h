// The research plan kept between runs: the store value "Plan" under the
// program's key, in the text form of research/plan.h. A value that cannot be
// read gives an empty plan and is left as it is; the first plan saved after
// that copies it to "PlanDamaged" before replacing it, so nothing is lost.
#pragma once

#include <QString>

#include "research/plan.h"

namespace vra::app {

class SettingsStore;

inline const QString kPlanValue = QStringLiteral("Plan");
inline const QString kDamagedPlanValue = QStringLiteral("PlanDamaged");

struct SavedPlan {
    vra::ResearchPlan plan;
    bool damaged = false;  // the stored text could not be read
};

SavedPlan ReadSavedPlan(const SettingsStore& store);
// Writes the plan and flushes the store; returns false, with *problem set
// (SettingsStore::Flush), when the file could not be written.
bool WriteSavedPlan(SettingsStore& store, const vra::ResearchPlan& plan, QString* problem = nullptr);

}  // namespace vra::app
