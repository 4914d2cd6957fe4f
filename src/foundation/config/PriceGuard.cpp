#include "foundation/config/PriceGuard.h"

#include "engine/core/Digest.h"
#include "engine/core/Error.h"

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

void PriceGuard::check(std::string_view text) {
    for (const KeyDigest& baked : BAKED_DIGESTS) {
        const std::string_view key = baked.key;
        if (text.find(key) == NOWHERE) {
            continue;
        }
        const std::string expected = digests()[key].toString();
        const std::string whole = Digest::md5(text);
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
