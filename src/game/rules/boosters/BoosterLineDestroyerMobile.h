#pragma once

#include "engine/core/Scope.h"
#include "game/rules/boosters/TargetedBoosterMobile.h"

#include <string_view>
#include <vector>

namespace skyrowan {

class IGameObjectAnimation;

/// Sweeps a whole row or column, blowing its chips one after the other.
class BoosterLineDestroyerMobile : public TargetedBoosterMobile {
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
    void blowNext(std::size_t index);
    void finish();

    std::vector<Ref<GameChip>> _elementsToBlow;
    /// Before each of those strikes, as the board reads their cells.
    std::vector<double> _waits;
    Ref<IGameObjectAnimation> _sweep;
    Scope _sweeping;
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
