/*
 * Decodes UTF-8 one lead byte at a time, with U+FFFD for a sequence it cannot read.
 */
#include "engine/display/text/Utf8.h"

#include <bit>

namespace skyrowan {
namespace {

constexpr char32_t REPLACEMENT = 0xfffd;

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits give the length: 0 for ASCII, 1 for a stray continuation byte.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7f >> length);
        int missing = length - 1;
        // Stops at a byte that continues nothing, which then begins the next character.
        for (; missing > 0 && at < text.size() && isContinuation(text[at]); --missing) {
            character = character << 6 | (text[at++] & 0x3f);
        }
        characters += missing > 0 || length == 1 || length > 4 ? REPLACEMENT : character;
    }
    return characters;
}

} // namespace skyrowan
