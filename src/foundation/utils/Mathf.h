#pragma once

#include "engine/core/Numbers.h"

namespace skyrowan {

constexpr double zeroIfNaN(double number) {
    return number == number ? number : 0;
}

/// Small operations on numbers.
class Mathf {
public:
    /// Mind the order: the maximum comes first, and wins over the minimum.
    static constexpr double clamp(double value, double max, double min = 0) {
        if (value > max) {
            return max;
        }
        return value < min ? min : value;
    }

    static constexpr double deg2Rad(double degrees) { return degrees * PI / 180; }
    static constexpr double rad2Deg(double radians) { return radians * 180 / PI; }
    /// From the general random source, rounded to that many decimal places.
    static double randRange(double min, double max, int fractionDigits = 2);
    static constexpr bool isOdd(int value) { return value % 2 != 0; }
    static constexpr bool isEven(int value) { return !isOdd(value); }
};

} // namespace skyrowan
