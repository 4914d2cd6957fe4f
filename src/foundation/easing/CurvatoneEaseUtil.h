#pragma once

#include "engine/time/Transitions.h"

#include <string_view>

namespace skyrowan {

/// Easing curves drawn as quadratic segments in the animation configuration's entry "CurvatoneEase".
class CurvatoneEaseUtil {
public:
    static constexpr auto DEFAULT_EASE = "defaultCurvatoneEase";

    /// Each segment is a map of "s" (start), "cp" (control) and "e" (end), and takes an equal slice of the time.
    /// The straight line for a name that is not configured.
    static Easing getConfiguredEase(std::string_view name);
};

} // namespace skyrowan
