/*
 * Turns numeric item and group ids into the names that tracking reports, through two fixed tables
 * and one shared lookup. The two public methods differ only in the table they search and in the
 * text they return for an unknown id. There is no state, so calls may come in any order.
 */
#include "game/tracking/TrackMapping.h"

#include <span>

namespace skyrowan {
namespace {

struct TrackingName {
    unsigned id;
    const char* name;
};

// Ids have gaps (3 is followed by 5), so an entry is matched by its id and not by its position.
constexpr TrackingName ITEM_NAMES[] = {
    {1, "MagicWand"},
    {2, "5ExtraMoves"},
    {3, "HappyFeet"},
    {5, "RainbowKiss"},
    {7, "Whirlwind"},
    {8, "ExtraTime"},
    {9, "FlowerBloom"},
    {10, "item_open_episode"},
    {11, "item_gift_life"},
    {12, "item_life"},
    {101, "item_3_extra_moves"},
    {111, "item_add_bomb_time"},
    {120, "destroy_line_vetrical"},
    {121, "destroy_line_horizontal"},
    {122, "bomb_selectable"},
    {123, "candy_bomb"},
    {124, "item_gold"},
    {125, "item_gold_hard"},
    {126, "item_daily_jackpot"},
    {127, "item_extra_moves_offer"},
    {128, "extraMoves"},
    {129, "item_guaranteed_win"},
    {130, "item_extra_moves_130"},
    {131, "item_extra_moves_131"},
    {132, "item_extra_moves_132"},
    {133, "item_extra_moves_133"},
    {134, "item_extra_moves_134"},
    {135, "item_unlimited_lives"},
    {136, "extraMovesRealm"},
    {137, "item_jigsaw_skip"},
    {160, "item_jigsaw_preview"},
    {161, "item_jigsaw_edges"},
};

constexpr TrackingName GROUP_NAMES[] = {{1, "rainbowSplash"}, {2, "superTriple"}, {3, "magnetoPack"}};

// Scans from the front and returns the first match, so a repeated id would be hidden by the
// earlier entry. An id that is not in the table gives the fallback text, not an empty string:
// group 2 gives "superTriple", group 4 gives "error getGroupItems".
std::string nameOf(unsigned id, std::span<const TrackingName> names, const char* fallback) {
    for (const TrackingName& entry : names) {
        if (entry.id == id) {
            return entry.name;
        }
    }
    return fallback;
}

} // namespace

std::string TrackMapping::getBoosters(unsigned itemId) const {
    return nameOf(itemId, ITEM_NAMES, "error getBoostsName");
}

std::string TrackMapping::getGroupItems(unsigned groupId) const {
    return nameOf(groupId, GROUP_NAMES, "error getGroupItems");
}

} // namespace skyrowan
