/*
 * Turns the text of an atlas into a picture name and a list of regions, reading strictly from top
 * to bottom. `parse` looks in a cache shared by the process and leaves a miss to `parseNow`. One
 * `LineReader` goes through all the helpers and each read consumes a line, so the order of the
 * calls is the file format itself.
 */
#include "engine/assets/TextAtlas.h"

#include "engine/core/Error.h"
#include "engine/core/ParsedAhead.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace skyrowan {
namespace {

using Tuple = std::vector<std::string_view>;

constexpr size_t LONGEST_TUPLE = 4;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\f\v";
    const size_t first = text.find_first_not_of(BLANKS);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

// No digits, or a number too large for an int, gives 0, and what follows the digits is dropped:
// "12.5" gives 12. The smallest int is raised by one, so that `std::abs` and a later negation
// cannot overflow.
int leadingInteger(std::string_view text) {
    int value = 0;
    std::from_chars(text.data() + text.starts_with('+'), text.data() + text.size(), value);
    return std::max(value, -std::numeric_limits<int>::max());
}

std::pair<int, int> integerPair(const Tuple& tuple) {
    return {leadingInteger(tuple[0]), tuple.size() > 1 ? leadingInteger(tuple[1]) : 0};
}

class LineReader {
public:
    explicit LineReader(std::string_view text) : _rest(text) {}

    bool atEnd() const { return _rest.empty(); }

    // At the end of the text this gives an empty line, in which `value` finds no colon and throws.
    std::string_view line() {
        const size_t end = std::min(_rest.find_first_of("\r\n"), _rest.size());
        const std::string_view text = _rest.substr(0, end);
        _rest.remove_prefix(end);
        _rest.remove_prefix(_rest.starts_with("\r\n") ? 2 : !_rest.empty());
        return trimmed(text);
    }

    std::string_view value() {
        const std::string_view text = line();
        const size_t colon = text.find(':');
        if (colon == text.npos) {
            throw Error("Invalid line: " + std::string(text));
        }
        return trimmed(text.substr(colon + 1));
    }

    Tuple tuple() {
        std::string_view text = value();
        Tuple pieces;
        // Stops after three commas, so "1,2,3,4,5" ends with the piece "4,5".
        for (size_t comma; pieces.size() + 1 < LONGEST_TUPLE && (comma = text.find(',')) != text.npos;) {
            pieces.push_back(trimmed(text.substr(0, comma)));
            text.remove_prefix(comma + 1);
        }
        pieces.push_back(trimmed(text));
        return pieces;
    }

private:
    std::string_view _rest;
};

// A first line with two pieces, as in "size: 1024,512", is the size, and the format follows it;
// with any other number it was the format already.
void skipPageHeader(LineReader& reader) {
    const bool hasSizeLine = reader.tuple().size() == 2;
    if (hasSizeLine) {
        reader.tuple(); // format
    }
    reader.tuple(); // filter
    reader.value(); // repeat
}

Tuple tupleAfterSplitAndPad(LineReader& reader) {
    Tuple tuple = reader.tuple();
    // Split and pad are optional and told by their four pieces; the first shorter line, or the
    // third at the latest, is taken as the untrimmed size.
    for (int skipped = 0; skipped < 2 && tuple.size() == LONGEST_TUPLE; ++skipped) {
        tuple = reader.tuple();
    }
    return tuple;
}

TextAtlas::Region readRegion(std::string_view name, LineReader& reader) {
    TextAtlas::Region region;
    region.name = name;
    region.rotated = reader.value() == "true";
    std::tie(region.x, region.y) = integerPair(reader.tuple());
    const auto [width, height] = integerPair(reader.tuple());
    region.width = std::abs(width);
    region.height = std::abs(height);
    std::tie(region.untrimmedWidth, region.untrimmedHeight) = integerPair(tupleAfterSplitAndPad(reader));
    std::tie(region.offsetX, region.offsetY) = integerPair(reader.tuple());
    reader.value(); // index
    return region;
}

} // namespace

TextAtlas TextAtlas::parse(std::string_view text) {
    // An animation's atlas is read again each time its assets are loaded anew, and it is small.
    static std::mutex lock;
    static std::unordered_map<std::string, TextAtlas, TextHash, std::equal_to<>> parsed;
    {
        const std::lock_guard guard(lock);
        if (const auto found = parsed.find(text); found != parsed.end()) {
            return found->second;
        }
    }
    // Parsed outside the lock, so two threads may parse the same text at once; `emplace` then
    // keeps the first result. A text that throws is not stored.
    TextAtlas atlas = parseNow(text);
    const std::lock_guard guard(lock);
    parsed.emplace(std::string(text), atlas);
    return atlas;
}

TextAtlas TextAtlas::parseNow(std::string_view text) {
    TextAtlas atlas;
    LineReader reader(text);
    bool isInPage = false;
    while (!reader.atEnd()) {
        const std::string_view line = reader.line();
        // A blank line ends the page, so the next line with text begins a page and not a region.
        if (line.empty()) {
            isInPage = false;
        } else if (isInPage) {
            atlas.regions.push_back(readRegion(line, reader));
        } else {
            if (atlas.imageName.empty()) {
                atlas.imageName = line;
            }
            skipPageHeader(reader);
            isInPage = true;
        }
    }
    return atlas;
}

} // namespace skyrowan
