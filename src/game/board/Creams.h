#pragma once

#include "game/board/Blockers.h"

namespace skyrowan {

struct Chip;
class Timeline;

/// A hit on a blocker of the cream's kind (creams, targets, standing markers and a pie's end), decided on its record
/// and the board's timeline: a blow in two stages. The hit holds it, another meanwhile taking nothing, and holds the
/// field while its blow shows; once the blow has lasted its length it lets both go and blows, to the goals and off the
/// board. Whoever shows the blocker carries out what the board tells it (`Hands`).
class Creams {
public:
    /// What the board asks of whoever shows the blocker: as a hit holds it, and then, once its blow has lasted its
    /// length, what shows it going, before the field is let go.
    class Hands : public Blockers::HeldHands {
    public:
        virtual void animateRemove() = 0;
    };

    Creams() = delete;

    /// A hit reaches the blocker. One held by the hit before it takes nothing. The hands must stand until its blow is
    /// over, as a timeline that keeps its calls' receiver keeps them; one destroyed meanwhile does no second stage.
    static void hit(Chip& blocker, Timeline& timeline, Hands& hands);
};

} // namespace skyrowan
