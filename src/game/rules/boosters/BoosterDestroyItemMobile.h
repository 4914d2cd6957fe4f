#pragma once

#include "game/rules/boosters/TargetedBoosterMobile.h"

namespace skyrowan {

/// Removes the one chip that it is aimed at, or hits one blocker.
class BoosterDestroyItemMobile : public TargetedBoosterMobile {
public:
    static constexpr int ID = 1;

    void construct() { identify(ID, getLevelNeed(ID), false); }

    /// A lollipop in the aimed chip's colour, or in a random one.
    Ref<DisplayObject> flyingIcon() const override;
    void apply() override;

protected:
    bool takesAim(const GameChip& chip) const override;
    void touchHandler() override;
    void updateTargetCellsPositions(GridPoint touchedCell) override;

private:
    void removeTarget();
};

} // namespace skyrowan
