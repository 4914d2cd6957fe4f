/*
 * Chooses the shortest form by the character's range: the first byte tells the length and holds
 * the top bits, and each further byte holds six bits under the mark 0x80. U+20AC takes three
 * bytes: 0xE2, 0x82, 0xAC.
 */
#pragma once

#include <string>

namespace skyrowan {

/// Appends one character to a text in UTF-8, in one to four bytes.
inline void appendUtf8(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
    } else if (character < 0x800) {
        text += static_cast<char>(0xC0 | (character >> 6));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        text += static_cast<char>(0xE0 | (character >> 12));
        text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (character >> 18));
        text += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    }
}

} // namespace skyrowan
