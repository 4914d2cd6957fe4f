#pragma once

#include "game/board/StrikeSequence.h"
#include "game/field/match/FieldTimeline.h"
#include "game/field/match/StrikesOnField.h"
#include "game/rules/boosters/TargetedBoosterMobile.h"

#include <memory>
#include <optional>

namespace skyrowan {

/// Removes the one chip that it is aimed at, or hits one blocker, once its lollipop's time is up: the board's strike
/// falls on the board's timeline (`StrikeSequence`), and the chip's view only shows what it did.
class BoosterDestroyItemMobile : public TargetedBoosterMobile, public StrikesOnField {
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
    /// The strike on the chip aimed at, once that many seconds are up.
    void strikeAfter(double seconds);
    void struck(std::size_t index, BoosterStrikes::Does does, std::optional<double> untilNext) override;
    void finished() override;
    GameChip* struckView(std::size_t /*index*/) override { return _target.get(); }

    /// The view of the chip that the strike names, held until it falls.
    Ref<GameChip> _target;
    std::optional<FieldTimeline> _timeline;
    std::unique_ptr<StrikeSequence> _sequence;
};

} // namespace skyrowan
