/*
 * Passes a step's outcome and its own record on to the analytics, taking the level and realm from
 * the context at the time of the call. track and sendRecord work separately, and neither changes
 * the step.
 */
#include "game/tutorial/TutorialTracking.h"

#include "foundation/Log.h"
#include "game/records/levels/LevelInfo.h"
#include "game/server/SocialFBMobile.h"
#include "game/session/Context.h"
#include "game/tracking/LevelReports.h"
#include "game/tracking/SessionReports.h"
#include "game/tutorial/TutorialStepData.h"

namespace skyrowan {

void TutorialTracking::track(const TutorialStepData& step, bool completed) {
    const auto& level = context().flags().currentLevel;
    const int levelId = level ? level->id() : -1;
    const char* what = completed ? "completeTutorial" : "skipTutorial";
    // A report that throws a standard exception is logged and goes no further, so the caller
    // carries on. `what` and levelId are set outside the block because the log line needs them.
    try {
        const std::string stepText = std::to_string(step.id);
        const std::string levelType = level ? level->levelType() : "";
        if (completed) {
            context().get<LevelReports>().completeTutorial(toUint32(levelId), context().flags().realm, levelType,
                                                           stepText);
        } else {
            context().get<LevelReports>().skipTutorial(toUint32(levelId), context().flags().realm, levelType, stepText);
        }
    } catch (const std::exception&) {
        Log::error(fmt::format("Can not track '{}' for step {} on level {}", what, step.id, levelId));
    }
}

void TutorialTracking::sendRecord(const TutorialStepData& step) {
    if (!step.track) {
        return;
    }
    // A start funnel record without a step name sends nothing, and neither does a type other than
    // these two.
    if (step.track->type == TutorialStepTrackData::COMPLETE) {
        SocialFBMobile::trackTutorialComplete();
    } else if (step.track->type == TutorialStepTrackData::START_FUNNEL && !step.track->startFunnelStepName.empty()) {
        const auto& level = context().flags().currentLevel;
        context().get<SessionReports>().startFunnel(toUint32(level ? level->id() : -1),
                                                    step.track->startFunnelStepName);
    }
}

} // namespace skyrowan
