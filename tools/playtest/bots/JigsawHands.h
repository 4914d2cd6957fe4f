#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <optional>
#include <random>

namespace skyrowan {

class Driver;
class JigsawStateView;
class JPPieceView;

/// Puts the running jigsaw together by touches, as a player would: one loose piece at a time, pressed where the
/// finger reaches it and dragged to its place on the board. The random hand drops a piece anywhere now and then.
class JigsawHands {
public:
    /// The jigsaw screen's view while it is the current screen, else none.
    static JigsawStateView* screen();
    /// Whether the puzzle takes a touch now: its pieces are dealt, and nothing lies over them.
    static bool isReady();
    /// A point of the stage at which a press reaches the piece, if any: the middle of one of its cells, or else, as
    /// for a piece that lies mostly off the screen or under a button, any part of it that shows.
    static std::optional<Point> holdOf(Driver& game, JPPieceView& view);

    JigsawHands(Driver& game, std::uint32_t seed, bool isRandom = false);
    /// Drags one piece; false when none could be reached.
    bool dragPiece();
    int drags() const { return _drags; }

private:
    Driver& _game;
    std::mt19937 _random;
    bool _isRandom = false;
    int _drags = 0;
};

} // namespace skyrowan
