#pragma once

#include <string_view>

namespace skyrowan {

struct Chip;
class Timeline;

/// A break of glass, decided and done on the layer's record and the board's timeline: whether it breaks, what it scores
/// and tells the goals, and when a layer thinner by one takes its place. Whoever shows the glass carries out what the
/// board tells it (`Hands`): the break's sound and picture, the last plain layer's flight to its goal, and the change
/// of layers.
class Glasses {
public:
    /// What the board asks of whoever shows the layer, in the order that a break does it.
    class Hands {
    public:
        virtual ~Hands() = default;
        /// The layer breaks: its sound now, and its picture once that delay is up.
        virtual void showBreak(double delay) = 0;
        /// The last layer of plain glass, counted for a goal, is handed to the field, whose copy of it flies to the
        /// goal, or which destroys it at once where none can.
        virtual void flyToGoal() = 0;
        /// The break's delay is up: the layer goes, and a layer of `thinner` layers takes its cell where it is any.
        virtual void change(int thinner) = 0;
    };

    /// A break's delay is drawn below that, from the rules' source.
    static constexpr double LONGEST_BREAK_DELAY = 0.2;

    Glasses() = delete;

    /// A licorice on a cell that no blocker holds keeps the glass under it whole.
    static bool isHeld(const Chip* blocker, const Chip* ball);
    /// A hit reaches the layer. One that has broken, or is held, takes nothing; otherwise it breaks once: it draws its
    /// delay, is shown breaking, scores (every break after the game's first scores double, whatever its level), tells
    /// the goals and, once the delay is up on the timeline, gives way to the layer below it. The hands must stand
    /// until then, as a timeline that keeps its calls' receiver keeps them.
    static void hit(Chip& glass, bool held, Timeline& timeline, Hands& hands);
};

} // namespace skyrowan
