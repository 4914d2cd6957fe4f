#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>

namespace skyrowan {

class Driver;
class JigsawStateView;
class JPField;
class JPPieceView;

/// Puts the running jigsaw together by touches, as a player would: one loose piece at a time, pressed where the
/// finger reaches it and dragged onto the board. The goal hand drags each piece to its own cell; the random hand,
/// which does not look at the picture, drags a piece that it picks by chance onto a free cell that it picks by chance,
/// as the random bot of a level plays any swap that matches. A jigsaw has no moves that run out: a player loses one
/// only by leaving it, and a player leaves it once they have dragged `DRAGS_A_PIECE` times for each of its pieces.
class JigsawHands {
public:
    /// The jigsaw screen's view while it is the current screen, else none.
    static JigsawStateView* screen();
    /// Whether the puzzle takes a touch now: its pieces are dealt, and nothing lies over them.
    static bool isReady();
    /// A point of the stage at which a press reaches the piece, if any: the middle of one of its cells, or else, as
    /// for a piece that lies mostly off the screen or under a button, any part of it that shows.
    static std::optional<Point> holdOf(Driver& game, JPPieceView& view);
    /// Which pieces hang together, group by group, and which groups are fixed on the board. Where a loose piece lies
    /// is the layout's, which changes with the size of the screen, and is left out.
    static std::string arrangementOf(const JPField& field);

    static constexpr int DRAGS_A_PIECE = 4;

    JigsawHands(Driver& game, std::uint32_t seed, bool isRandom = false);
    /// Drags one piece; false when none could be reached.
    bool dragPiece();
    int drags() const { return _drags; }
    /// Whether a player would leave the running jigsaw now, unfinished after as many drags as it takes.
    bool isOutOfPatience() const;

private:
    /// Drags one piece that is stuck or one that is not; none when no such piece could be reached.
    std::optional<bool> dragOne(const JPField& field, bool isShaken);
    /// Drags a piece picked by chance onto a free cell picked by chance.
    bool dragAtRandom(const JPField& field);
    void drag(Point from, Point to);

    Driver& _game;
    std::mt19937 _random;
    bool _isRandom = false;
    int _drags = 0;
    /// The groups of pieces and the locked ones among them at the last drag, and the drags of each piece since they
    /// last changed.
    std::pair<std::size_t, std::size_t> _groups;
    std::map<const JPPieceView*, int> _tries;
};

} // namespace skyrowan
