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

void PriceGuard::digestAhead(std::string_view text) {
    if (std::ranges::any_of(BAKED_DIGESTS, [&](const KeyDigest& baked) { return mentions(text, baked.key); })) {
        ParsedAhead<std::string>::instance().keep(text, Digest::md5(text));
    }
}

void PriceGuard::check(std::string_view text) {
    // A text that mentions several keys is digested whole once.
    std::optional<std::string> wholeDigest;
    for (const KeyDigest& baked : BAKED_DIGESTS) {
        const std::string_view key = baked.key;
        if (!mentions(text, key)) {
            continue;
        }
        const std::string expected = digests()[key].toString();
        if (!wholeDigest) {
            wholeDigest = ParsedAhead<std::string>::instance().take(text);
        }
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
