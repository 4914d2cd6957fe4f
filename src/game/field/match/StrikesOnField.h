#pragma once

#include "game/board/StrikeSequence.h"

namespace skyrowan {

class GameChip;

/// What the board's strikes of a booster or a helper ask of the field that shows them: the records on its cells, and
/// what the board's blow of a ball asks of the ball's view that a strike falls on.
class StrikesOnField : public StrikeSequence::Listener {
public:
    std::unique_ptr<Blows::Hands> blowHands(std::size_t index) final;
    Grid<Chip*> balls() final;
    Grid<Chip*> blockers() final;

protected:
    /// The view that the strike of that index falls on.
    virtual GameChip* struckView(std::size_t index) = 0;
};

} // namespace skyrowan
