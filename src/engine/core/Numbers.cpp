/*
 * Reads numbers out of text, narrows doubles to integers and writes doubles as text, keeping no
 * state between calls. The parsers that return a double trim a view, then let helpers eat it from
 * the front in a fixed order: sign, hexadecimal prefix where allowed, digits. Text that holds no
 * number gives NaN or an empty optional. Whatever remains in the view is refused by the whole-text
 * parser and ignored by the two that read only the front.
 */
#include "engine/core/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace skyrowan {
namespace {

constexpr double TWO_TO_THE_32 = 4294967296.0;
// The largest double below 2^63, which is 2^63 - 1024. The next double up no longer fits an int64.
constexpr double LARGEST_INT64 = 9223372036854774784.0;
constexpr std::string_view BLANKS = " \t\n\v\f\r";
constexpr std::string_view INFINITY_TEXT = "Infinity";

std::string_view trimmed(std::string_view text) {
    // For a text of blanks only, the search gives npos, which `min` turns into the whole size.
    // Below, npos + 1 wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

// Each of these takes what it reads off the front of the text.

double takeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative || text.starts_with('+'));
    return negative ? -1 : 1;
}

bool takeHexPrefix(std::string_view& text) {
    const bool found = text.starts_with("0x") || text.starts_with("0X");
    text.remove_prefix(found ? 2 : 0);
    return found;
}

double takeDigits(std::string_view& text, int base) {
    double number = NOT_A_NUMBER;
    int digit = 0;
    // Reading one character at a time lets the number grow as a double, so a long run of digits
    // loses precision instead of overflowing an integer. The number stays NaN if no digit is
    // found. The base must be from 2 to 36, as `from_chars` demands.
    while (!text.empty() && std::from_chars(text.data(), text.data() + 1, digit, base).ec == std::errc{}) {
        number = std::isnan(number) ? digit : number * base + digit;
        text.remove_prefix(1);
    }
    return number;
}

double takeDecimal(std::string_view& text) {
    if (text.starts_with(INFINITY_TEXT)) {
        text.remove_prefix(INFINITY_TEXT.size());
        return INFINITE;
    }
    // Keeps out what `from_chars` would accept by itself: "inf", "nan" and a second minus, as in
    // "--5".
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.')) {
        return NOT_A_NUMBER;
    }
    // Most numbers in data are short whole ones. Up to 18 digits make an exact integer, whose conversion rounds as
    // the full parse does; longer ones and fractions go to the full parse.
    constexpr std::size_t EXACT_DIGITS = 18;
    std::size_t count = 0;
    std::int64_t whole = 0;
    while (count < text.size() && count < EXACT_DIGITS && std::isdigit(static_cast<unsigned char>(text[count]))) {
        whole = whole * 10 + (text[count] - '0');
        ++count;
    }
    const char after = count < text.size() ? text[count] : '\0';
    // A count of 18 may mean that more digits follow, so that goes to the full parse too. "12px"
    // gives 12 here and leaves "px".
    if (count > 0 && count < EXACT_DIGITS && after != '.' && after != 'e' && after != 'E') {
        text.remove_prefix(count);
        return static_cast<double>(whole);
    }
    double number = NOT_A_NUMBER;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const std::string_view digits(text.data(), end);
    text.remove_prefix(digits.size());
    if (error == std::errc::result_out_of_range) {
        return digits.find('-') == std::string_view::npos ? INFINITE : 0;
    }
    return number;
}

} // namespace

std::int32_t toInt32(double number) {
    return static_cast<std::int32_t>(toUint32(number));
}

std::uint32_t toUint32(double number) {
    if (!std::isfinite(number)) {
        return 0;
    }
    // `fmod` keeps the sign, and the step through int64 makes negatives wrap, as a direct cast of
    // a negative double to unsigned is undefined: -1 gives 4294967295, and 2^32 + 5 gives 5.
    const double wrapped = std::abs(number) < TWO_TO_THE_32 ? number : std::fmod(number, TWO_TO_THE_32);
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(wrapped));
}

std::int64_t toInt64(double number) {
    // NaN is tested first because `clamp` would pass it on to the cast, which is undefined for it.
    return std::isnan(number) ? 0 : static_cast<std::int64_t>(std::clamp(number, -LARGEST_INT64, LARGEST_INT64));
}

double roundHalfUp(double number) {
    return std::floor(number + 0.5);
}

double parseNumber(std::string_view text) {
    text = trimmed(text);
    // Needed before the helpers, which give NaN for an empty text.
    if (text.empty()) {
        return 0;
    }
    const double sign = takeSign(text);
    const double magnitude = takeHexPrefix(text) ? takeDigits(text, 16) : takeDecimal(text);
    return text.empty() ? sign * magnitude : NOT_A_NUMBER;
}

double parseFloat(std::string_view text) {
    text = trimmed(text);
    const double sign = takeSign(text);
    // No prefix is taken, so "0x10" gives 0, and a blank text gives NaN.
    return sign * takeDecimal(text);
}

double parseInt(std::string_view text, int base) {
    text = trimmed(text);
    const double sign = takeSign(text);
    // In base 8 the prefix stays, so "0x1F" gives 0. A bare "0x" in base 10 gives NaN, since its
    // zero is already taken.
    const bool hexadecimal = (base == 10 || base == 16) && takeHexPrefix(text);
    return sign * takeDigits(text, hexadecimal ? 16 : base);
}

std::optional<std::int64_t> parseWholeNumber(std::string_view text, std::int64_t lowest, std::int64_t highest) {
    text = trimmed(text);
    // A plus is allowed as a minus is; a minus is the parser's own.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Comparing `end` refuses leftovers such as the "px" of "12px"; a number too large for int64
    // arrives as an error.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || number < lowest ||
        number > highest) {
        return std::nullopt;
    }
    return number;
}

std::string numberToString(double number) {
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return number > 0 ? "Infinity" : "-Infinity";
    }
    // Also catches negative zero, which would otherwise be written as "-0".
    if (number == 0) {
        return "0";
    }
    const bool plain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    char buffer[48];
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    std::string text(buffer, std::to_chars(buffer, std::end(buffer), number, format).ptr);
    // `to_chars` writes at least two exponent digits, so 1e-7 comes as "1e-07" and loses the zero
    // here.
    if (const std::size_t exponent = text.find("e-0"); exponent != std::string::npos) {
        text.erase(exponent + 2, 1);
    }
    return text;
}

} // namespace skyrowan
