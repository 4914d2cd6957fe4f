#pragma once

#include "engine/core/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// The black list that keeps heavy animations off weak devices.
class EnableAssetsUtil {
public:
    EnableAssetsUtil() = delete;

    /// Takes the device's year class and the mobile configuration's "disableAnimations".
    static void setup();
    static void setup(int yearClass, const Value& disableAnimations);

    static bool isEnabled(std::string_view name);
    /// -1 before `setup`, or when the device cannot tell.
    static int currentYearClass();
    /// What may stand in front of a black-listed name.
    static std::vector<std::string>& prefixes();
};

} // namespace skyrowan
