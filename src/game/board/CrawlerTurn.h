#pragma once

#include "game/board/Spawns.h"

#include <cstddef>

namespace skyrowan {

struct Chip;

/// The crawlers' turn in the post-move step, on the board: whether they act after a spent move, which of them have
/// acted and set off a step that the turn waits for, and when the step is answered. The crawlers' views play each
/// step that they are told to take and tell the turn what they did.
class CrawlerTurn {
public:
    /// The field's crawlers, oldest first, as the turn goes through them or looks at them.
    class Hands {
    public:
        virtual ~Hands() = default;
        virtual std::size_t count() const = 0;
        virtual const Chip& record(std::size_t crawler) const = 0;
        /// A crawler still marked moving from before is only unmarked.
        virtual void unmark(std::size_t crawler) = 0;
        /// The crawler takes its step, and tells the turn what it did.
        virtual void step(std::size_t crawler) = 0;
    };

    /// A move was spent since the crawlers last acted: the game's, which a level takes over from the one before.
    struct MoveSpent {
        bool isSpent = false;
    };

    /// The level's, in its session; made when first asked.
    static CrawlerTurn& ofLevel();
    static MoveSpent& moveSpent();

    /// The crawlers act when the tutorial forces them, or once a move was spent on a board where nothing moves,
    /// while the level has begun, goes on and no colour bomb's pair blast runs.
    static bool acts(bool fromTutorial);

    /// The post-move step: where the crawlers do not act it is answered at once as passed over. Otherwise every
    /// crawler takes its step within the call, in its order: one still marked moving is only unmarked, and one blown
    /// or removed is passed over. The spent move is then used up and counts towards the next spawn; a step in which
    /// no crawler acted is answered as passed over, and any other once its crawlers have done (`check`).
    void take(bool fromTutorial, Hands& crawlers);

    /// A crawler sets off a step, or stays, and the step waits for its answer.
    void stepped() noexcept;
    /// A crawler acted with no answer of its own to wait for: the match pass took it, or it reached the bottom.
    void acted() noexcept { _hasActed = true; }
    /// The step is answered once all the crawlers' steps have begun, the turn waits for an answer and no crawler
    /// still listed, unless it is being removed, is marked moving: as done, or after a step that the tutorial forced
    /// by letting the board go on.
    void check(const Hands& crawlers);
    /// A crawler sent back up lets the held turn go on: nothing is left to answer.
    void letGo() noexcept { _ready = false; }
    /// The field goes, and with it the step under way.
    void clear() noexcept;

    /// The spawn points' supply of crawlers, which counts the spent moves.
    Spawns::Supply supply;

private:
    static bool isStepping(const Chip& crawler);
    void answer();

    bool _ready = false;
    bool _fromTutorial = false;
    /// While the steps of a turn start, so that the turn is answered once, after all have begun.
    bool _isStarting = false;
    /// Some crawler took a step that will end in an answer or in a removal.
    bool _hasActed = false;
};

} // namespace skyrowan
