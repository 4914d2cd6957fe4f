#pragma once

#include "engine/core/Value.h"
#include "game/tutorial/EventTrigger.h"

#include <map>
#include <string>
#include <vector>

namespace skyrowan {

class TutorialStepData;

/// The tutorial's steps: the list of each realm as the configuration gives it, and which of them may run where the
/// player stands.
class TutorialSteps {
public:
    using Steps = std::vector<Ref<TutorialStepData>>;

    /// False lets a step's level be the level being played instead of the player's progress.
    static void setCheckLevelProgressNeeded(bool needed);

    /// Takes the current realm's list, made once from the configuration; each step's trigger calls `onTrigger`.
    void load(const EventTrigger::Handler& onTrigger);
    /// Makes the current realm's list from a "steps" object of the configuration.
    void parse(const Value& config, const EventTrigger::Handler& onTrigger);
    const Steps& all() const { return _steps; }

    TutorialStepData* byId(int id) const;
    TutorialStepData* byTrigger(const EventTrigger* trigger) const;
    TutorialStepData* forLevel(int levelId, bool ingameStep = true, bool isJigsaw = false) const;
    TutorialStepData* forDialog(int levelId, const std::string& dialogName) const;
    TutorialStepData* forPanel(int levelId) const;
    TutorialStepData* customByData(const Value& data) const;
    bool isAvailable(const TutorialStepData* step, bool force = false) const;

private:
    static bool matchesRealm(const TutorialStepData& step);
    static bool fitsPlace(const TutorialStepData& step);
    static int referenceLevel(const TutorialStepData& step);
    static void chargeTrigger(TutorialStepData& step, const EventTrigger::Handler& onTrigger);
    /// A one-off step of every realm is shown once for all of them.
    void shareShownOneOff(TutorialStepData& step) const;

    std::map<std::string, Steps, std::less<>> _realmsSteps;
    Steps _steps;
};

} // namespace skyrowan
