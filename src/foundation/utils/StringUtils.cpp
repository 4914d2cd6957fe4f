/*
 * Builds number and time texts and offers the basic cutting and replacing that the other utilities
 * use. Each method returns new strings and leaves its input alone. Patterns are filled by repeated
 * replaceFirst, and replaceAll is a split followed by a join.
 */
#include "foundation/utils/StringUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace skyrowan {

std::string StringUtils::dividePerGrade(std::string_view text, std::string_view divider) {
    constexpr std::size_t GRADE = 3;
    std::string result;
    for (std::size_t index = 0; index < text.size(); ++index) {
        // A divider goes where the characters left are a multiple of three: in "1234567" before
        // index 1 and index 4.
        if (index > 0 && (text.size() - index) % GRADE == 0) {
            result += divider;
        }
        result += text[index];
    }
    return result;
}

std::string StringUtils::int2String(int value, int length) {
    // Widened to 64 bits because the lowest int has no positive counterpart in int. The width is
    // at least 1, as fmt rejects a negative one.
    return fmt::format("{}{:0>{}}", value < 0 ? "-" : "", std::abs(std::int64_t{value}), std::max(length, 1));
}

// 93784 seconds are 1563 minutes or 26 hours, so "dd HH:MM:SS" gives "1 02:03:04". Hours wrap at
// 24 even when the pattern has no "dd".
std::string StringUtils::getTimeString(int time, std::string_view pattern) {
    const int minutes = time / 60;
    const int hours = minutes / 60;
    std::string text = replaceFirst(pattern, "SS", fmt::format("{:02}", time % 60));
    text = replaceFirst(text, "MM", fmt::format("{:02}", contains(pattern, "HH") ? minutes % 60 : minutes));
    text = replaceFirst(text, "HH", fmt::format("{:02}", hours % 24));
    return replaceFirst(text, "dd", std::to_string(hours / 24));
}

std::string StringUtils::trim(std::string_view text) {
    std::string result(text);
    std::erase(result, ' ');
    return result;
}

std::vector<std::string> StringUtils::split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at once and remove nothing, so the loop would not end.
    // "a,,b" gives "a", "" and "b".
    while (!separator.empty() && contains(text, separator)) {
        pieces.emplace_back(text.substr(0, text.find(separator)));
        text.remove_prefix(pieces.back().size() + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string StringUtils::replaceFirst(std::string_view text, std::string_view what, std::string_view with) {
    std::string result(text);
    // An empty search text is found at 0, so the replacement is put in front.
    const std::size_t found = result.find(what);
    if (found != std::string::npos) {
        result.replace(found, what.size(), with);
    }
    return result;
}

std::string StringUtils::replaceAll(std::string_view text, std::string_view what, std::string_view with) {
    // Inserted text is not searched again, and an empty search text changes nothing. The pieces
    // are a temporary that join only refers to, so both must stay in one expression.
    return fmt::to_string(fmt::join(split(text, what), with));
}

std::string StringUtils::toLowerCase(std::string_view text) {
    std::string result(text);
    for (char& character : result) {
        // Bytes outside A to Z pass unchanged, which keeps multi-byte UTF-8 characters whole.
        if (character >= 'A' && character <= 'Z') {
            character += 'a' - 'A';
        }
    }
    return result;
}

} // namespace skyrowan
