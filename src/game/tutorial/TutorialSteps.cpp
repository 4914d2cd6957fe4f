/*
 * Builds each realm's list of steps from the configuration and finds the step that belongs to an
 * id, trigger, level, dialog, panel or custom data. load or parse must come first, and load again
 * after a change of realm, since the lookups walk _steps while matchesRealm reads the current
 * realm from the flags. _realmsSteps and _steps hold references to the same step objects, so a
 * shown mark or a trigger's state outlives a change of realm. The lookups give the first fit in id
 * order or null, except that forDialog prefers an exact level. isAvailable judges one given step
 * by level, progress, place and trigger.
 */
#include "game/tutorial/TutorialSteps.h"

#include "foundation/config/Config.h"
#include "game/level/LevelRealms.h"
#include "game/player/AppUserModel.h"
#include "game/player/levels/WinProgress.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/tutorial/TutorialProgress.h"
#include "game/tutorial/TutorialStepData.h"

#include <algorithm>
#include <stdexcept>

namespace skyrowan {
namespace {

/// Whether the tutorial of the game in play must check the level's progress.
struct ProgressCheck {
    bool checkLevelProgressNeeded = true;
};

ProgressCheck& progressCheck() {
    return context().one<ProgressCheck>();
}

constexpr auto STEPS_KEY = "steps";
constexpr std::string_view STEP_KEY_PREFIX = "step_";

bool isOnLevelScreen() {
    return MobileRoot::isInGameState();
}

/// A level screen of the campaign or a realm, not of the bonus or an optional level.
bool isOnRegularLevel() {
    return isOnLevelScreen() && !context().flags().isBonusLevel && !context().flags().isOptionalLevel;
}

// Unlike isOnRegularLevel, this does not ask for the level screen and does not rule out the bonus
// level.
const LevelInfo* currentRegularLevel() {
    const auto& level = context().flags().currentLevel;
    return level && !context().flags().isOptionalLevel ? level.get() : nullptr;
}

} // namespace

void TutorialSteps::load(const EventTrigger::Handler& onTrigger) {
    const std::string realm = context().flags().realm;
    // A stored list that is empty counts as not loaded, so the configuration is read again.
    if (const auto loaded = _realmsSteps.find(realm); loaded != _realmsSteps.end() && !loaded->second.empty()) {
        // Steps that stand already are left as they are: taking them again writes each step's count, and steps that
        // a copy of the process shares with its parent would cost it a page each.
        if (_steps != loaded->second) {
            _steps = loaded->second;
        }
        return;
    }
    const Value config = Config::getTutorialConfig(STEPS_KEY);
    if (config.isNull()) {
        throw std::runtime_error("Invalid tutorialConfig.json");
    }
    parse(config, onTrigger);
}

void TutorialSteps::parse(const Value& config, const EventTrigger::Handler& onTrigger) {
    const std::string realm = context().flags().realm;
    Steps steps;
    for (const auto& [key, stepConfig] : config.members()) {
        if (!std::string_view(key).starts_with(STEP_KEY_PREFIX)) {
            continue;
        }
        const Ref<TutorialStepData> step = TutorialStepData::fromConfig(stepConfig);
        // Such a step is left out of the stored list, so a later load of the same realm does not
        // bring it back.
        if (step->hwDependent && !DisplayManager::isHW()) {
            continue;
        }
        chargeTrigger(*step, onTrigger);
        // The vector may be a copy, but its references lead to the step's own holes, so the type
        // written here stays with the step. A type from the configuration is kept.
        for (const Ref<TutorialStepMaskData>& hole : step->mask.value_or(std::vector<Ref<TutorialStepMaskData>>())) {
            if (!hole->type) {
                hole->type = hole->inferredType();
            }
        }
        // The new list is not in _realmsSteps yet, so a step is not compared with itself.
        shareShownOneOff(*step);
        steps.push_back(step);
    }
    // The order decides which step a lookup returns. Ids read as 7, 3, 7 become 3, 7, 7, and the
    // stable sort keeps the 7 that was read first ahead.
    std::ranges::stable_sort(steps, std::less(), [](const Ref<TutorialStepData>& step) { return step->id; });
    // The copy is stored before the move below, which would leave nothing to store.
    _realmsSteps[realm] = steps;
    _steps = std::move(steps);
}

// The mark goes both ways. If step 12 was shown in one realm, the step 12 now being read for
// another becomes shown too; if the new one is marked already, the stored ones follow. The stored
// step needs only the same id and to be one-off, its realm is not asked.
void TutorialSteps::shareShownOneOff(TutorialStepData& step) const {
    if (!step.oneOff || step.realm != TutorialStepData::REALM_ANY) {
        return;
    }
    for (const auto& [otherRealm, otherSteps] : _realmsSteps) {
        for (const Ref<TutorialStepData>& other : otherSteps) {
            if (other->oneOff && other->id == step.id) {
                if (step.shown) {
                    other->shown = true;
                } else if (other->shown) {
                    step.shown = true;
                }
            }
        }
    }
}

void TutorialSteps::chargeTrigger(TutorialStepData& step, const EventTrigger::Handler& onTrigger) {
    if (!step.eventTrigger || step.eventTrigger->isTriggered()) {
        return;
    }
    // A dialog's step gets an empty handler, so its trigger starts nothing by itself. forDialog
    // checks isTriggered when it looks for a step.
    const EventTrigger::Handler handler = step.is(TutorialStepData::TYPE_DIALOG) ? EventTrigger::Handler() : onTrigger;
    step.eventTrigger->charge(handler, step.levelId, step.realm, step.place);
}

bool TutorialSteps::matchesRealm(const TutorialStepData& step) {
    return step.realm == context().flags().realm || step.realm == TutorialStepData::REALM_ANY;
}

TutorialStepData* TutorialSteps::byId(int id) const {
    if (id < 0) {
        return nullptr;
    }
    for (const Ref<TutorialStepData>& step : _steps) {
        if (step->id == id && matchesRealm(*step)) {
            return step;
        }
    }
    return nullptr;
}

TutorialStepData* TutorialSteps::byTrigger(const EventTrigger* trigger) const {
    for (const Ref<TutorialStepData>& step : _steps) {
        if (step->eventTrigger == trigger && matchesRealm(*step)) {
            return step;
        }
    }
    return nullptr;
}

// The level must be equal, and zero or less is turned away at once, so steps with level 0 or -1
// are not found here.
TutorialStepData* TutorialSteps::forLevel(int levelId, bool ingameStep, bool isJigsaw) const {
    if (levelId <= 0) {
        return nullptr;
    }
    for (const Ref<TutorialStepData>& step : _steps) {
        if (matchesRealm(*step) && step->levelId == levelId && !step->is(TutorialStepData::TYPE_CUSTOM) &&
            step->isIngame() == ingameStep && step->jigsaw == isJigsaw) {
            return step;
        }
    }
    return nullptr;
}

// The first place that the step has settles the answer, in the order map, bonus level, game. A
// step with none of them fits everywhere.
bool TutorialSteps::fitsPlace(const TutorialStepData& step) {
    if (step.hasPlace(TutorialStepData::PLACE_MAP)) {
        return !isOnLevelScreen();
    }
    if (step.hasPlace(TutorialStepData::PLACE_BONUS_LEVEL)) {
        return context().flags().isBonusLevel;
    }
    if (step.hasPlace(TutorialStepData::PLACE_GAME)) {
        return isOnLevelScreen();
    }
    return true;
}

TutorialStepData* TutorialSteps::forDialog(int levelId, const std::string& dialogName) const {
    if (levelId < 0 || dialogName.empty()) {
        return nullptr;
    }
    // A step for any level waits here while the search goes on for an exact one. With id 4 for
    // level 0 and id 9 for level 15, asking for level 15 gives 9. An exact step is returned even
    // when done, a waiting one must not be done.
    TutorialStepData* anyLevel = nullptr;
    for (const Ref<TutorialStepData>& step : _steps) {
        const bool fits = matchesRealm(*step) && step->is(TutorialStepData::TYPE_DIALOG) && step->isTriggered() &&
                          (step->levelId == levelId || step->levelId == 0) && step->dialog == dialogName &&
                          fitsPlace(*step);
        if (fits && step->levelId == levelId) {
            return step;
        }
        if (fits && step->levelId == 0 && !anyLevel && !TutorialProgress::isDone(*step)) {
            anyLevel = step;
        }
    }
    return anyLevel;
}

TutorialStepData* TutorialSteps::forPanel(int levelId) const {
    if (levelId < 0) {
        return nullptr;
    }
    for (const Ref<TutorialStepData>& step : _steps) {
        // The step's level is a lower bound: a step for level 10 fits at 10 and at 25 but not at
        // 9. Done steps are passed over, so the next one gets its turn.
        if (matchesRealm(*step) && step->is(TutorialStepData::TYPE_PANEL) && step->isTriggered() && step->dialog &&
            (step->levelId == 0 || step->levelId <= levelId) && fitsPlace(*step) && !TutorialProgress::isDone(*step)) {
            return step;
        }
    }
    return nullptr;
}

TutorialStepData* TutorialSteps::customByData(const Value& data) const {
    if (data.isNull()) {
        return nullptr;
    }
    for (const Ref<TutorialStepData>& step : _steps) {
        // An empty realm is accepted here, which matchesRealm alone would not do unless the
        // current realm is empty too.
        const bool isOwnRealm =
            step->realm.empty() || step->realm == context().flags().realm || step->realm == TutorialStepData::REALM_ANY;
        // A custom step must name a definite place; one with no place or with PLACE_ANY is not
        // found.
        const bool hasPlace = step->place && *step->place != TutorialStepData::PLACE_ANY && fitsPlace(*step);
        // The data are compared by their text, so two values made separately can match.
        if (step->is(TutorialStepData::TYPE_CUSTOM) && step->customData.toString() == data.toString() &&
            !step->customData.isNull() && isOwnRealm && hasPlace) {
            return step;
        }
    }
    return nullptr;
}

int TutorialSteps::referenceLevel(const TutorialStepData& step) {
    int level = Main::userModel()->getLastLevelIdByRealm(Realms::REGULAR);
    const bool isOwnRealm = step.realm != Realms::REGULAR && step.realm != TutorialStepData::REALM_ANY;
    if (step.is(TutorialStepData::TYPE_EVENT) || isOwnRealm) {
        // While a regular level is played, the level in question is the one after the last win:
        // after winning 14 it is 15 on the level screen and 14 on the map.
        level = WinProgress::getLastWinLevelId(context().flags().realm) + (isOnRegularLevel() ? 1 : 0);
    }
    // With no progress to go by, the level in play stands in.
    if (level == 0 && currentRegularLevel()) {
        level = currentRegularLevel()->id();
    }
    return level;
}

// `force` waives only the check that the step is done. Realm, level, place, trigger and the
// one-off mark still count.
bool TutorialSteps::isAvailable(const TutorialStepData* step, bool force) const {
    if (!step || step->is(TutorialStepData::TYPE_CUSTOM) || !matchesRealm(*step)) {
        return false;
    }
    bool matchesLevel = step->levelId == referenceLevel(*step);
    // With the progress check off, a step may match the level in play instead: with progress at 14
    // and level 20 being played, a step for 20 matches.
    if (!matchesLevel && !progressCheck().checkLevelProgressNeeded && currentRegularLevel()) {
        matchesLevel = step->levelId == currentRegularLevel()->id();
    }
    // Level -1 passes for each type that gets this far, level 0 for those other than field steps.
    bool levelRule = !progressCheck().checkLevelProgressNeeded || matchesLevel || step->levelId == -1 ||
                     (step->levelId == 0 && !step->is(TutorialStepData::TYPE_FIELD));
    if (step->is(TutorialStepData::TYPE_FIELD) && context().flags().isBonusLevel &&
        progressCheck().checkLevelProgressNeeded) {
        levelRule = false;
    }
    // A completed optional level rules its step out even when the progress check is off.
    if (step->mapSelectorId && step->optionalLevelId != -1 &&
        context().get<LevelRealms>().isOptionalLevelCompleted(step->optionalLevelId)) {
        levelRule = false;
    }
    if (!levelRule || (!force && TutorialProgress::isDone(*step))) {
        return false;
    }
    // For a step placed in the game the passes above are not enough: its level must have matched,
    // even with the progress check off.
    if (step->hasPlace(TutorialStepData::PLACE_GAME) && !(isOnLevelScreen() && matchesLevel)) {
        return false;
    }
    return fitsPlace(*step) && step->isTriggered() && !(step->oneOff && step->shown);
}

void TutorialSteps::setCheckLevelProgressNeeded(bool needed) {
    progressCheck().checkLevelProgressNeeded = needed;
}

} // namespace skyrowan
