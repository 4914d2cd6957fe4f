#pragma once

#include "game/board/Blows.h"

namespace skyrowan {

struct Chip;

/// A licorice's layers and hits, on its record, whose `id` counts the layers left (1 to 5): each hit takes one and the
/// hit on the last blows it, unless the blocker over its cell takes the hit in its place. A hit on several layers is
/// held while its peel shows, another meanwhile taking nothing. Whoever shows the licorice plays the peel and the
/// crumble and tells the layer taken.
class Licorice {
public:
    /// What a hit finds once any peel is over.
    enum class Takes {
        /// No layer is left, and it goes.
        GOES,
        /// The last layer goes with the licorice's blow.
        LAST,
        /// One of several layers goes.
        LAYER,
    };

    /// What a hit starts.
    enum class Hit {
        /// It takes its layer now.
        NOW,
        /// It is held while its peel shows, and takes its layer then.
        PEELS,
        /// A hit already holds it, and this one takes nothing.
        HELD,
    };

    Licorice() = delete;

    /// What a hit would do now, judged on the licorice's record and the blocker's over its cell: the cover takes it;
    /// one out of its cell, already blown for this hit, or falling on its last layer struck by anything but a booster
    /// takes nothing; any other blows, or loses a layer.
    static Blows::Does judge(const Chip& licorice, const Chip* cover, bool inGrid);
    /// Whether it may take the hit now; not a mere question, since the cover takes it each time that this is asked,
    /// the licorice's blower not passed on, and the licorice's cell then holds no match.
    static bool mayTake(Chip& licorice, const Chip* cover, bool inGrid, Blows::Hands& hands);
    /// A hit reaches the licorice, which may then be blown anew while a layer is left; `peelShows` tells whether its
    /// view has a peel to play.
    static Hit hit(Chip& licorice, bool peelShows);
    /// What the hit does once any peel is over, which lets the licorice go.
    static Takes takes(Chip& licorice);
    /// One layer of several goes: the licorice counts as blown for this hit.
    static void peel(Chip& licorice);
    /// The last layer scores, before its blow is judged, when a striped chip's blast or a colour bomb took it.
    static void scoreLast(const Chip& licorice);
};

} // namespace skyrowan
