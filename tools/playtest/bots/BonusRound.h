#pragma once

#include "engine/core/Value.h"

#include <cstdint>
#include <string>

namespace skyrowan {

class Driver;

/// Plays one wager of the bonus level by touches, with the bonus level switched on: from the map's button through the
/// start dialog at a rate, the goals and the level, the offer of moves (bought up to a number of times, then
/// refused) to the result, and tells what it cost and what it paid.
class BonusRound {
public:
    /// Past the main-map level that opens the bonus level in the variant that switches it on.
    static constexpr int PROGRESS_LEVEL = 8;
    /// Enough for the dearest rate and its play-ons.
    static constexpr double STAKE = 2000;

    /// Switches the bonus level on, launches past the level that opens it and gives the player the stake.
    static void launch(Driver& game);
    /// Opens the start dialog from the map's button, leaving it shown.
    static void openStartDialog(Driver& game);
    /// Chooses the rate in the start dialog with its plus and minus buttons and places the bet.
    static void placeBet(Driver& game, const std::string& rate);

    BonusRound(Driver& game, std::uint32_t seed, int playOnsToBuy = 0);

    /// From the bet to the result: "won" (with its stars and prize, none below the first star) or "lost"; "refused"
    /// when no level started, "stalled" when the game stopped taking touches.
    Value play(const std::string& rate);

private:
    Driver& _game;
    std::uint32_t _seed;
    int _playOnsToBuy;
};

} // namespace skyrowan
