#pragma once

#include "engine/core/Value.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace skyrowan {

/// Refuses a configuration text whose price sections are not the ones that were baked.
class PriceGuard {
public:
    struct KeyDigest {
        std::string_view key;
        std::string_view digest;
    };
    /// The digests of the baked price sections, which the build takes into the program from the baker's output.
    static const std::array<KeyDigest, 5> BAKED_DIGESTS;

    /// The digest of the text from the first mention of the key through the brace that closes the next object, without
    /// blanks and line breaks; none when there is no such section.
    static std::optional<std::string> sectionDigest(std::string_view text, std::string_view key);

    /// Finds the keys that a text mentions and digests it now, for the first `check` of the same text to take: a
    /// process that forks many short games reads their configurations once.
    static void digestAhead(std::string_view text);

    /// Throws unless, for each key that the text mentions, the whole text or the key's section has the key's digest.
    void check(std::string_view text);
    /// Replaces the baked digests by a map from key to digest.
    void setDigests(Value digests) { _digests = std::move(digests); }

private:
    static bool mentions(std::string_view text, std::string_view key);
    const Value& digests();

    Value _digests;
};

} // namespace skyrowan
