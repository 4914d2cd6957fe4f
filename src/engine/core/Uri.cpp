/*
 * Escapes and unescapes text byte by byte, so a character of several UTF-8 bytes becomes several
 * escapes: "é" gives "%C3%A9" and back.
 */
#include "engine/core/Uri.h"

#include <fmt/format.h>

#include <charconv>

namespace skyrowan {
namespace {

bool isUnreserved(char byte) {
    constexpr std::string_view MARKS = "-_.!~*'()";
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           MARKS.find(byte) != MARKS.npos;
}

} // namespace

std::string encodeURIComponent(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        // Without the unsigned cast, a byte above 0x7F could be negative and print as something
        // other than two hex digits.
        encoded += isUnreserved(byte) ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

std::string decodeURIComponent(std::string_view text) {
    constexpr std::size_t ESCAPE_SIZE = 3;
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        // Both digits must be read: "%41" gives "A", while in "%4G" the parse stops early and the
        // "%" is copied alone.
        const bool isEscape =
            text.size() >= ESCAPE_SIZE && text.front() == '%' &&
            std::from_chars(text.data() + 1, text.data() + ESCAPE_SIZE, byte, 16).ptr == text.data() + ESCAPE_SIZE;
        decoded += isEscape ? static_cast<char>(byte) : text.front();
        text.remove_prefix(isEscape ? ESCAPE_SIZE : 1);
    }
    return decoded;
}

} // namespace skyrowan
