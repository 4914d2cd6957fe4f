#pragma once

#include "game/rules/goals/tasks/CollectIngradientTaskMobile.h"

namespace skyrowan {

/// The goal of bringing down the numbered pieces of a puzzle.
class DestroyBlockerInteractiveTask : public CollectIngradientTaskMobile {
public:
    static constexpr std::string_view DESTROY_MODE_TARGET_PUZZLE_DROP = "tpd";

    /// Takes lists of piece ids by goal key.
    static TaskConditions formatConditions(const Value& pieces);

protected:
    std::string_view taskChipType() const override;
    std::string_view settingsKey() const override;
    void initTaskConditional() override;
    void countCollected(const GameChip& piece) override;
    std::optional<int> chooseDropChip() const override;
};

} // namespace skyrowan
