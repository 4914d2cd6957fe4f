#pragma once

#include "game/records/levelfiles/Grid.h"
#include "playtest/driver/Driver.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// What a finger lands on, in the game's own terms, so that a replay holds whatever the size of the screen, its
/// layout or its language.
struct TouchTarget {
    enum class Kind {
        /// A cell of the field.
        Cell,
        /// The slot of a booster, by the booster's id.
        Booster,
        /// The slot of a helper, by the helper's id.
        Helper,
        /// A jigsaw's piece, by its id.
        Piece,
        /// Anything else that a player presses, by the names on the way to it: `TutorialHint.buttonNext`.
        Button,
    };

    Kind kind = Kind::Cell;
    GridPoint cell;
    int id = 0;
    std::string path;

    friend bool operator==(const TouchTarget&, const TouchTarget&) = default;
};

/// One thing that a player did: a swap of two cells, a tap on a target, a jigsaw's piece dragged to a place of its
/// board, a key, or the phone's life cycle. A move takes the steps of its touches: a swap three (press, move,
/// release), a tap two, a drag two more than its moves of the finger.
struct ReplayMove {
    enum class Kind { Swap, Tap, Drag, Key, Minimise, Restore };

    Kind kind = Kind::Tap;
    /// What a tap, a swap or a drag begins on.
    TouchTarget target;
    /// The cell that a swap ends on.
    GridPoint to;
    /// Where a drag leaves its piece: the place of the piece's corner, in cells of the jigsaw's board from its corner.
    Point place;
    /// The finger's moves of a drag.
    int moves = 0;
    int keyCode = 0;
    char32_t character = 0;

    /// The touches and the keys that it takes.
    int steps() const;
};

/// A play kept as a small text file: the level and the seed that it began from, each move with the step that it
/// came at, and how the play ended. Each move also carries a mark of the game as it stood then, so that a replay can
/// tell the first move at which it went another way; the hash at the end is of the marks at every touch.
///
/// A replay of an older form kept touches at points of the screen instead of moves; such a one is read as touches,
/// which play only at the size that they were recorded at, until `replay --convert` writes its moves.
struct Replay {
    /// What a play needs before its first move.
    struct Start {
        /// Relative to the package folder, unless absolute.
        std::string levelFile;
        int levelId = 0;
        std::uint32_t seed = 1;
        /// Who played it, for recording it again.
        std::string bot = "goal";
        /// Of each booster in stock at the start.
        int boosters = 0;
    };

    struct Step {
        /// Steps of 1/60 s since the host was made.
        std::int64_t step = 0;
        ReplayMove move;
        /// Only in a replay of the older form, in place of the move.
        std::optional<DriverInput> touch;
        std::string mark;
    };

    struct End {
        std::int64_t step = 0;
        std::string outcome;
        int score = 0;
        std::string hash;
    };

    Start start;
    std::vector<Step> steps;
    End end;

    /// Throws, naming the line, for a text that is not a replay.
    static Replay parse(std::string_view text, std::string_view name = "a replay");
    static Replay read(const std::filesystem::path& file);
    std::string text() const;
    void write(const std::filesystem::path& file) const;
    /// Holds touches at points of the screen, as the older form did.
    bool hasTouches() const;
};

} // namespace skyrowan
