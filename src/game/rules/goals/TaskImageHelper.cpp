/*
 * Chooses the icon name for a goal's condition from its task flag, and for most kinds from its key
 * as well. Blockers go through a fixed table, while chips, ingredients and puzzle pieces get a
 * name put together from a prefix and a part of the condition. It keeps no state, so equal
 * conditions give equal names.
 */
#include "game/rules/goals/TaskImageHelper.h"

#include "engine/core/Numbers.h"
#include "game/records/levels/TaskConditionModel.h"
#include "game/records/levels/TaskFlags.h"
#include "game/rules/goals/tasks/DestroyBlockerInteractiveTask.h"

#include <algorithm>

namespace skyrowan {
namespace {

struct Icon {
    std::string_view key;
    std::string_view texture;
};

// Keys are compared whole, so the order of rows doesn't matter even where one key begins another,
// as "tn" does "tnm" and "tnl". If a key were listed twice, the first row would win.
constexpr Icon BLOCKER_ICONS[] = {
    {"tb", "blockerBasketComplete"},
    {"te", "blockerEmber"},
    {"tt", "timebomb7"},
    {"tg", "gingermanGoals"},
    {"tl", "blockerLicorice1"},
    {"tnm", "netMovableGoals"},
    {"tn", "net"},
    {"tnl", "chipBlocker_1"},
    {"ts", "ball4XGoals"},
    {"tc", "blockerWrapper6"},
    {"tcg", "blockerGoldBartarget"},
    {"tbmm", "blockerMovableMarker"},
    {"tcc", "blockerWrapperCake1"},
    {"tcr", "staticBlockerCreamGoals"},
    {"tf", "staticBlockerFormGoals"},
    {"tp5", "blockerPie5"},
    {"tp6", "blockerPie6"},
    {"tct", "blockerTarget"},
    {"td", "blockerDish"},
    {"tlp", "blockerLockedPetGoals"},
    {"tmb", "ballMarkedCandyGoals"},
    {"tcb", "ballLineDestroyerGoals"},
    {"tsr", "specialRootTargetTexture"},
    {"tsrc", "specialRootCloneTargetTexture"},
    {"tmr", "respawn"},
};

std::string blockerIcon(std::string_view key) {
    const Icon* icon = std::ranges::find(BLOCKER_ICONS, key, &Icon::key);
    return icon == std::end(BLOCKER_ICONS) ? "" : std::string(icon->texture);
}

// Takes the key by value because it edits it. Only the first 'b' goes, wherever it stands: "b3"
// and "3" both give "ball3", and an empty key gives "ball".
std::string ballIcon(std::string key) {
    if (const std::size_t prefix = key.find('b'); prefix != std::string::npos) {
        key.erase(prefix, 1);
    }
    return "ball" + key;
}

std::optional<std::string> puzzleView(const TaskConditionalInteractiveModel* pieces) {
    // The null test also covers a condition that isn't of the interactive class, for which the
    // caller's cast yields null. With the right key, 4 components give "BallPuzzleDrop_4".
    if (!pieces || pieces->conditionKey() != DestroyBlockerInteractiveTask::DESTROY_MODE_TARGET_PUZZLE_DROP) {
        return std::nullopt;
    }
    return "BallPuzzleDrop_" + std::to_string(pieces->componentsCount());
}

} // namespace

std::optional<std::string> TaskImageHelper::getConditionImageName(const TaskConditionModel* condition) {
    // A null condition is judged as flag 0 and must end in the default branch, since the cases
    // that read the key dereference the pointer.
    switch (condition ? condition->taskFlag() : 0) {
    case TaskFlags::TASK_FLAG_DESTROY_BLOCKERS:
        return blockerIcon(condition->conditionKey());
    case TaskFlags::TASK_FLAG_DESTROY_PUZZLE_DROP:
        return puzzleView(as<TaskConditionalInteractiveModel>(condition));
    case TaskFlags::TASK_FLAG_BLOW_GLASSES:
        return "glass1";
    case TaskFlags::TASK_FLAG_COLLECT_CHIPS:
    case TaskFlags::TASK_FLAG_BOSS_TASK:
    case TaskFlags::TASK_FLAG_GAME_HELPER_TASK:
        return ballIcon(condition->conditionKey());
    case TaskFlags::TASK_FLAG_COLLECT_INGRADIENTS:
        // Keys count from zero and the textures from one, so key "0" gives "drop1".
        return "drop" + numberToString(parseNumber(condition->conditionKey()) + 1);
    default:
        return std::nullopt;
    }
}

} // namespace skyrowan
