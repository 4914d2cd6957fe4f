#pragma once

#include "engine/core/Geometry.h"

#include <algorithm>
#include <string_view>

namespace skyrowan {

/// The ways to fit something into a box with its proportions kept.
struct ScaleMode {
    static constexpr auto SHOW_ALL = "showAll";
    static constexpr auto NO_BORDER = "noBorder";
    static constexpr auto NONE = "none";

    static bool isValid(std::string_view mode) { return mode == SHOW_ALL || mode == NO_BORDER || mode == NONE; }

    /// What to multiply the size by; 1 for a size without area.
    static double factor(Point size, Point box, std::string_view mode) {
        if (mode == NONE || !(size.x > 0 && size.y > 0)) {
            return 1;
        }
        const auto [smaller, larger] = std::minmax({box.x / size.x, box.y / size.y});
        return mode == NO_BORDER ? larger : smaller;
    }
};

} // namespace skyrowan
