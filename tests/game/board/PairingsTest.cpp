#include "game/board/Pairings.h"
#include "game/board/ChipKinds.h"

#include <gmock/gmock.h>

#include <map>
#include <string>

namespace skyrowan {
namespace {

using K = ChipKinds;
using P = Pairings;

/// Each kind by its letter: full and limited striped, wrapped and diagonal chips, the colour bomb, a plain ball, a
/// line destroyer, a crawler, a time bomb, a marked candy and the kinds that never pair.
const std::map<char, std::vector<std::string_view>> KINDS = {
    {'S', {K::COMB_4X_HORIZONTAL, K::COMB_4X_VERTICAL}},
    {'s', {K::COMB_4X_LIMITED_HORIZONTAL, K::COMB_4X_LIMITED_VERTICAL}},
    {'W', {K::WRAPPED}},
    {'w', {K::WRAPPED_LIMITED}},
    {'D', {K::DIAGONAL}},
    {'d', {K::DIAGONAL_LIMITED}},
    {'B', {K::BOMB}},
    {'P', {K::SIMPLE}},
    {'L', {K::LINE_DESTROYER_HORIZONTAL, K::LINE_DESTROYER_VERTICAL}},
    {'C', {K::GINGERMAN}},
    {'T', {K::TIMEBOMB}},
    {'M', {K::MARKED_CANDY}},
    {'X', {K::INGRADIENT, K::PUZZLE_DROP, K::LICORICE, K::LICORICE_MEDIUM, K::LICORICE_HARD, K::DESTROY_ITEM}},
};

TEST(PairingsTest, EachKindPairsWithTheKindsItsTableNamesAndWithNoOther) {
    // What the chip of the row's kind makes with a partner of each column's kind.
    const std::string columns = "SsWwDdBPLCTMX";
    const std::map<char, std::vector<P::Pairing>> table = {
        // clang-format off
        //        S                    s                    W                       w                       D                        d        B                P                L                C                T                M                X
        {'S', {P::STRIPES,          P::STRIPES,          P::STRIPES_AND_WRAPPED, P::STRIPES_AND_WRAPPED, P::NONE,                 P::NONE, P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE}},
        {'s', {P::STRIPES,          P::STRIPES,          P::STRIPES_AND_WRAPPED, P::STRIPES_AND_WRAPPED, P::NONE,                 P::NONE, P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE}},
        {'W', {P::NONE,             P::NONE,             P::WRAPPED_AND_WRAPPED, P::NONE,                P::WRAPPED_AND_DIAGONAL, P::NONE, P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE}},
        {'w', {P::NONE,             P::NONE,             P::WRAPPED_AND_WRAPPED, P::NONE,                P::WRAPPED_AND_DIAGONAL, P::NONE, P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE}},
        {'D', {P::DIAGONALS,        P::NONE,             P::NONE,                P::NONE,                P::DIAGONALS,            P::NONE, P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE}},
        {'d', {P::DIAGONALS,        P::NONE,             P::NONE,                P::NONE,                P::DIAGONALS,            P::NONE, P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE}},
        {'B', {P::BOMB_AND_SPECIAL, P::NONE,             P::BOMB_AND_WRAPPED,    P::NONE,                P::BOMB_AND_SPECIAL,     P::NONE, P::BOMB_AND_BOMB, P::BOMB_AND_COLOR, P::BOMB_AND_COLOR, P::BOMB_AND_COLOR, P::BOMB_AND_COLOR, P::BOMB_AND_COLOR, P::NONE}},
        // clang-format on
    };
    for (const auto& [kind, types] : KINDS) {
        for (std::size_t column = 0; column < columns.size(); ++column) {
            const auto row = table.find(kind);
            const P::Pairing expected = row == table.end() ? P::NONE : row->second[column];
            for (const std::string_view type : types) {
                for (const std::string_view partner : KINDS.at(columns[column])) {
                    EXPECT_EQ(P::of(type, partner), expected) << type << " with " << partner;
                }
            }
        }
    }
}

} // namespace
} // namespace skyrowan
