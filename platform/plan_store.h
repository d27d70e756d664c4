// The research plan kept between runs: the store value "Plan" under the
// program's key, in the text form of research/plan.h. A value that cannot be
// read gives an empty plan and is left as it is; the first plan saved after
// that copies it to "PlanDamaged" before replacing it, so nothing is lost.
#pragma once

#include <QString>

#include "research/plan.h"

namespace vra::platform {

class SettingsStore;

inline const QString kPlanValue = QStringLiteral("Plan");
inline const QString kDamagedPlanValue = QStringLiteral("PlanDamaged");

struct SavedPlan {
    vra::ResearchPlan plan;
    bool damaged = false;  // the stored text could not be read
    bool oldForm = false;  // stored before steps kept their modifiers
};

// A plan stored before steps kept their modifiers gives its steps
// `modifiersOfOldSteps` (the caller writes it back then, so that this
// happens once).
SavedPlan ReadSavedPlan(const SettingsStore& store, const vra::ModifierTexts& modifiersOfOldSteps);
// Writes the plan and flushes the store; returns false, with *problem set
// (SettingsStore::Flush), when the file could not be written.
bool WriteSavedPlan(SettingsStore& store, const vra::ResearchPlan& plan, QString* problem = nullptr);

}  // namespace vra::platform
