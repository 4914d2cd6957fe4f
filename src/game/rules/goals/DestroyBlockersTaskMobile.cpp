/*
 * Counts destroyed chips against the goals of the current level. A blow names a chip type, which a
 * fixed table turns into a goal key, and the condition under that key is counted down. Blockers
 * that fly to their goal are handled apart: their arrival reports the condition and leaves the
 * count alone. The table lookup and the key tests are static and need no running goal.
 */
#include "game/rules/goals/DestroyBlockersTaskMobile.h"

#include "game/board/TurnState.h"
#include "game/field/model/ChipTypes.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/goals/tasks/DestroyBlockerInteractiveTask.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <algorithm>

namespace skyrowan {
namespace {

using Self = DestroyBlockersTaskMobile;

// Pairs a chip type with the goal key it counts for.
struct Target {
    std::string_view chipType;
    std::string_view key;
};

// Several chip types may share one key: the three glass types count for the one glass goal, and
// both striped directions for the striped one. Give a chip type a single row, because the search
// stops at the first match. Keys without a row, such as DESTROY_MODE_TARGET_SPECIAL_GLASS, are not
// produced by this table.
constexpr Target TARGETS[] = {
    {ChipTypes::GINGERMAN, Self::DESTROY_MODE_TARGET_GINGERMAN},
    {ChipTypes::WRAPPER, Self::DESTROY_MODE_TARGET_WRAPPER},
    {ChipTypes::WRAPPER_CLONE, Self::DESTROY_MODE_TARGET_CAKE},
    {ChipTypes::BLOCKER_GOLD_BAR, Self::DESTROY_MODE_TARGET_GOLD_BAR},
    {ChipTypes::COMB_4X_HORIZONTAL, Self::DESTROY_MODE_TARGET_STRIPED},
    {ChipTypes::COMB_4X_VERTICAL, Self::DESTROY_MODE_TARGET_STRIPED},
    {ChipTypes::GLASS, Self::DESTROY_MODE_TARGET_GLASS},
    {ChipTypes::GLASS_MEDIUM, Self::DESTROY_MODE_TARGET_GLASS},
    {ChipTypes::GLASS_HARD, Self::DESTROY_MODE_TARGET_GLASS},
    {ChipTypes::NET_MOVABLE, Self::DESTROY_MODE_TARGET_NET_MOVABLE},
    {ChipTypes::NET, Self::DESTROY_MODE_TARGET_NET},
    {ChipTypes::NET_CLONE, Self::DESTROY_MODE_TARGET_LIANA},
    {ChipTypes::LICORICE, Self::DESTROY_MODE_TARGET_LICORICE},
    {ChipTypes::BASKET_FULL, Self::DESTROY_MODE_TARGET_BASKET},
    {ChipTypes::EMBER, Self::DESTROY_MODE_TARGET_EMBER},
    {ChipTypes::TIMEBOMB, Self::DESTROY_MODE_TARGET_TIMEBOMB},
    {ChipTypes::CREAM, Self::DESTROY_MODE_TARGET_CREAM},
    {ChipTypes::FORM, Self::DESTROY_MODE_TARGET_FORM},
    {ChipTypes::PIE_5, Self::DESTROY_MODE_TARGET_PIE_5},
    {ChipTypes::PIE_6, Self::DESTROY_MODE_TARGET_PIE_6},
    {ChipTypes::TARGET, Self::DESTROY_MODE_TARGET_TARGET},
    {ChipTypes::DISH, Self::DESTROY_MODE_TARGET_DISH},
    {ChipTypes::LOCKED_PETS, Self::DESTROY_MODE_TARGET_LOCKED_PETS},
    {ChipTypes::MARKED_CANDY, Self::DESTROY_MODE_TARGET_MARKED_CANDY},
    {ChipTypes::LINE_DESTROYER_HORIZONTAL, Self::DESTROY_MODE_TARGET_LINE_DESTROYER},
    {ChipTypes::LINE_DESTROYER_VERTICAL, Self::DESTROY_MODE_TARGET_LINE_DESTROYER},
    {ChipTypes::SPECIAL_ROOT, Self::DESTROY_MODE_TARGET_SPECIAL_ROOT},
    {ChipTypes::SPECIAL_ROOT_CLONE, Self::DESTROY_MODE_TARGET_SPECIAL_ROOT_CLONE},
    {ChipTypes::MOVABLE_MARKER, Self::DESTROY_MODE_TARGET_MOVABLE_MARKER},
    // A level may ask for destroyed jam; the count is of jam blown, however far it has spread.
    {ChipTypes::RESPAWN, Self::DESTROY_MODE_TARGET_RESPAWN},
};

} // namespace

TaskConditions DestroyBlockersTaskMobile::getConditions(const Value& counts) {
    return LevelConditions::blockers(counts);
}

std::string DestroyBlockersTaskMobile::getConditionTypeByBlockerType(std::string_view type) {
    // The search compares text through the chipType member. LICORICE gives "tl", and a type
    // without a row reaches the end of the table and gives an empty key.
    const Target* target = std::ranges::find(TARGETS, type, &Target::chipType);
    return target == std::end(TARGETS) ? "" : std::string(target->key);
}

bool DestroyBlockersTaskMobile::isBallTarget(std::string_view key) {
    // Whole keys are compared, so "tl" passes here while "tlp", the locked pets, does not.
    return key == DESTROY_MODE_TARGET_TIMEBOMB || key == DESTROY_MODE_TARGET_LICORICE ||
           key == DESTROY_MODE_TARGET_GINGERMAN || key == DESTROY_MODE_TARGET_LINE_DESTROYER ||
           key == DESTROY_MODE_TARGET_MARKED_CANDY;
}

bool DestroyBlockersTaskMobile::isGlassTarget(std::string_view key) {
    return key == DESTROY_MODE_TARGET_SPECIAL_GLASS || key == DESTROY_MODE_TARGET_GLASS;
}

bool DestroyBlockersTaskMobile::isDropOrPuzzleDropTask(std::string_view key) {
    // The puzzle drop's key belongs to the interactive task, the ingredient's to this class.
    return key == DestroyBlockerInteractiveTask::DESTROY_MODE_TARGET_PUZZLE_DROP ||
           key == DESTROY_MODE_TARGET_INGRADIENT;
}

bool DestroyBlockersTaskMobile::isSpecialRootTarget(std::string_view key) {
    return key == DESTROY_MODE_TARGET_SPECIAL_ROOT || key == DESTROY_MODE_TARGET_SPECIAL_ROOT_CLONE;
}

void DestroyBlockersTaskMobile::init() {
    // A current level must be set by now. The conditions are filled before the listeners are
    // added, so that the first blow already finds them.
    _taskConditions = getConditions(context().flags().currentLevel->lockerConditions());
    listen(GameEvents::BLOCKER_BLOWED_TASK, callback(this, &Self::onBlockerBlow));
    listen(GameEvents::FLYING_BLOCKER_BLOWED, callback(this, &Self::onFlyingBlow));
    listen(GameEvents::TASK_GUARANTED_COMPLETE, callback(this, &Self::completeTask));
}

void DestroyBlockersTaskMobile::onBlockerBlow(const Value& blow) {
    // Taken before the count, so that only the blow that completes the goal can announce it. If
    // one glass is left and its blow completes the goal while the field is ready for a turn, the
    // event goes out; a further blow finds the goal complete already and stays silent.
    const bool wasComplete = isComplete();
    countDown(getConditionTypeByBlockerType(blow["type"].toString()));
    completeIfAllMet();
    // A blocker whose blow ends an animation may go after the field was judged; no turn would judge it again.
    if (!wasComplete && isComplete() && TurnState::ofLevel().state() == GameStates::READY_FOR_TURN) {
        context().bus().dispatch(GameEvents::TASK_AUTO_COMPLETED);
    }
}

void DestroyBlockersTaskMobile::onFlyingBlow(const Value& arrival) {
    // The type is looked up as it comes, without the table, so it has to be a goal key. An arrival
    // that matches no condition is ignored.
    if (TaskConditionModel* condition = getConditionByType(arrival["type"].toString())) {
        report(condition);
    }
}

} // namespace skyrowan
