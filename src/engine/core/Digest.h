#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skyrowan {

/// Digests and encodings; bytes travel in strings.
class Digest {
public:
    /// In lower-case hexadecimal.
    static std::string md5(std::string_view bytes);
    static std::string sha256(std::string_view bytes);
    /// Digests a text now and keeps the result, which the first `sha256` of the same text then takes instead of
    /// digesting it again: a process that forks many short games digests their files once.
    static void sha256Ahead(std::string_view bytes);
    /// The 32 bytes themselves.
    static std::string hmacSha256(std::string_view key, std::string_view bytes);
    static std::string toHex(std::string_view bytes);
    static std::string toBase64(std::string_view bytes);
    /// The padding may be left out; none for a text that is not Base64.
    static std::optional<std::string> fromBase64(std::string_view text);
};

} // namespace skyrowan
