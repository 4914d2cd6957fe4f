#pragma once

#include <string>

namespace skyrowan {

/// Short digests of the game's state, as a replay keeps them at each input: what lies where on the field or where the
/// jigsaw's pieces lie, the score, the moves left, the turn's state and the dialog in front. Drawing changes none of
/// them.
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
