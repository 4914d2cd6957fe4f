#pragma once

#include "engine/core/Value.h"
#include "game/board/HelperTargets.h"

#include <string>
#include <vector>

namespace skyrowan {

class BallMobile;
class GameChip;

/// The views of the chips that a helper's chips land on, which the board draws on the records (`HelperTargets`).
class GameHelperAvailableTargetChips {
public:
    using Chips = std::vector<Ref<GameChip>>;

    GameHelperAvailableTargetChips(Value targetProbability, int helperChargeColorID);

    /// Target i for type i, at most one each; fewer when the field offers fewer.
    Chips getAvaliableTargetChips(const std::vector<std::string>& actionChipTypes, bool needBlockers,
                                  bool needSimple) const;
    /// For each key of the target weights, `count` samples of what it asks for; empty entries where none exists.
    std::vector<Ref<BallMobile>> getTaskDicountChip(int count) const;

private:
    Value _targetProbability;
    int _helperChargeColorID = 0;
};

} // namespace skyrowan
