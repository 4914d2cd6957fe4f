#pragma once

#include "game/board/BlastTimes.h"
#include "game/board/BlowSequence.h"
#include "game/board/Firings.h"

#include <functional>

#include <string_view>

namespace skyrowan {

class BallMobile;
class GameChip;
struct BlowData;

/// Shows every special chip's firing as the board's `Firings` carry it out: the blast, its sound and its hits, and the
/// spent chip's flight to its goals.
class GameChipBlowManager {
public:
    static constexpr int MAX_COUNT_TO_PLAY_BLOW = BlowSequence::MAX_RUNNING;
    static constexpr std::string_view BLOW_ANIM_DELAY_CONFIG_NAME = BlastTimes::PER_CELL_ENTRY;

    GameChipBlowManager() = delete;

    /// The field calls these two.
    static void initialize();
    static void destroy();

    /// The ball fires as a chip of that kind, with that wait for its hits; `dress` completes how its blast shows.
    static void blowChip(BallMobile* ball, Firings::Kind kind, double hitsWait,
                         const std::function<void(BlowData&)>& dress);
    /// Starts the ball's waiting blast, if it has one, because the ball is about to go.
    static void forceBlow(BallMobile* ball);
    /// The skin of the chip's blast; -1 for kinds that have none.
    static int getColorAnimation(const GameChip* chip);

    /// The blasts that are animating. Until the level's end, each keeps the field busy.
    static int activeCount();
};

} // namespace skyrowan
