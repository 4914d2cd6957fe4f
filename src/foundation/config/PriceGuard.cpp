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
    const std::size_t start = text.find(key);
    const std::size_t end = closingBrace(text, start);
    if (end == NOWHERE) {
        return std::nullopt;
    }
    std::string section(text.substr(start, end + 1 - start));
    std::erase_if(section, [](char character) { return character == ' ' || character == '\r' || character == '\n'; });
    return Digest::md5(section);
}

bool PriceGuard::mentions(std::string_view text, std::string_view key) {
    return std::search(text.begin(), text.end(), std::boyer_moore_horspool_searcher(key.begin(), key.end())) !=
           text.end();
}

namespace {

/// What a text was found to hold before it was checked: which keys it mentions, one bit each, and its digest when
/// it mentions any.
struct Ahead {
    unsigned mentioned = 0;
    std::optional<std::string> digest;
};

static_assert(PriceGuard::BAKED_DIGESTS.size() <= sizeof(unsigned) * 8);

} // namespace

void PriceGuard::digestAhead(std::string_view text) {
    Ahead ahead;
    for (std::size_t index = 0; index < BAKED_DIGESTS.size(); ++index) {
        if (mentions(text, BAKED_DIGESTS[index].key)) {
            ahead.mentioned |= 1U << index;
        }
    }
    if (ahead.mentioned != 0) {
        ahead.digest = Digest::md5(text);
    }
    ParsedAhead<Ahead>::instance().keep(text, std::move(ahead));
}

void PriceGuard::check(std::string_view text) {
    const std::optional<Ahead> ahead = ParsedAhead<Ahead>::instance().take(text);
    // A text that mentions several keys is digested whole once.
    std::optional<std::string> wholeDigest = ahead ? ahead->digest : std::nullopt;
    for (std::size_t index = 0; index < BAKED_DIGESTS.size(); ++index) {
        const std::string_view key = BAKED_DIGESTS[index].key;
        if (ahead ? (ahead->mentioned & (1U << index)) == 0 : !mentions(text, key)) {
            continue;
        }
        const std::string expected = digests()[key].toString();
        const std::string& whole = wholeDigest ? *wholeDigest : wholeDigest.emplace(Digest::md5(text));
        const std::string found = whole == expected ? whole : sectionDigest(text, key).value_or(whole);
        if (found != expected) {
            throw Error("Config hash is invalid! key={}   {}", key, found);
        }
    }
}

const Value& PriceGuard::digests() {
    if (_digests.isAbsent()) {
        _digests = Value::map();
        for (const auto& [key, digest] : BAKED_DIGESTS) {
            _digests.set(key, std::string(digest));
        }
    }
    return _digests;
}

} // namespace skyrowan
