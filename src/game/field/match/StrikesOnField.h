#pragma once

#include "game/board/StrikeSequence.h"

namespace skyrowan {

class GameChip;

/// What the board's strikes of a booster or a helper ask of the field that shows them: what a strike asks of the view
/// that it falls on (`StruckView`).
class StrikesOnField : public StrikeSequence::Listener {
public:
    std::unique_ptr<Blows::Struck> struckChip(std::size_t index) final;

protected:
    /// The view that the strike of that index falls on.
    virtual GameChip* struckView(std::size_t index) = 0;
};

} // namespace skyrowan
