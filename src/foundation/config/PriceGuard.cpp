/*
 * Compares MD5 digests of a configuration text with the expected ones and throws when a mentioned
 * key matches neither by the whole text nor by its section. The work is split: a survey collects
 * the digests without touching the guard's state, and check compares them with the map of expected
 * digests. digestAhead stores a survey in ParsedAhead, where a later survey of the same text picks
 * it up instead of computing it again.
 */
#include "foundation/config/PriceGuard.h"

#include "engine/core/Digest.h"
#include "engine/core/Error.h"
#include "engine/core/ParsedAhead.h"

#include <algorithm>
#include <functional>

namespace skyrowan {
namespace {

constexpr auto NOWHERE = std::string_view::npos;

/// Where the first object at or after `start` is closed.
std::size_t closingBrace(std::string_view text, std::size_t start) {
    int depth = 0;
    // Starts at an opening brace, so closing braces before it do not count. In "k:{a:{}}" the
    // depth runs 1, 2, 1, 0, and the last brace is the result.
    for (auto brace = text.find('{', start); brace != NOWHERE; brace = text.find_first_of("{}", brace + 1)) {
        depth += text[brace] == '{' ? 1 : -1;
        if (depth == 0) {
            return brace;
        }
    }
    return NOWHERE;
}

} // namespace

std::optional<std::string> PriceGuard::sectionDigest(std::string_view text, std::string_view key) {
    // For a missing key this is npos; the search for a brace then finds nothing and the result is
    // empty.
    const std::size_t start = text.find(key);
    const std::size_t end = closingBrace(text, start);
    if (end == NOWHERE) {
        return std::nullopt;
    }
    std::string section(text.substr(start, end + 1 - start));
    // Makes the digest independent of indentation by blanks: "k: { 1 }" counts as "k:{1}". Tabs
    // are kept and do change it.
    std::erase_if(section, [](char character) { return character == ' ' || character == '\r' || character == '\n'; });
    return Digest::md5(section);
}

bool PriceGuard::mentions(std::string_view text, std::string_view key) {
    return std::search(text.begin(), text.end(), std::boyer_moore_horspool_searcher(key.begin(), key.end())) !=
           text.end();
}

// Each key has its own bit in `mentioned`, so the keys may not outnumber the bits of an unsigned.
static_assert(PriceGuard::BAKED_DIGESTS.size() <= sizeof(unsigned) * 8);

PriceGuard::Survey PriceGuard::survey(std::string_view text) {
    if (std::optional<Survey> ahead = ParsedAhead<Survey>::instance().take(text)) {
        return std::move(*ahead);
    }
    return surveyNow(text);
}

PriceGuard::Survey PriceGuard::surveyNow(std::string_view text) {
    Survey survey;
    for (std::size_t index = 0; index < BAKED_DIGESTS.size(); ++index) {
        if (mentions(text, BAKED_DIGESTS[index].key)) {
            survey.mentioned |= 1U << index;
            survey.sections[index] = sectionDigest(text, BAKED_DIGESTS[index].key);
        }
    }
    // The whole text is digested only when a key occurs; check reads this digest only for keys
    // whose bit is set.
    if (survey.mentioned != 0) {
        survey.digest = Digest::md5(text);
    }
    return survey;
}

void PriceGuard::digestAhead(std::string_view text) {
    ParsedAhead<Survey>::instance().keep(text, surveyNow(text));
}

void PriceGuard::check(std::string_view text) {
    check(survey(text));
}

void PriceGuard::check(const Survey& survey) {
    for (std::size_t index = 0; index < BAKED_DIGESTS.size(); ++index) {
        if ((survey.mentioned & (1U << index)) == 0) {
            continue;
        }
        const std::string_view key = BAKED_DIGESTS[index].key;
        const std::string expected = digests()[key].toString();
        const std::string& whole = *survey.digest;
        // The whole text is tried first, then the section. Without a section the whole digest
        // stands in, which has already failed to match, and so appears in the error.
        const std::string found = whole == expected ? whole : survey.sections[index].value_or(whole);
        if (found != expected) {
            throw Error("Config hash is invalid! key={}   {}", key, found);
        }
    }
}

const Value& PriceGuard::digests() {
    // Filled on first use, unless setDigests has already supplied a map.
    if (_digests.isAbsent()) {
        _digests = Value::map();
        for (const auto& [key, digest] : BAKED_DIGESTS) {
            _digests.set(key, std::string(digest));
        }
    }
    return _digests;
}

} // namespace skyrowan
