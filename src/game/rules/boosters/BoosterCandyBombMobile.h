#pragma once

#include "game/board/StrikeSequence.h"
#include "game/field/match/FieldTimeline.h"
#include "game/field/match/StrikesOnField.h"
#include "game/rules/boosters/BoosterBombSelectableMobile.h"

#include <memory>
#include <optional>
#include <vector>

namespace skyrowan {

/// Smashes the 3 × 3 cells around the chip that it is aimed at: the board's strikes fall together on the board's
/// timeline (`StrikeSequence`), and the struck chips' views only show their blows.
class BoosterCandyBombMobile : public BoosterBombSelectableMobile, public StrikesOnField {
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

private:
    void struck(std::size_t index, BoosterStrikes::Does does, std::optional<double> untilNext) override;
    void finished() override;
    GameChip* struckView(std::size_t index) override { return _blown[index].get(); }

    /// The views of the chips that the strikes blow, in their order, held until the strikes are over.
    std::vector<Ref<GameChip>> _blown;
    std::optional<FieldTimeline> _timeline;
    std::unique_ptr<StrikeSequence> _sequence;
};

} // namespace skyrowan
