#pragma once

#include "game/rules/boosters/BoosterBombSelectableMobile.h"

namespace skyrowan {

/// Smashes the 3 × 3 cells around the chip that it is aimed at.
class BoosterCandyBombMobile : public BoosterBombSelectableMobile {
public:
    static constexpr int ID = 123;

    void construct() { identify(ID, getLevelNeed(ID), false); }

    /// The candy bomb's animation, when it has something to show.
    Ref<DisplayObject> flyingIcon() const override;
    void apply() override;
    /// Gives the turn back to the field first.
    void deactivate(const TouchEvent* event = nullptr) override;
    /// The blast about the touched cell of the chip.
    void blow(GameChip& target);
    /// The blast's end.
    void onBlow();

protected:
    bool takesAim(const GameChip& chip) const override;
    void touchHandler() override;
    void updateTargetCellsPositions(GridPoint touchedCell) override;
};

} // namespace skyrowan
