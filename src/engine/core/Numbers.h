#pragma once

#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

namespace skyrowan {

using Milliseconds = std::int64_t;
inline constexpr double MILLISECONDS_PER_SECOND = 1000;

/// Often means "unset".
inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
inline constexpr double INFINITE = std::numeric_limits<double>::infinity();
inline constexpr double PI = std::numbers::pi;

/// Drops the fraction and wraps at 32 bits; NaN and the infinities give 0.
std::int32_t toInt32(double number);
std::uint32_t toUint32(double number);
/// Drops the fraction and stops at the ends of the range; NaN gives 0.
std::int64_t toInt64(double number);
/// Halves go up: -2.5 gives -2.
double roundHalfUp(double number);

constexpr double toRadians(double degrees) {
    return degrees / 180 * PI;
}

constexpr double toDegrees(double radians) {
    return radians / PI * 180;
}

/// The whole text as a decimal or "0x" number, blanks around it allowed; a blank text gives 0 and any other NaN.
double parseNumber(std::string_view text);
/// The decimal number at the front of the text, or NaN.
double parseFloat(std::string_view text);
/// The whole number at the front of the text, or NaN; "0x" switches to base 16.
double parseInt(std::string_view text, int base = 10);
/// The whole text as a whole decimal number, a sign and blanks around it allowed, when it lies in the range; nothing
/// for any other text, so that a number outside the range is refused rather than wrapped or cut. Every number that
/// comes from outside as a text (a command, a payload's key, an option) is read through this.
std::optional<std::int64_t> parseWholeNumber(std::string_view text,
                                             std::int64_t lowest = std::numeric_limits<std::int32_t>::min(),
                                             std::int64_t highest = std::numeric_limits<std::int32_t>::max());
/// The shortest text that reads back as the number: "3", "0.1", "1e+21", "NaN", "-Infinity".
std::string numberToString(double number);

} // namespace skyrowan
