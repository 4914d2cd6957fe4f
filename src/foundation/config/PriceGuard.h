#pragma once

#include "engine/core/Value.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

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

    /// What `check` needs of a text, which any thread can work out: which keys it mentions, one bit each, the digest
    /// of the whole text when it mentions any, and the digest of each mentioned key's section.
    struct Survey {
        unsigned mentioned = 0;
        std::optional<std::string> digest;
        std::array<std::optional<std::string>, std::tuple_size_v<decltype(BAKED_DIGESTS)>> sections;
    };
    /// Surveys a text, or takes the survey that `digestAhead` made of the same text.
    static Survey survey(std::string_view text);

    /// Surveys a text now, for the first survey of the same text to take: a process that forks many short games reads
    /// their configurations once.
    static void digestAhead(std::string_view text);

    /// Throws unless, for each key that the text mentions, the whole text or the key's section has the key's digest.
    void check(std::string_view text);
    /// The same with the text's survey, which a file thread made.
    void check(const Survey& survey);
    /// Replaces the baked digests by a map from key to digest.
    void setDigests(Value digests) { _digests = std::move(digests); }

private:
    static Survey surveyNow(std::string_view text);
    static bool mentions(std::string_view text, std::string_view key);
    const Value& digests();

    Value _digests;
};

} // namespace skyrowan
