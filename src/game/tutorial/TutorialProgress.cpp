/*
 * Keeps a realm's progress as a string indexed by step id, in which "0" means still to do. The
 * string lives in the player's model and is read afresh for each query or change. Marking a step
 * handles its related steps first, then stores the changed string in the model and only then
 * saves, because saving reads the model again.
 */
#include "game/tutorial/TutorialProgress.h"

#include "foundation/Log.h"
#include "game/player/AppUserModel.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/tutorial/TutorialStepData.h"
#include "game/tutorial/TutorialSteps.h"

#include <algorithm>

namespace skyrowan {
namespace {

AppUserModel& player() {
    return *Main::userModel();
}

/// The progress reaches the server with the next synchronisation; nothing waits for this reply.
void ignoreReply(const Value&) {}

} // namespace

bool TutorialProgress::isDone(const TutorialStepData& step) {
    const std::string progress = player().getTutorialByRealm(step.progressRealm());
    // An id outside the string counts as done: with "10", step 0 is done, step 1 is to do, and
    // step 2 is done for want of a character.
    return step.id < 0 || static_cast<std::size_t>(step.id) >= progress.size() || progress[step.id] != '0';
}

bool TutorialProgress::hasStepsToDo(const std::string& realm) {
    return player().getTutorialByRealm(realm).find('0') != std::string::npos;
}

void TutorialProgress::markDone(const TutorialSteps& steps, int stepId, bool force) {
    std::vector<int> visited;
    markDone(steps, stepId, force, visited);
}

void TutorialProgress::markDone(const TutorialSteps& steps, int stepId, bool force, std::vector<int>& visited) {
    // Each step is visited once, so that related steps that name each other still end.
    if (stepId < 0 || std::ranges::count(visited, stepId) > 0) {
        return;
    }
    visited.push_back(stepId);
    std::string realm = context().flags().realm;
    if (const TutorialStepData* step = steps.byId(stepId)) {
        // Unforced, a panel's step ends the call here, so its related steps stay untouched too.
        if (step->is(TutorialStepData::TYPE_PANEL) && !force) {
            return;
        }
        Log::info(fmt::format("TutorialMobile | setTutorialDone | stepId: {} stepRealm:{}", stepId, step->realm));
        for (const int related : step->relatedSteps) {
            markDone(steps, related, force, visited);
        }
        // A step in the list names its own realm; an id that the list does not know falls back to
        // the current one.
        realm = step->progressRealm();
    }
    setCharacter(realm, stepId);
}

void TutorialProgress::setCharacter(const std::string& realm, int stepId) {
    std::string progress = player().getTutorialByRealm(realm);
    if (progress.size() <= static_cast<std::size_t>(stepId)) {
        // With "1" and step 3, three zeros are added to make "1000", which then becomes "1001".
        progress.append(stepId + 1 - progress.size(), '0');
    }
    if (progress[stepId] == '1') {
        return;
    }
    progress[stepId] = '1';
    player().setTutorialByRealm(progress, realm);
    save(realm);
}

void TutorialProgress::save(const std::string& realm) {
    context().get<Server>().setTutorial(callback(&ignoreReply), player().getTutorialByRealm(realm), realm);
}

std::string TutorialProgress::padded(const std::string& progress, std::size_t stepCount) {
    std::string state = progress;
    // Three steps turn "1" into "1000"; a string already longer comes back uncut.
    const std::size_t length = stepCount + 1;
    if (state.size() < length) {
        state.append(length - state.size(), '0');
    }
    return state;
}

} // namespace skyrowan
