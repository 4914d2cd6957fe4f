#pragma once

#include <string_view>

namespace skyrowan {

/// The names of alignments, as configuration files spell them.
struct Align {
    static constexpr const char* LEFT = "left";
    static constexpr const char* RIGHT = "right";
    static constexpr const char* TOP = "top";
    static constexpr const char* BOTTOM = "bottom";
    static constexpr const char* CENTER = "center";

    static bool isValidHorizontal(std::string_view name) { return name == LEFT || name == CENTER || name == RIGHT; }
    static bool isValidVertical(std::string_view name) { return name == TOP || name == CENTER || name == BOTTOM; }
    /// The word itself when it is valid, otherwise the centre.
    static std::string_view validateHAlign(std::string_view name) { return isValidHorizontal(name) ? name : CENTER; }
    static std::string_view validateVAlign(std::string_view name) { return isValidVertical(name) ? name : CENTER; }

    /// 0 for left and top, 1 for right and bottom, otherwise one half.
    static double fraction(std::string_view name) {
        if (name == LEFT || name == TOP) {
            return 0;
        }
        return name == RIGHT || name == BOTTOM ? 1 : 0.5;
    }
};

} // namespace skyrowan
