#pragma once

#include "engine/core/Scope.h"
#include "game/board/StrikeSequence.h"
#include "game/field/match/FieldTimeline.h"
#include "game/field/match/StrikesOnField.h"
#include "game/rules/boosters/TargetedBoosterMobile.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace skyrowan {

class IGameObjectAnimation;

/// Sweeps a whole row or column, blowing its chips one after the other: the board's strikes fall on the board's
/// timeline (`StrikeSequence`), and the sweep's view only moves from chip to chip as it is told.
class BoosterLineDestroyerMobile : public TargetedBoosterMobile, public StrikesOnField {
public:
    /// Seconds for each cell of the sweep.
    double delay();
    /// In the field's pixels, from the first chip of the sweep to the last.
    double elementsBlowX() const;
    /// The stage's vertical centre of the last chip's cell.
    double elementsBlowY() const;

    Ref<DisplayObject> flyingIcon() const override;
    std::optional<GridPoint> getClickedCellPosition() const override;
    void apply() override;
    void cancelPending() override;

protected:
    void construct(int id, bool isHorizontal, std::string_view animationName);

    bool takesAim(const GameChip& chip) const override;
    void touchHandler() override;
    void playUseSound() override {}
    void updateTargetCellsPositions(GridPoint touchedCell) override;

private:
    bool isOnLine(GridPoint point, int line) const { return (_isHorizontal ? point.y : point.x) == line; }
    void listElements();
    void struck(std::size_t index, BoosterStrikes::Does does, std::optional<double> untilNext) override;
    void finished() override;
    GameChip* struckView(std::size_t index) override { return _elementsToBlow[index].get(); }
    void finish();
    void stopSweep();

    /// The views of the chips that the strikes name, in their order, held until the strikes are over.
    std::vector<Ref<GameChip>> _elementsToBlow;
    /// The strikes on those chips' records.
    std::vector<BoosterStrikes::Timed> _strikes;
    Ref<IGameObjectAnimation> _sweep;
    /// The sweep's moves.
    Scope _sweeping;
    std::optional<FieldTimeline> _timeline;
    std::unique_ptr<StrikeSequence> _sequence;
    std::string_view _animationName;
    double _delay = -1;
    bool _isHorizontal = false;
};

/// Clears the row of the chip that it is aimed at.
class BoosterLineDestroyerHorizontalMobile : public BoosterLineDestroyerMobile {
public:
    static constexpr int ID = 121;

    void construct();
};

/// Clears the column of the chip that it is aimed at.
class BoosterLineDestroyerVerticalMobile : public BoosterLineDestroyerMobile {
public:
    static constexpr int ID = 120;

    void construct();
};

} // namespace skyrowan
