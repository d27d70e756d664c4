/*
 * Reads and writes the research plan as one store value in its text form; a stored text that
 * cannot be parsed is copied to a second value before a new plan overwrites it.
 */
#include "platform/plan_store.h"

#include "platform/settings_store.h"

namespace vra::platform {

SavedPlan ReadSavedPlan(const SettingsStore& store, const vra::ModifierTexts& modifiersOfOldSteps) {
    SavedPlan saved;
    const std::optional<vra::ResearchPlan> plan =
        vra::PlanFromText(store.Read(kPlanValue).toStdString(), modifiersOfOldSteps, &saved.oldForm);
    if (plan) {
        saved.plan = *plan;
        // An empty plan has no steps that took the old modifiers, so it is not reported as old.
        if (saved.plan.steps.empty()) saved.oldForm = false;
    } else {
        saved.damaged = true;
        saved.oldForm = false;
    }
    return saved;
}

bool WriteSavedPlan(SettingsStore& store, const vra::ResearchPlan& plan, QString* problem) {
    const QString old = store.Read(kPlanValue);
    // Only a non-empty text that fails to parse is kept; a readable or empty old value is simply
    // replaced.
    if (!old.isEmpty() && !vra::PlanFromText(old.toStdString())) store.Write(kDamagedPlanValue, old);
    store.Write(kPlanValue, QString::fromStdString(vra::PlanToText(plan)));
    return store.Flush(problem);
}

}  // namespace vra::platform
