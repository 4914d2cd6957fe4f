#pragma once

namespace skyrowan {

class Driver;
class TimeBonusMobile;

/// The main map's chest and piggy banks, which their variant switches on, as a player meets them by touches: for the
/// gallery, the bots and the tests.
class MapExtras {
public:
    /// The first box of the variant stands beside this level.
    static constexpr int FIRST_BOX_LEVEL = 4;

    /// Switches the variant on and launches as a player whose next level is `nextLevel`, with the start's dialogs
    /// gone and the heroine at rest.
    static void launch(Driver& game, int nextLevel, int episode = 1);
    /// Taps the chest at the side of the map and waits for its dialog to stand.
    static TimeBonusMobile& openChest(Driver& game);
    /// From the map before the first box's level, wins that level at once and leaves its result dialog for the map,
    /// where the box is to burst.
    static void winFirstBoxLevel(Driver& game);
    /// The chest's dialog, once it stands and takes touches; none otherwise.
    static TimeBonusMobile* readyChest();
};

} // namespace skyrowan
