#pragma once

#include "game/records/levelfiles/Grid.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace skyrowan {

struct Chip;

/// The end sequence of a won level, decided on the board: the special chips left on the field are fired in volleys,
/// then each move left turns a plain ball into a striped chip, and once the field has settled the level ends.
class WinSequence {
public:
    /// A chip that cannot be set off must not hold the win: so many volleys are fired at most, and for so long.
    static constexpr int MOST_VOLLEYS = 60;
    /// Each volley's cascade may make special chips for the next one. With three colours, and portals that lift chips
    /// to fall again, that goes on for as long as one waits: the volleys are fired for a minute at most, and the level
    /// then goes on to its moves left and its end.
    static constexpr double MOST_SECONDS_OF_VOLLEYS = 60;

    enum Step {
        /// The special chips left on the field fire.
        VOLLEY,
        /// The moves left turn plain balls into striped chips.
        TURN_MOVES,
        /// The last sparks and blasts are waited for.
        SETTLE,
        /// The sequence is over: the result may go.
        FINISH,
    };

    /// A striped chip that a move left makes.
    struct Candy {
        int colorId = 0;
        std::string_view type;
    };

    WinSequence() = delete;

    /// What the sequence does next, by whether special chips are left to fire, moves are left to turn into chips, and
    /// the field has settled (or been given up waiting for).
    static Step next(bool hasSpecialsToFire, bool hasMovesToTurn, bool canFinish);
    /// The ball is a special chip left for the volleys to fire: a full striped, wrapped or diagonal chip, a colour
    /// bomb or a line destroyer, or a chip made as a special one, also a limited one and whatever type it has now.
    static bool isLeftToFire(const Chip& ball);
    /// Whether the volleys have gone on long enough, after so many, the first of them so many seconds ago.
    static bool hasVolleyedEnough(int volleys, double secondsSinceFirst);
    /// Of the balls given, column by column, those whose places the moves left turn into striped chips, as their
    /// indices in the order that they turn: the plain balls on glass, shuffled, then, when they are fewer than the
    /// moves left, the other plain balls, shuffled.
    static std::vector<std::size_t> candyOrder(const std::vector<const Chip*>& balls, const Grid<Chip*>& glasses,
                                               int movesLeft);
    /// The next striped chip, of one of so many colours: its colour is drawn, then its direction.
    static Candy drawCandy(int colours);
};

} // namespace skyrowan
