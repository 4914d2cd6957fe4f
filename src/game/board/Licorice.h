#pragma once

#include "game/board/Blows.h"

#include <memory>

namespace skyrowan {

struct Chip;
class Timeline;

/// What the board's hit of a licorice asks of whoever shows it, and what it reads there.
class LicoriceHands {
public:
    virtual ~LicoriceHands() = default;
    /// The board's timeline.
    virtual Timeline& timeline() = 0;
    /// How long the peel of its layers as they stand shows on the board's clock; 0 where none would show.
    virtual double peelSeconds() = 0;
    /// The blocker over its cell, and whether it stands in its cell in the grid of balls, as they are now.
    virtual const Chip* cover() = 0;
    virtual bool inGrid() = 0;
    /// What the board's blow of the last layer asks of its view, as of any ball's: the cover's hit, the marks and
    /// the hand-over.
    virtual Blows::Hands& blowHands() = 0;
    /// A hit begins to show: the licorice comes over its neighbours.
    virtual void showHit() = 0;
    /// Its peel plays.
    virtual void showPeel() = 0;
    /// One of its several layers goes, shown with this many left before it is taken; then the board tells it
    /// (`layerTaken`).
    virtual void showLayers(int left) = 0;
    virtual void layerTaken() = 0;
    /// Its last layer crumbles: the sound, which plays whether or not the crumble then blows it.
    virtual void crumble() = 0;
    /// It leaves the grid of balls and its peel finishes its removal; or it is removed now, or destroyed.
    virtual void leaveGrid() = 0;
    virtual void removeNow() = 0;
    virtual void destroy() = 0;
};

/// A licorice's layers and hits, on its record, whose `id` counts the layers left (1 to 5): each hit takes one and the
/// hit on the last blows it, unless the blocker over its cell takes the hit in its place. A hit on several layers is
/// held while its peel shows, another meanwhile taking nothing, and what a hit does is carried out on the record and
/// the board's timeline (`strike`). Whoever shows the licorice plays the peel and the crumble and tells the layer taken
/// (`LicoriceHands`).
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

    /// Whether a ball that has left the board hits the licorice: a neighbour on its row or column that was in a
    /// matched line.
    static bool isHitBy(const Chip& licorice, const Chip& removed);
    /// A hit reaches the licorice, on its record and the board's timeline: it comes over its neighbours, and takes its
    /// layer at once, or once its peel has shown, or not at all while another hit's peel shows. Of several layers one
    /// goes where it may take the hit (`mayTake`), the spawns counting it out and in again under its layers; the last
    /// scores (`scoreLast`), crumbles and, where it may take the hit, blows as a ball and leaves the grid for its peel
    /// to show, or is destroyed where it has none; with none left it is destroyed.
    static void strike(Chip& licorice, const std::shared_ptr<LicoriceHands>& hands);
    /// Its removal is asked for: one not blown takes a hit instead; a blown one is removed once its peel has shown.
    static void remove(Chip& licorice, const std::shared_ptr<LicoriceHands>& hands);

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

private:
    /// Its peel plays, and once its time is up on the board's clock the licorice, unless it has been destroyed, goes
    /// on.
    static void afterPeel(Chip& licorice, const std::shared_ptr<LicoriceHands>& hands, double wait,
                          void (*then)(Chip&, LicoriceHands&));
    /// Whether the hit may take a layer now: one taken for this hit already, or a licorice being removed, takes none.
    static bool mayTakeNow(Chip& licorice, LicoriceHands& hands);
    /// What the hit does once any peel is over.
    static void take(Chip& licorice, LicoriceHands& hands);
    static void takeLast(Chip& licorice, LicoriceHands& hands);
};

} // namespace skyrowan
