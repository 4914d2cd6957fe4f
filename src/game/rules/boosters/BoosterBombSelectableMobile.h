#pragma once

#include "game/rules/boosters/TargetedBoosterMobile.h"

namespace skyrowan {

/// Fires a colour bomb at the chip that it is aimed at, as if the two had been swapped.
class BoosterBombSelectableMobile : public TargetedBoosterMobile {
public:
    static constexpr int ID = 122;
    /// The colour of a colour bomb is above those of the chips.
    static constexpr int LAST_CHIP_COLOR = 6;

    void construct() { identify(ID, getLevelNeed(ID), false); }

    /// The picture that the entry's "data" names, at half its size.
    Ref<DisplayObject> flyingIcon() const override;
    void apply() override;

protected:
    bool takesAim(const GameChip& chip) const override;
    void touchHandler() override;
    void updateTargetCellsPositions(GridPoint touchedCell) override;
};

} // namespace skyrowan
