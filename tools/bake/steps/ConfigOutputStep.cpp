/*
 * Writes each configuration of the bundle to the package as compact JSON, and digests the price
 * sections found in that same text. The digests gather in `_digests` while the configurations
 * pass, so their file is written after the loop, and only for the game bundle.
 */
#include "bake/steps/ConfigOutputStep.h"

#include "bake/support/Text.h"

namespace skyrowan::bake {

namespace {

constexpr const char* PRICE_KEYS[] = {"items_package", "billing_products", "booster_unlock_levels", "platform_settings",
                                      "exchangeHCItems"};

/// Digests what the game will: from the key through its closing brace, or the whole text when no brace follows.
std::string priceDigest(const std::string& text, std::size_t keyAt) {
    int depth = 0;
    // Counts braces to find the end of the section: for items_package":{"a":{}} the depth goes 1,
    // 2, 1, 0, and the cut ends at the last brace. Spaces and line feeds are dropped before
    // hashing.
    for (auto at = text.find('{', keyAt); at != text.npos; at = text.find_first_of("{}", at + 1)) {
        depth += text[at] == '{' ? 1 : -1;
        if (depth == 0) {
            auto section = text.substr(keyAt, at + 1 - keyAt);
            std::erase_if(section, [](char character) { return character == ' ' || character == '\n'; });
            return md5Of(section);
        }
    }
    return md5Of(text);
}

} // namespace

void ConfigOutputStep::run() {
    for (const auto& config : _bundle.configs) {
        const auto text = config.second.dump() + "\n";
        _bakery.package.put(_bundle.configPath(config.first), text);
        _bakery.problems.guard(_bundle.source / "configs" / config.first,
                               [&] { notePriceDigests(config.first, text); });
    }
    if (_bundle.role == Bundle::Role::Game) {
        _bakery.package.put("configs/android/priceDigests.json", _digests.dump(1) + "\n");
    }
}

void ConfigOutputStep::notePriceDigests(const std::string& config, const std::string& text) {
    for (const char* key : PRICE_KEYS) {
        const auto keyAt = text.find(key);
        if (keyAt == text.npos) {
            continue;
        }
        // A key may be digested once: a second mention would replace the first digest. The refusal
        // comes after the text has been put in the package.
        if (_bundle.role != Bundle::Role::Game || _digests.contains(key)) {
            refuse("{} mentions the price section \"{}\", which only one of the game's own files may", config, key);
        }
        _digests[key] = priceDigest(text, keyAt);
    }
}

} // namespace skyrowan::bake
