#pragma once

namespace skyrowan {

class Driver;
class FarmZoneView;

/// Visits the helpers' farm with its variant switched on: from the map's farm button, along its zones, to a helper's
/// upgrade bought for soft currency, and back.
class FarmVisit {
public:
    /// Past the levels that unlock the first three helpers.
    static constexpr int PROGRESS_LEVEL = 70;
    /// Enough for several item levels.
    static constexpr double SOFT = 3000;

    /// Switches the farm on, launches past the progress level and gives the player the soft currency.
    static void launch(Driver& game, int progressLevel = PROGRESS_LEVEL);
    /// Taps the map's farm button and waits for the farm's zones.
    static void enterFromMap(Driver& game);
    /// Waits for the farm to be shown with a built zone view of that helper, and gives it.
    static FarmZoneView* awaitZone(Driver& game, int helperId);
    /// Opens the zone's upgrade dialog by its button.
    static void openUpgrade(Driver& game, int helperId);
    /// Buys in the open upgrade dialog, and waits until it has closed and the item has grown.
    static void buyUpgrade(Driver& game);
    /// Taps the farm's way back to the map.
    static void leave(Driver& game);
};

} // namespace skyrowan
