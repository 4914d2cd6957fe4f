/*
 * Builds the table of wall symbols when it is first read and looks up single masks in it. Both
 * functions share one stored pointer, so after it has been dropped the next reading builds an
 * equal table again.
 */
#include "game/records/levelfiles/StaticBorderID.h"

#include "game/records/levelfiles/GameConfig.h"

#include <fmt/format.h>

namespace skyrowan {

const std::shared_ptr<const StaticBorderID::Masks>& StaticBorderID::dicStaticBorderID() {
    static constexpr struct {
        int number;
        unsigned sides;
    } WALLS[] = {
        {1, DOWN},
        {2, UP},
        {3, LEFT},
        {4, RIGHT},
        {5, LEFT | DOWN},
        {6, RIGHT | DOWN},
        {7, LEFT | UP},
        {8, UP | RIGHT},
        {9, LEFT | RIGHT | DOWN},
        {10, LEFT | UP | RIGHT},
        {11, LEFT | UP | DOWN},
        {12, UP | RIGHT | DOWN},
        {13, LEFT | UP | RIGHT | DOWN},
        {14, LEFT | RIGHT},
        {15, UP | DOWN},
    };
    if (!_masks) {
        Masks masks;
        for (const auto& [number, sides] : WALLS) {
            masks[fmt::format("{}{}", GameConfig::STATIC_BORDER_PREF, number)] = sides;
            // Wall 5 closes LEFT and DOWN, 1 + 8 = 9, and its twin that lets matches pass has 9 +
            // 16 = 25.
            masks[fmt::format("{}{}", GameConfig::STATIC_BORDER_WITH_MATCH_PREF, number)] = sides | MATCH;
        }
        _masks = std::make_shared<const Masks>(std::move(masks));
    }
    return _masks;
}

unsigned StaticBorderID::maskOf(std::string_view symbol) {
    const Masks& masks = *dicStaticBorderID();
    const auto found = masks.find(symbol);
    return found == masks.end() ? 0 : found->second;
}

} // namespace skyrowan
