/*
 * Splits, escapes and decodes text, parses colours and computes hexadecimal digests, each function
 * working from its arguments alone.
 */
#include "bake/support/Text.h"

#include <bit>

#include <openssl/evp.h>

#include "bake/support/Problems.h"

namespace skyrowan::bake {

namespace {

std::string hexDigest(std::string_view bytes, const EVP_MD* method) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &size, method, nullptr);
    // Two digits for each byte keep leading zeros: the byte 10 becomes "0a".
    return fmt::format("{:02x}", fmt::join(digest, digest + size, ""));
}

} // namespace

std::vector<std::string> wordsOf(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (auto start = text.find_first_not_of(separators); start != text.npos;) {
        const auto end = text.find_first_of(separators, start);
        // For the last word the end may be npos; substr() then cuts the length to what is left,
        // and the next search ends the loop.
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

// Goes over the input once, so the ampersand of an entity just added is not escaped again.
// Apostrophes stay as they are, so attribute values need double quotes.
std::string escapeXml(std::string_view text) {
    constexpr std::string_view SPECIAL = "&<>\"";
    constexpr std::string_view ENTITIES[] = {"&amp;", "&lt;", "&gt;", "&quot;"};
    std::string escaped;
    for (const char character : text) {
        if (const auto index = SPECIAL.find(character); index != SPECIAL.npos) {
            escaped += ENTITIES[index];
        } else {
            escaped += character;
        }
    }
    return escaped;
}

// The count of leading one bits tells a byte's role: 0 is ASCII, 1 continues a character, more
// begin one. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9. Malformed input is not refused.
std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (const unsigned char byte : text) {
        const int marker = std::countl_one(byte);
        const char32_t bits = byte & (0x7F >> marker);
        if (marker == 1 && !characters.empty()) {
            characters.back() = characters.back() << 6 | bits;
        } else {
            characters += bits;
        }
    }
    return characters;
}

bool isColor(std::string_view text) {
    return text.size() == 7 && text[0] == '#' && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
}

int parseColor(const std::string& text) {
    if (!isColor(text)) {
        refuse("\"{}\" is not a colour like #ffd23c", text);
    }
    // Six hexadecimal digits are at most 0xFFFFFF, which fits an int; "#ffd23c" gives 16765500.
    return std::stoi(text.substr(1), nullptr, 16);
}

std::string md5Of(std::string_view bytes) {
    return hexDigest(bytes, EVP_md5());
}

std::string sha256Of(std::string_view bytes) {
    return hexDigest(bytes, EVP_sha256());
}

} // namespace skyrowan::bake
