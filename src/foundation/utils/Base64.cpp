/*
 * Encodes and decodes through Digest, after decode has reduced its text to plain digits of the
 * alphabet.
 */
#include "foundation/utils/Base64.h"

#include "engine/core/Digest.h"

namespace skyrowan {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t GROUP = 4;

} // namespace

std::string Base64::encode(std::string_view bytes) {
    return Digest::toBase64(bytes);
}

std::string Base64::decode(std::string_view text) {
    std::string digits;
    for (const char character : text) {
        // Padding counts only once a group has two digits; an earlier "=" is skipped like other
        // foreign characters. "QUI=" stops after three digits, which hold the two bytes "AB".
        if (character == '=' && digits.size() % GROUP >= 2) {
            break;
        }
        if (ALPHABET.find(character) != std::string_view::npos) {
            digits += character;
        }
    }
    // A lone digit holds less than a byte.
    if (digits.size() % GROUP == 1) {
        digits.pop_back();
    }
    // The digits go in without padding; if Digest rejects them, the answer is an empty string.
    return Digest::fromBase64(digits).value_or("");
}

} // namespace skyrowan
