#pragma once

#include "engine/core/Geometry.h"
#include "game/field/effects/GameActionAnimation.h"

#include <optional>

namespace skyrowan {

class GameChip;

/// The base of the reactions in which chips swell and settle again, with their decorations and markers.
class ChipSwellAnimation : public GameActionAnimation {
protected:
    /// The way out; the way back takes as long.
    struct Swell {
        double delay = 0;
        double seconds = 0;
        double scale = 1;
        /// Without one, the main view is not moved at all.
        std::optional<Point> offset;
        std::string transition;
    };

    static void swellChip(GameChip& chip, const Swell& swell);

private:
    struct Rest {
        std::optional<Point> place;
        std::optional<double> scale;
    };

    static void swellView(DisplayObject* view, const Swell& swell, const Rest& rest);
    static void settleView(DisplayObject* view, const Swell& swell, const Rest& rest);
};

} // namespace skyrowan
