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
    static constexpr std::array<std::string_view, 5> KEYS = {
        "items_package", "billing_products", "booster_unlock_levels", "platform_settings", "exchangeHCItems"};
    /// Where the baker writes the digests.
    static constexpr std::string_view DIGESTS_PATH = "configs/{p}/priceDigests.json";

    /// The digest of the text from the first mention of the key through the brace that closes the next object, without
    /// blanks and line breaks; none when there is no such section.
    static std::optional<std::string> sectionDigest(std::string_view text, std::string_view key);

    /// Throws unless, for each key that the text mentions, the whole text or the key's section has the key's digest.
    void check(std::string_view text);
    /// Replaces the package's digests by a map from key to digest.
    void setDigests(Value digests) { _digests = std::move(digests); }

private:
    const Value& digests();

    Value _digests;
};

} // namespace skyrowan
