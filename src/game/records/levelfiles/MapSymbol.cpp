/*
 * Turns the texts of map symbols into their meanings. The tables below are merged once, on first
 * use, into an ordered map that owns every meaning, and a hash index of views and pointers into
 * that map answers the lookups. Neither changes after it is built, which is why the pointers and
 * views handed out stay usable. The order of merging decides which table wins when two of them
 * name the same symbol.
 */
#include "game/records/levelfiles/MapSymbol.h"

#include "game/records/levelfiles/StaticBorderID.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace skyrowan {

namespace {

using enum ChipKind;
using Chip = MapSymbol::Chip;
using Feature = MapSymbol::Feature;
using Slot = std::optional<Chip> MapSymbol::*;
using Vocabulary = std::map<std::string, MapSymbol, std::less<>>;
using G = GameConfig;

// Pointers to members let a row of the table say which part of a MapSymbol its chip fills, so that
// one loop serves balls and blockers alike.
constexpr Slot BALL = &MapSymbol::ball;
constexpr Slot BLOCKER = &MapSymbol::blocker;

/// A stem followed by a digit, which is the chip's number; the digit 0 stands for the cell's colour.
struct Family {
    std::string_view stem;
    Slot slot;
    ChipKind kind;
    int firstDigit = 0;
    // Both the last symbol that is generated and the limit that the cell's colour is held to when
    // the digit is 0.
    int lastDigit = G::MAX_COLORS;
};

// Rows without a range run from 0 to MAX_COLORS. A range that starts at 1 leaves out the symbol
// that takes the cell's colour, so puzzle pieces and colour generators always name their number.
constexpr Family FAMILIES[] = {
    {G::MAP_BALL, BALL, Ball},
    {G::MAP_BOOSTER_4V, BALL, StripedVertical},
    {G::MAP_BOOSTER_4H, BALL, StripedHorizontal},
    {G::MAP_BOMB_WRAPPED, BALL, Wrapped},
    {G::MAP_BOOSTER_T, BALL, Diagonal},
    {G::MAP_GINGERMAN, BALL, EasyCrawler},
    {G::MAP_BALL_MARKED_CANDY, BALL, MarkedCandy},
    {G::MAP_BALL_H_LINE_DESTROYER, BALL, LineDestroyerHorizontal},
    {G::MAP_BALL_V_LINE_DESTROYER, BALL, LineDestroyerVertical},
    {G::MAP_BALL_PUZZLE_DROP, BALL, PuzzlePiece, 1, 8},
    {G::MAP_BLOCKER_CREAM, BLOCKER, Cream},
    {G::MAP_BLOCKER_FORM, BLOCKER, Mould},
    {G::MAP_BLOCKER_LOCKED, BLOCKER, LockedPet, 0, 5},
    {G::BLOCKER_GENERATOR_STATIC_MAP, BLOCKER, ColorGenerator, 1, 6},
};

// Symbols written out whole. A chip given without a number keeps CELL_COLOR and takes its number
// from the cell; one with a number, such as Chip{Licorice, 3}, ignores the cell. One symbol may
// fill several parts at once, as a ball with glass under it does.
constexpr struct {
    std::string_view symbol;
    MapSymbol meaning;
} SINGLE_SYMBOLS[] = {
    {G::MAP_BOMB_MATCH5, {.ball = Chip{ColorBomb}}},
    {G::MAP_TIMEBOMB, {.ball = Chip{TimeBomb}}},
    {G::MAP_DROP_ELEMENT_1, {.ball = Chip{DropItem, 0}}},
    {G::MAP_DROP_ELEMENT_2, {.ball = Chip{DropItem, 1}}},
    {G::MAP_DROP_ELEMENT_3, {.ball = Chip{DropItem, 2}}},
    {G::MAP_DROP_ELEMENT_4, {.ball = Chip{DropItem, 3}}},
    {G::MAP_LICORICE_1, {.ball = Chip{Licorice, 1}}},
    {G::MAP_LICORICE_2, {.ball = Chip{Licorice, 2}}},
    {G::MAP_LICORICE_3, {.ball = Chip{Licorice, 3}}},
    {G::MAP_LICORICE_4, {.ball = Chip{Licorice, 4}}},
    {G::MAP_LICORICE_5, {.ball = Chip{Licorice, 5}}},

    {G::MAP_EMPTY_GLASS, {.glass = Chip{Glass}}},
    {G::MAP_EMPTY_GLASS_MEDIUM, {.glass = Chip{GlassMedium}}},
    {G::MAP_EMPTY_GLASS_HARD, {.glass = Chip{GlassHard}}},
    {G::MAP_CLASS_SPECIAL1, {.glass = Chip{SpecialGlass}}},
    {G::MAP_CLASS_SPECIAL2, {.glass = Chip{SpecialGlassMedium}}},
    {G::MAP_CLASS_SPECIAL3, {.glass = Chip{SpecialGlassHard}}},
    {G::MAP_GLASS, {.ball = Chip{Ball}, .glass = Chip{Glass}}},
    {G::MAP_GLASS_HARD, {.ball = Chip{Ball}, .glass = Chip{GlassHard}}},
    {G::MAP_LICORICE_GLASS, {.ball = Chip{Licorice, 1}, .glass = Chip{Glass}}},
    {G::MAP_LICORICE_GLASS_HARD, {.ball = Chip{Licorice, 1}, .glass = Chip{GlassHard}}},
    {G::MAP_RESPAWN_GLASS, {.blocker = Chip{Spreader}, .glass = Chip{Glass}}},
    {G::MAP_RESPAWN_GLASS_HARD, {.blocker = Chip{Spreader}, .glass = Chip{GlassHard}}},

    {G::MAP_RESPAWN, {.blocker = Chip{Spreader}}},
    {G::MAP_NET, {.blocker = Chip{Net}}},
    {G::MAP_NET_CLONE, {.blocker = Chip{Liana}}},
    {G::MAP_NET_CLONE_1, {.blocker = Chip{Liana1}}},
    {G::MAP_NET_CLONE_2, {.blocker = Chip{Liana2}}},
    {G::MAP_NET_MOVABLE_1, {.blocker = Chip{MovableNet, 1}}},
    {G::MAP_NET_MOVABLE_2, {.blocker = Chip{MovableNet, 2}}},
    {G::MAP_NET_MOVABLE_3, {.blocker = Chip{MovableNet, 3}}},
    {G::MAP_BLOCKER_WRAPPER_1, {.blocker = Chip{Wrapper, 1}}},
    {G::MAP_BLOCKER_WRAPPER_2, {.blocker = Chip{Wrapper, 2}}},
    {G::MAP_BLOCKER_WRAPPER_3, {.blocker = Chip{Wrapper, 3}}},
    {G::MAP_BLOCKER_WRAPPER_4, {.blocker = Chip{Wrapper, 4}}},
    {G::MAP_BLOCKER_WRAPPER_5, {.blocker = Chip{Wrapper, 5}}},
    {G::MAP_BLOCKER_WRAPPER_CAKE_1, {.blocker = Chip{Cake, 1}}},
    {G::MAP_BLOCKER_WRAPPER_CAKE_2, {.blocker = Chip{Cake, 2}}},
    {G::MAP_BLOCKER_WRAPPER_CAKE_3, {.blocker = Chip{Cake, 3}}},
    {G::MAP_BLOCKER_GOLD_BAR1, {.blocker = Chip{GoldBar, 1}}},
    {G::MAP_BLOCKER_GOLD_BAR2, {.blocker = Chip{GoldBar, 2}}},
    {G::MAP_BLOCKER_GOLD_BAR3, {.blocker = Chip{GoldBar, 3}}},
    {G::MAP_BLOCKER_GOLD_BAR_EMPTY1, {.blocker = Chip{EmptyGoldBar, 1}}},
    {G::MAP_BLOCKER_GOLD_BAR_EMPTY2, {.blocker = Chip{EmptyGoldBar, 2}}},
    {G::MAP_BLOCKER_GOLD_BAR_EMPTY3, {.blocker = Chip{EmptyGoldBar, 3}}},
    {G::MAP_BLOCKER_TARGET, {.blocker = Chip{Target}}},
    {G::MAP_BLOCKER_PI_5, {.blocker = Chip{Pie5}}},
    {G::MAP_BLOCKER_PI_6, {.blocker = Chip{Pie6}}},
    {G::MAP_BLOCKER_DISH, {.blocker = Chip{Dish}}},
    {G::MAP_EMBER, {.blocker = Chip{Ember}}},
    {G::MAP_EMBER_MEDIUM, {.blocker = Chip{EmberMedium}}},
    {G::MAP_EMBER_HARD, {.blocker = Chip{EmberHard}}},
    {G::MAP_BASKET_EMPTY, {.blocker = Chip{BasketEmpty}}},
    {G::MAP_BASKET_HALF_FULL, {.blocker = Chip{BasketHalfFull}}},
    {G::MAP_BASKET_ALLMOST_FULL, {.blocker = Chip{BasketAlmostFull}}},
    {G::BLOCKER_GENERATOR_BOOSTER_4x_STATIC_MAP, {.blocker = Chip{StripedGenerator}}},
    {G::BLOCKER_GENERATOR_BOOSTER_L_STATIC_MAP, {.blocker = Chip{WrappedGenerator}}},
    {G::BLOCKER_GENERATOR_BOOSTER_T_STATIC_MAP, {.blocker = Chip{DiagonalGenerator}}},
    {G::MAP_BLOCKER_MOVABLE_MARKER, {.marker = Chip{MovableMarker}}},

    {G::MAP_WHOLE, {.blocker = Chip{Hole}, .feature = Feature::Gap}},
    {G::MAP_WHOLE_BLOCKING, {.blocker = Chip{Hole}, .feature = Feature::StoppingHole}},
    {G::MAP_WHOLE_SPAWN, {.blocker = Chip{Hole}, .feature = Feature::SpawningHole}},
    {G::MAP_INGRADIENT_RECIVER, {.feature = Feature::DropExit}},
    {G::TELEPORT_POINT, {.feature = Feature::TeleportPoint}},
    {G::MAP_EMPTY, {}},

    // Named like nets on glass, but maps have always got a plain ball for them.
    {G::MAP_NET_GLASS, {.ball = Chip{Ball}}},
    {G::MAP_NET_GLASS_HARD, {.ball = Chip{Ball}}},
    // What "random" on its own is read as.
    {"0", {.ball = Chip{Ball}}},
};

// The pairing serves only to keep the rows together. The vocabulary stores no link between the two
// ends; LevelCheck matches them by their letters.
constexpr struct {
    std::string_view entrance;
    std::string_view exit;
} TELEPORTS[] = {
    {G::TELEPORT_Z_IN, G::TELEPORT_Z_OUT}, {G::TELEPORT_Y_IN, G::TELEPORT_Y_OUT}, {G::TELEPORT_X_IN, G::TELEPORT_X_OUT},
    {G::TELEPORT_W_IN, G::TELEPORT_W_OUT}, {G::TELEPORT_V_IN, G::TELEPORT_V_OUT}, {G::TELEPORT_U_IN, G::TELEPORT_U_OUT},
    {G::TELEPORT_T_IN, G::TELEPORT_T_OUT}, {G::TELEPORT_S_IN, G::TELEPORT_S_OUT}, {G::TELEPORT_Q_IN, G::TELEPORT_Q_OUT},
};

// Adds one symbol for each digit of the range, both ends included.
void addFamily(Vocabulary& vocabulary, const Family& family) {
    for (int digit = family.firstDigit; digit <= family.lastDigit; ++digit) {
        // Creates the entry or reuses one that is already there, so two families with the same
        // text but different slots would share one meaning.
        MapSymbol& meaning = vocabulary[fmt::format("{}{}", family.stem, digit)];
        // The member access binds first, so this reads as meaning.*(family.slot). For the locked
        // pet, whose range is 0 to 5, the digit 3 gives the number 3, and the digit 0 gives
        // CELL_COLOR with 5 as the highest number.
        meaning.*family.slot = Chip{family.kind, digit == 0 ? Chip::CELL_COLOR : digit, family.lastDigit};
    }
}

Vocabulary buildVocabulary() {
    Vocabulary vocabulary;
    for (const Family& family : FAMILIES) {
        addFamily(vocabulary, family);
    }
    for (const auto& [symbol, meaning] : SINGLE_SYMBOLS) {
        // `emplace` keeps an entry that exists already, so a symbol that a family has made is not
        // replaced by a row of this table.
        vocabulary.emplace(symbol, meaning);
    }
    for (const auto& [entrance, exit] : TELEPORTS) {
        vocabulary.emplace(entrance, MapSymbol{.feature = Feature::TeleportEntrance});
        vocabulary.emplace(exit, MapSymbol{.feature = Feature::TeleportExit});
    }
    // The wall symbols come from the table that StaticBorderID keeps. They are copied, so a later
    // `destroy` there does not touch the vocabulary.
    for (const auto& [symbol, mask] : *StaticBorderID::dicStaticBorderID()) {
        // Sets the feature alone and leaves any chips of the same symbol as they are. A mask of 8
        // (DOWN) gives Wall; 24, which is DOWN with MATCH, gives WallThatMatchesPass.
        vocabulary[symbol].feature = mask & StaticBorderID::MATCH ? Feature::WallThatMatchesPass : Feature::Wall;
    }
    return vocabulary;
}

// Built on the first call and constant from then on. The language lets only one thread run the
// initialisation while others wait.
const Vocabulary& vocabulary() {
    static const Vocabulary symbols = buildVocabulary();
    return symbols;
}

/// The meanings by symbol, for lookups: every chip that comes in asks for its symbol's, and a tree of strings takes
/// several hundred instructions to find one.
using Meanings = std::unordered_map<std::string_view, const MapSymbol*>;

const Meanings& meanings() {
    static const Meanings byText = [] {
        Meanings index;
        // The loop must bind by reference: the index keeps views of the keys and addresses of the
        // meanings, and copies would be gone after each round. The nodes of a std::map do not
        // move, so those addresses hold.
        for (const auto& [symbol, meaning] : vocabulary()) {
            index.emplace(symbol, &meaning);
        }
        return index;
    }();
    return byText;
}

} // namespace

// Only a number taken from the cell is limited: with a highest number of 5, a cell of colour 6
// gives 5 and one of colour 3 gives 3. A fixed number is returned whatever the cell holds. There
// is no lower limit, so a negative colour comes back unchanged.
int MapSymbol::Chip::numberFor(int cellColor) const {
    return number == CELL_COLOR ? std::min(cellColor, highestNumber) : number;
}

// The meaning still belongs to the vocabulary; callers must not delete it, and may keep the
// pointer while the program runs.
const MapSymbol* MapSymbol::find(std::string_view symbol) {
    const auto found = meanings().find(symbol);
    return found == meanings().end() ? nullptr : found->second;
}

// Walks the ordered map and not the hash index, whose order is unspecified. The views point at the
// vocabulary's own keys.
std::vector<std::string_view> MapSymbol::all() {
    std::vector<std::string_view> symbols;
    for (const auto& [symbol, meaning] : vocabulary()) {
        symbols.push_back(symbol);
    }
    return symbols;
}

} // namespace skyrowan
