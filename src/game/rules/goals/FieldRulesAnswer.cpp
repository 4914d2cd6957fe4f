/*
 * Connects the board to the level's rules in both directions. Board events arrive over the
 * context's bus, where small functions unpack each event's Value and pass it on to
 * GameActionsController or GameTasksMobile. Questions and commands arrive through the FieldRules
 * interface and are forwarded to the static classes behind the goals, boosters, boss and bonus
 * chips. The answering object has no fields of its own, so nothing is lost if state is sought in
 * those classes instead. initializeActions() subscribes the listeners and destroyGoals() takes
 * them off again, both from one list.
 */
#include "game/rules/goals/FieldRulesAnswer.h"

#include "game/board/Blasts.h"
#include "game/board/Chip.h"
#include "game/board/Lines.h"
#include "game/board/Swap.h"
#include "game/field/match/FieldRules.h"
#include "game/field/match/GameActionEvent.h"
#include "game/player/achievements/AchievementsHelper.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/bosses/BossActions.h"
#include "game/rules/goals/DestroyBlockersTaskMobile.h"
#include "game/rules/goals/GameActionsController.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/rules/goals/flow/BonusChipManager.h"
#include "game/session/Context.h"
#include "game/shell/sound/Sounds.h"

#include <utility>
#include <vector>

namespace skyrowan {
namespace {

void onLinesMatched(const Value& data) {
    GameActionsController::matchCombination(data["count"].toInt(), data["fromSwap"].toBool());
}

void onSwapMatched(const Value& data) {
    GameActionsController::blowCombinations(data["chips"].to<GameActionEvent::Lines>());
}

void onFired(const Value& data) {
    // The chip is read from the event's whole Value, not from a named entry in it. An event that
    // tells of no chip is dropped, since blowChip() takes a reference.
    if (const Chip* fired = Chip::toldIn(data)) {
        GameActionsController::blowChip(*fired);
    }
}

void onSwapMade(const Value& data) {
    const Chip* touched = Chip::toldIn(data["ball1"]);
    const Chip* beside = Chip::toldIn(data["ball2"]);
    if (touched && beside) {
        GameActionsController::swapBalls(*touched, *beside);
    }
}

void onSpecialMade(const Value& data) {
    if (const Chip* made = Chip::toldIn(data["chip"])) {
        GameActionsController::createCombo(*made, data["fromSwap"].toBool());
    }
    // Runs even when no chip was told above, so the boost still reaches the log. The second
    // argument is true only when the event names both balls of a swap; one ball alone gives false.
    GameTasksMobile::logBoostsCount(true, Chip::toldIn(data["ball1"]) && Chip::toldIn(data["ball2"]));
}

/// What the rules hear of the board on the bus, in the order that they hear it.
std::vector<std::pair<EventName, Listener>> boardListeners() {
    // The list is built anew on each call, so removal relies on a callback made again from the
    // same function matching the one that was added. An event added here is both subscribed and
    // removed with no other edit.
    return {
        {Swap::MADE, callback(&onSwapMade)},
        {Blasts::FIRED, callback(&onFired)},
        {Lines::MATCHED, callback(&onLinesMatched)},
        {Lines::SPECIAL_MADE, callback(&onSpecialMade)},
        {Lines::SWAP_MATCHED, callback(&onSwapMatched)},
        {Chip::DESTROYED, callback(&GameTasksMobile::onBallDestroy)},
        {Chip::REPLACED, callback(&GameTasksMobile::onReplaceBall)},
        {Lines::TAKEN_BY_SWAP, callback(&GameTasksMobile::onRemoveBallManually)},
    };
}

class Answer final : public FieldRules {
public:
    // No fromStart is passed, so its default of true applies: this path starts a level and does
    // not resume one after a play-on.
    void setGameTask(LevelInfo* level) override { GameTasksMobile::setGameTask(level); }
    void destroyGoals() override {
        // The listeners leave the bus before the goals are dropped, so that a board event can't
        // reach goals that are already gone.
        for (const auto& [name, listener] : boardListeners()) {
            context().bus().removeEventListener(name, listener);
        }
        GameTasksMobile::destroy();
    }
    bool isGameEnded() override { return GameTasksMobile::isGameEnded(); }
    void checkGameStatus() override { GameTasksMobile::checkGameStatus(); }
    bool isAllTasksCompleted() override { return GameTasksMobile::isAllTasksCompleted(); }
    bool isConditionComplete(std::string_view key) override { return GameTasksMobile::isConditionComplete(key); }
    TaskConditions getTasksConditions() override { return GameTasksMobile::getTasksConditions(); }
    bool checkComplete(const Chip& chip, bool isSimple) override {
        return GameTasksMobile::checkComplete(chip, isSimple);
    }
    bool hasIngradientsToRemove() override { return GameTasksMobile::hasIngradientsToRemove(); }
    bool isHelperTask(std::string_view key) override { return GameTasksMobile::isHelperTask(key); }
    std::string conditionTypeOfBlocker(std::string_view type) override {
        return DestroyBlockersTaskMobile::getConditionTypeByBlockerType(type);
    }
    void initializeGameLoose(bool fromExitButton, bool fromTimebomb, bool fromGingerman) override {
        GameTasksMobile::initializeGameLoose(fromExitButton, fromTimebomb, fromGingerman);
    }
    bool guaranteedUsed() override { return GameTasksMobile::lossAsks().guaranteedUsed; }

    void initializeActions() override {
        // The counters are zeroed and the level start is announced before the rules begin to hear
        // the board, so no match can be reported ahead of its level.
        GameActionsController::initialize();
        for (auto& [name, listener] : boardListeners()) {
            context().bus().addEventListener(name, std::move(listener));
        }
    }

    bool isBoosterActivated() override { return BoosterMobile::isBoosterActivated(); }
    void placeStartBooster(int id) override {
        // An id without a booster changes nothing: no flag, achievement, sound or activation
        // follows.
        if (const Ref<BoosterMobile> booster = BoosterMobile::getBoosterByType(id)) {
            BoosterMobile::boostersCheat().isOnGameStart = true;
            AchievementsHelper::hitAchievementProgress(AchievementsHelper::getKeyForBooster(booster->id(), false));
            context().get<Sounds>().playSound("sound_emergence_booster_on_game_board");
            // The level's start has paid the unit that the booster brings onto the field, and the count that follows
            // the save has let it go already: the booster holds it until it stands there.
            booster->setCount(std::max(booster->count(), 1));
            // Needs the count raised above: 0 has become 1, while 3 stays 3. The flag
            // isOnGameStart is also up by now, so code that runs during the activation can see it.
            booster->activate();
            booster->usedRespond();
        }
    }
    bool bossReady() override { return BossActions::ready(); }
    void setBossMovesDecreased(bool decreased) override { BossActions::setMovesDecrased(decreased); }
    void resetBonusChips() override { BonusChipManager::reset(); }
};

} // namespace

void FieldRulesAnswer::install(Context& context) {
    // Registered under the interface, because Answer is local to this file and can't be named
    // elsewhere.
    context.provide<FieldRules, Answer>();
}

} // namespace skyrowan
