#pragma once

#include "game/records/levelfiles/Grid.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace skyrowan {

struct Chip;
class Timeline;

/// The board's conveyors: their lines of cells as the map gives them, when the post-move queue's passes move them,
/// where each chip on them goes, and the move itself on the board's timeline (`move`). Every chip on a line goes on by
/// one cell, the last one's to the first. The view of the conveyors moves the chips' views as it is told and draws the
/// lines.
class Conveyors {
public:
    /// A line's cells, by their index on it.
    using Line = std::vector<GridPoint>;

    static constexpr std::string_view SEPARATOR = "_";
    /// The level's key of the passes from one move to the next.
    static constexpr std::string_view MOVE_COUNT_ID = "tI";
    static constexpr int START_MOVE_COUNT = 0;

    /// A chip's slide to the next cell of its line.
    static constexpr double SLIDE_SECONDS = 0.5;
    /// A chip that goes round from one end of an open line to the other fades out, and then in on the other end.
    static constexpr double FADE_OUT_SECONDS = 0.125;
    static constexpr double FADE_IN_SECONDS = 0.375;
    /// How long a move lasts; the step of the queue is answered that long after it began.
    static constexpr double MOVE_SECONDS = 0.6;
    static constexpr double REPLY_SECONDS = 0.7;

    /// What a pass of the post-move queue does to the conveyors.
    enum class Pass {
        /// A move is still under way: the pass is dropped, and not answered.
        DROPPED,
        /// Nothing moves on it, and it is answered at once.
        STILL,
        /// The lines move, and the pass is answered when the move ends.
        MOVES,
    };

    /// Where a chip goes: the next cell of its line, which it slides to when that is its own or a side's neighbour,
    /// and fades to otherwise.
    struct Step {
        GridPoint from;
        GridPoint to;
        bool slides = true;

        bool operator==(const Step&) const = default;
    };

    /// A chip that a move carries, which whoever shows the conveyors keeps, with its view, until its step is over.
    class Carried {
    public:
        virtual ~Carried() = default;
        virtual Chip& record() = 0;
        /// Its view slides into its new cell for `SLIDE_SECONDS`.
        virtual void slide() = 0;
        /// Its view fades out for `FADE_OUT_SECONDS`.
        virtual void fadeOut() = 0;
        /// Its view stands in its new cell, still unseen.
        virtual void standInItsCell() = 0;
        /// Its view fades in for `FADE_IN_SECONDS` once it has faded out.
        virtual void fadeIn() = 0;
    };

    /// What the board asks of whoever shows the conveyors as they move.
    class Hands {
    public:
        virtual ~Hands() = default;
        /// The move's sound.
        virtual void sound() = 0;
        /// Every chip on the lines goes on to its step's cell in the grids, all at once: the chips carried, in the
        /// steps' order, none for a step from an empty cell.
        virtual std::vector<std::shared_ptr<Carried>> carry(const std::vector<Step>& steps) = 0;
        /// The move has ended: the step of the queue is answered.
        virtual void answer() = 0;
    };

    /// The line's id ("j1") and the cell's index on it, from a symbol such as "j1_2"; the index is -1 without one.
    static std::pair<std::string, int> readPart(std::string_view symbol);

    /// The cell is the part of its symbol's line at its index. A line grows by cells (0, 0) to that index, and a
    /// later cell of the same index takes the earlier one's place.
    void addPart(GridPoint cell, std::string_view symbol);
    /// A level begins: the count of passes starts again, and the lines move every that many passes (0 and 1 both
    /// every pass).
    void start(int interval);
    bool empty() const { return _lines.empty(); }
    const std::map<std::string, Line, std::less<>>& lines() const { return _lines; }
    bool moving() const { return _moving; }

    /// Counts a pass of the post-move queue, and begins a move when it is due.
    Pass pass();
    /// A pass that began a move carries it out: the chips on the lines go on to their steps' cells at once and count
    /// as moved until their slides are over, or their fades out, when they stand in their new cells, on the board's
    /// timeline; the move ends, and is answered, `REPLY_SECONDS` after it began on the main clock, where the game's
    /// rules put that wait.
    void move(Timeline& timeline, Timeline& mainClock, Hands& hands);
    /// The move has ended.
    void endMove() { _moving = false; }
    /// Where every chip on the lines goes, line by line in the order of their ids and cell by cell along each.
    std::vector<Step> steps() const;
    /// Forgets the lines of the last level.
    void clear();

private:
    std::map<std::string, Line, std::less<>> _lines;
    int _passes = START_MOVE_COUNT;
    int _interval = 0;
    bool _moving = false;
};

} // namespace skyrowan
