#pragma once

#include "engine/time/Transitions.h"

#include <string_view>

namespace skyrowan {

/// The game's further easing curves, and the names that compose one: "easeIn+easeOut", "0.25,0.1,0.25,1".
class TransitionsExtender {
public:
    static constexpr auto EASE_IN_QUART = "easeInQuart";
    static constexpr auto EASE_OUT_QUART = "easeOutQuart";
    static constexpr auto EASE_IN_OUT_QUART = "easeInOutQuart";
    static constexpr auto EASE_OUT_IN_QUART = "easeOutInQuart";
    static constexpr auto EASE_IN_QUINT = "easeInQuint";
    static constexpr auto EASE_OUT_QUINT = "easeOutQuint";
    static constexpr auto EASE_IN_OUT_QUINT = "easeInOutQuint";
    static constexpr auto EASE_OUT_IN_QUINT = "easeOutInQuint";
    static constexpr auto EASE_IN_CIRC = "easeInCirc";
    static constexpr auto EASE_OUT_CIRC = "easeOutCirc";
    static constexpr auto EASE_IN_OUT_CIRC = "easeInOutCirc";
    static constexpr auto EASE_OUT_IN_CIRC = "easeOutInCirc";
    static constexpr auto EASE_IN_SINE = "easeInSine";
    static constexpr auto EASE_OUT_SINE = "easeOutSine";
    static constexpr auto EASE_IN_OUT_SINE = "easeInOutSine";
    static constexpr auto EASE_OUT_IN_SINE = "easeOutInSine";
    static constexpr auto EASE_IN_EXPO = "easeInExpo";
    static constexpr auto EASE_OUT_EXPO = "easeOutExpo";
    static constexpr auto EASE_IN_OUT_EXPO = "easeInOutExpo";
    static constexpr auto EASE_OUT_IN_EXPO = "easeOutInExpo";
    static constexpr auto EASE_SHAKY = "easeShaky";

    TransitionsExtender() = delete;

    /// Start-up calls it before the first tween. From then on every tween takes these names, and composite ones.
    static void registerDefaults();
    /// Parts joined by "+" share the time and the way equally; a part is a registered name or the four numbers of a
    /// cubic Bezier curve. Any other part drops out, and with none left the curve is the straight line.
    static Easing getTransition(std::string_view name);
};

} // namespace skyrowan
