/*
 * Gathers the field's current chips, lets HelperTargets choose among them on the records, and
 * turns the chosen cells back into views. It also makes sample chips from the keys of the same
 * target weights. Nothing on the field is changed here.
 */
#include "game/rules/helpers/GameHelperAvailableTargetChips.h"

#include "game/board/BoardRecords.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/blockers/GlassMobile.h"
#include "game/field/features/SpecialRootController.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/match/colors/ColorsGenerator.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"

namespace skyrowan {

GameHelperAvailableTargetChips::GameHelperAvailableTargetChips(Value targetProbability, int helperChargeColorID)
    : _targetProbability(std::move(targetProbability)), _helperChargeColorID(helperChargeColorID) {}

GameHelperAvailableTargetChips::Chips
GameHelperAvailableTargetChips::getAvaliableTargetChips(const std::vector<std::string>& actionChipTypes,
                                                        bool needBlockers, bool needSimple) const {
    FieldMobile* field = context().level().field.get();
    if (!field) {
        return {};
    }
    const LevelInfo* level = context().flags().currentLevel.get();
    // Without a level a colour bomb finds no ball of a colour of its own.
    const HelperTargets targets(_targetProbability, _helperChargeColorID, level ? level->ballsCount() : -1,
                                [this] { return ColorsGenerator::getProbabilityByIndex(_targetProbability); });
    const std::vector<GridPoint> noHiddenObjects;
    const auto& roots = field->specialRootcontroller();
    // These lists are named locals so that they last through the draw, whether the board copies
    // them or only refers to them.
    const auto balls = field->board->balls();
    const auto blockers = field->board->blockers();
    const auto glasses = field->board->glasses();
    const auto markers = field->board->markers();
    const auto cells = field->board->cells();
    const HelperTargets::Board board{balls,   blockers, glasses,
                                     markers, cells,    roots ? roots->rootPositions() : noHiddenObjects};
    Chips chips;
    for (const HelperTargets::Target& target : targets.draw(board, actionChipTypes, needBlockers, needSimple)) {
        // Balls and blockers are separate lists indexed by the same cell number, so target.on has
        // to pick the list; whatever is not a ball is looked up among the blockers.
        chips.push_back(target.on == BoosterStrikes::BALL ? Ref<GameChip>(field->balls[target.cell])
                                                          : Ref<GameChip>(field->blockers[target.cell]));
    }
    return chips;
}

std::vector<Ref<BallMobile>> GameHelperAvailableTargetChips::getTaskDicountChip(int count) const {
    std::vector<Ref<BallMobile>> samples;
    // Only the keys matter here, not the weights. Samples come out grouped by key: two keys and a
    // count of 3 give six entries, the first three for the first key. A count of 0 or less gives
    // none.
    for (const auto& [key, weight] : _targetProbability.members()) {
        for (int index = 0; index < count; ++index) {
            samples.push_back(ChipTypes::getChipByConditionType(key));
        }
    }
    return samples;
}

} // namespace skyrowan
