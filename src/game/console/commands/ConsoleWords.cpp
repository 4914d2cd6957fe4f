/*
 * Splits a command's parameter into words once, in the constructor, and reads them by index
 * afterwards. A missing word reads as the empty text, which the number readers turn into nothing,
 * 0 or not-a-number, so callers may ask for any index.
 */
#include "game/console/commands/ConsoleWords.h"

#include "engine/core/Numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace skyrowan {

// The words are split from _text, so _text must stay declared before _words.
ConsoleWords::ConsoleWords(const std::optional<std::string>& parameter)
    : _whole(parameter), _text(parameter.value_or("")), _words(split(_text)) {}

std::vector<std::string> ConsoleWords::split(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (true) {
        // " a  bc" gives "a" from 1 to 2 and "bc" from 4 to 6; the next search finds nothing and
        // ends the loop.
        const std::size_t begin = text.find_first_not_of(" \t\r\n", start);
        if (begin == std::string::npos) {
            return words;
        }
        const std::size_t end = std::min(text.find_first_of(" \t\r\n", begin), text.size());
        words.push_back(text.substr(begin, end - begin));
        start = end;
    }
}

const std::string& ConsoleWords::text(std::size_t index) const {
    // Static, so that the reference returned for a missing word outlives the call.
    static const std::string none;
    return has(index) ? _words[index] : none;
}

std::vector<std::string> ConsoleWords::from(std::size_t index) const {
    return index < _words.size()
               ? std::vector<std::string>(_words.begin() + static_cast<std::ptrdiff_t>(index), _words.end())
               : std::vector<std::string>{};
}

std::optional<bool> ConsoleWords::bit(std::size_t index) const {
    const std::string& word = text(index);
    if (word == "0" || word == "1") {
        return word == "1";
    }
    return std::nullopt;
}

double ConsoleWords::numberOf(const std::string& text) {
    if (text.empty()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars takes no leading plus, so it is skipped here.
    if (*begin == '+') {
        ++begin;
    }
    double value = 0;
    const auto [stop, failure] = std::from_chars(begin, end, value);
    // The whole text must be used up: "2.5" is 2.5, but "2.5x" is not-a-number. "inf" does parse,
    // which is why callers test for finite values.
    return failure == std::errc() && stop == end ? value : std::numeric_limits<double>::quiet_NaN();
}

int ConsoleWords::wholeNumberOf(const std::string& text) {
    return static_cast<int>(parseWholeNumber(text).value_or(0));
}

std::optional<int> ConsoleWords::exactWholeNumber(std::size_t index) const {
    const std::optional<std::int64_t> number = parseWholeNumber(text(index));
    return number ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

int ConsoleWords::wholeNumber(std::size_t index) const {
    return exactWholeNumber(index).value_or(0);
}

double ConsoleWords::number(std::size_t index) const {
    return numberOf(text(index));
}

} // namespace skyrowan
