#pragma once

#include <string>

namespace skyrowan {

/// Short digests of the game's state, as a replay keeps them at each move: what lies where on the field or which of
/// the jigsaw's pieces hang together, the score, the moves left, the turn's state and the dialog in front. Neither
/// drawing nor the size of the screen nor its language changes them.
class PlayMarks {
public:
    /// Of the game as it stands now, which also goes into the hash.
    std::string mark();
    /// Of every mark so far: equal for equal plays.
    std::string hash() const;

private:
    static std::string stateNow();

    std::string _chain;
};

} // namespace skyrowan
