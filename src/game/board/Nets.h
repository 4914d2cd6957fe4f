#pragma once

#include "game/board/Blockers.h"

namespace skyrowan {

struct Chip;
class Timeline;

/// A hit on a one-hit net (the net, the liana and its two look-alikes), decided on the board's timeline: each hit is
/// shown, and the net's own blow follows `BLOW_SECONDS` later, while its picture fades. A hit meanwhile is shown again
/// and blows again, but a blocker blows once (`Blockers::blow`). Nets add no score. Whoever shows the net carries out
/// what the board tells it (`Hands`). The board counts the level's nets that stand (`Standing`).
class Nets {
public:
    /// What the board asks of whoever shows the net, in the order that a hit does it.
    class Hands {
    public:
        virtual ~Hands() = default;
        /// The hit's sound and its blow's picture.
        virtual void showHit() = 0;
        /// The net's own blow: to the goals and off the board.
        virtual void go() = 0;
    };

    /// How many of the level's one-hit nets stand.
    class Standing final : public Blockers::Standing {};

    /// A net goes that long after its hit.
    static constexpr double BLOW_SECONDS = 0.2;

    Nets() = delete;

    /// The level's count of the nets that stand, which goes with the level.
    static Standing& ofLevel();
    /// How many of the level's nets stand; the boss reads it.
    static int standing();

    /// A hit reaches the net. The hands must stand until its wait is up, as a timeline that keeps its calls' receiver
    /// keeps them.
    static void hit(Timeline& timeline, Hands& hands);
};

} // namespace skyrowan
