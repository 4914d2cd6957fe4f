#pragma once

#include "game/board/BlastTimes.h"
#include "game/board/BlowSequence.h"

#include <string_view>

namespace skyrowan {

class BallMobile;
class GameChip;
struct BlowData;

/// The one way of every special chip's blast: it merges, queues or starts it as the board's `BlowSequence` says,
/// shows it, and tells the field when to go on.
class GameChipBlowManager {
public:
    static constexpr int MAX_COUNT_TO_PLAY_BLOW = BlowSequence::MAX_RUNNING;
    static constexpr std::string_view BLOW_ANIM_DELAY_CONFIG_NAME = BlastTimes::PER_CELL_ENTRY;

    GameChipBlowManager() = delete;

    /// The field calls these two.
    static void initialize();
    static void destroy();

    /// A forced blast neither waits nor merges into one on the same line.
    static void blowChip(const BlowData& blast, bool force = false);
    /// Starts the ball's waiting blast, if it has one, because the ball is about to go.
    static void forceBlow(BallMobile* ball);
    /// The skin of the chip's blast; -1 for kinds that have none.
    static int getColorAnimation(const GameChip* chip);

    /// The blasts that are animating. Until the level's end, each keeps the field busy.
    static int activeCount();
};

} // namespace skyrowan
