#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace skyrowan {

struct Chip;

/// What the board asks of the level's goals as a chip leaves it. The level's rules answer it; these harmless answers
/// stand where they don't, and then nothing counts.
class GoalCounts {
public:
    virtual ~GoalCounts() = default;
    /// Whether the chip still counts towards a goal: that of its colour (`isSimple`), or else that of its kind as an
    /// obstacle.
    virtual bool checkComplete(const Chip& /*chip*/, bool /*isSimple*/) { return false; }
    /// The goal's key for an obstacle of that chip type; empty for none.
    virtual std::string conditionTypeOfBlocker(std::string_view /*type*/) { return {}; }
};

/// Which goals a chip that leaves the board is handed to, and when its copy sets off for each, decided on its record:
/// the board tells the goals of it, and the field only flies the copies that it is told of.
class GoalHandOver {
public:
    /// A copy of the chip sets off for the goal of the key.
    struct Flight {
        std::string key;
        /// The goal of its colour, whose arrival counts a ball; else an obstacle's goal.
        bool asColour = false;
        /// It sets off once the chip's view has played its end, where the view has an end to play: as the chip leaves
        /// the board, its removal's time up on the board's clock.
        bool afterItsEnd = false;
    };
    using Flights = std::function<void(const Flight&)>;

    GoalHandOver() = delete;

    /// Whether the ball is handed over now: it goes to the goals once, however many rules hand it over. A shape's new
    /// chip takes its target away by handing it over, and a striped chip of the shape, firing as it is gathered, has
    /// blown that target already with its blast, whose blow handed it over.
    static bool takes(Chip& ball);

    /// A ball that leaves the board, as its blow or a strike takes it: one that can be in no goal is handed to none
    /// (false). Else a ball of an obstacle's kind whose goal still counts is told to that goal (`BLOCKER_BLOWED_TASK`)
    /// and flies there, once its view has played its end unless it is a licorice or a marked candy; and then, where
    /// the colours are collected (`collectColour`), a ball of a colouring kind whose colour still counts is told to
    /// the goals with its record (`BALL_BLOWED_TASK`) and flies to its colour's goal.
    static bool handBall(const Chip& ball, bool collectColour, GoalCounts& goals, const Flights& flights);
    /// The goal that an obstacle which goes flies to, its kind's key, while that goal still counts; none after.
    static std::optional<std::string> obstacleGoal(const Chip& obstacle, GoalCounts& goals);
};

} // namespace skyrowan
