#pragma once

#include "playtest/replay/Replay.h"

#include <optional>

namespace skyrowan {

class JPField;
class JPPiece;

/// Names what a finger lands on in the game's own terms, and finds it again on the screen as it now stands, whatever
/// its size, layout or language.
class TouchTargets {
public:
    explicit TouchTargets(Driver& game) : _game(game) {}

    /// What a press at the point of the stage reaches; none when it reaches nothing that a replay can name.
    std::optional<TouchTarget> at(Point point) const;
    /// A point of the stage at which a finger reaches the target now; none when none does.
    std::optional<Point> pointOf(const TouchTarget& target) const;

    /// The running jigsaw's board, if any.
    static JPField* jigsaw();
    static JPPiece* piece(int id);
    /// Where the piece's corner lies, in cells of the board from its corner.
    static Point placeOf(const JPPiece& piece);
    /// Between points of the stage and cells of the jigsaw's board.
    static Point onBoard(const JPField& field, Point point);
    static Point onStage(const JPField& field, Point cells);

private:
    std::optional<std::string> pathOf(DisplayObject& hit) const;

    Driver& _game;
};

} // namespace skyrowan
