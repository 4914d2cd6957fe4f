/*
 * Draws a random number and rounds it to a number of decimal places.
 */
#include "foundation/utils/Mathf.h"

#include "engine/time/Chance.h"

#include <fmt/format.h>

#include <algorithm>

namespace skyrowan {

double Mathf::randRange(double min, double max, int fractionDigits) {
    constexpr int MOST_DIGITS = 20;
    // Rounds by writing the number out and reading it back: 1.23456 with 2 digits becomes "1.23".
    // The clamp matters because fmt throws on a negative precision.
    return parseNumber(fmt::format("{:.{}f}", Chance::between(min, max), std::clamp(fractionDigits, 0, MOST_DIGITS)));
}

} // namespace skyrowan
