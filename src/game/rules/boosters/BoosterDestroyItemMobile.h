#pragma once

#include "engine/core/Scope.h"
#include "game/rules/boosters/TargetedBoosterMobile.h"

namespace skyrowan {

/// Removes the one chip that it is aimed at, or hits one blocker, once its lollipop's time is up on the field's clock.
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

    /// The strike that waits for the lollipop's time.
    Scope _striking;
    bool _strikeDue = false;
};

} // namespace skyrowan
