/*
 * Turns a chip kind into a new object of the class that stands for it. The classes take their
 * constructor arguments in different orders and numbers, so small function templates bring them
 * all to one signature, and a table pairs each kind with one instance of them. The build method
 * scans that table and calls the function that it finds, passing on the number and the flag, of
 * which some functions use only one or neither. Both the type texts of ChipTypes and the map
 * symbols of FieldObjectFactory end up here.
 */
#include "game/field/model/ChipBuilder.h"

#include "engine/core/Error.h"
#include "game/field/blockers/BlockerBasketFullMobile.h"
#include "game/field/blockers/BlockerCreamMobile.h"
#include "game/field/blockers/BlockerDish.h"
#include "game/field/blockers/BlockerEmberMobile.h"
#include "game/field/blockers/BlockerGeneratorStatic.h"
#include "game/field/blockers/BlockerLockedPet.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/blockers/BlockerMovableMarker.h"
#include "game/field/blockers/BlockerNetMobile.h"
#include "game/field/blockers/BlockerNetMovable.h"
#include "game/field/blockers/BlockerPie5.h"
#include "game/field/blockers/BlockerRespawnMobile.h"
#include "game/field/blockers/BlockerWrapperMobile.h"
#include "game/field/blockers/GlassMobile.h"
#include "game/field/chips/BallBombMobile.h"
#include "game/field/chips/BallComb4x.h"
#include "game/field/chips/BallDestroyItem.h"
#include "game/field/chips/BallDiagonalBoosterMobile.h"
#include "game/field/chips/BallGingermanMobile.h"
#include "game/field/chips/BallIngradientMobile.h"
#include "game/field/chips/BallLicoriceMobile.h"
#include "game/field/chips/BallLineDestroyer.h"
#include "game/field/chips/BallMarkedCandy.h"
#include "game/field/chips/BallPuzzleDrop.h"
#include "game/field/chips/BallTimebombMobile.h"
#include "game/field/chips/BallWrappedMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"

namespace skyrowan {

namespace {

using enum ChipKind;
using T = ChipTypes;

// One function for each way in which the classes take their arguments.

template <class Chip>
Ref<GameChip> ball(int number, bool fromChild) {
    // For classes that take the number first and the flag second; the blockers further down take
    // them the other way round, and since bool and int convert to each other, a row with the wrong
    // template may still compile.
    return make<Chip>(number, fromChild);
}

template <class Chip>
Ref<GameChip> byColor(int number, bool) {
    // The flag is dropped here, so a caller that passes fromChild as true gets the same chip as
    // one that passes false.
    return make<Chip>(number);
}

template <class Chip>
Ref<GameChip> blocker(int, bool fromChild) {
    // The number is dropped: an ember's or a basket's strength is told by its kind, each of which
    // has a class of its own.
    return make<Chip>(fromChild);
}

template <class Chip, auto... FURTHER_ARGUMENTS>
Ref<GameChip> numberedBlocker(int number, bool fromChild) {
    // The further arguments are fixed by the row and follow the two from the caller: EmptyGoldBar
    // with number 2 becomes make<BlockerGoldBar>(false, 2, true), while GoldBar leaves the last
    // one to its default.
    return make<Chip>(fromChild, number, FURTHER_ARGUMENTS...);
}

template <class Chip, auto... ARGUMENTS>
Ref<GameChip> bare(int, bool) {
    // Everything comes from the row and nothing from the caller: GlassMedium is made with 2 even
    // when build is given the number 5.
    return make<Chip>(ARGUMENTS...);
}

// Each kind has one row, and the order of the rows doesn't matter to the result. A new kind needs
// a row here before anything can build it; the compiler doesn't notice one that is left out, and
// build throws for it at run time.
constexpr struct {
    ChipKind kind;
    // One pointer type for every row, which is why the templates name both parameters even where
    // they ignore them.
    Ref<GameChip> (*build)(int number, bool fromChild);
} CLASSES[] = {
    // clang-format off
    {Ball, ball<BallMobile>},
    {StripedHorizontal, byColor<BallComb4xHorizontal>},
    {StripedVertical, byColor<BallComb4xVertical>},
    {StripedLimitedHorizontal, byColor<BallComb4xLimitedHorizontal>},
    {StripedLimitedVertical, byColor<BallComb4xLimitedVertical>},
    {Wrapped, ball<BallWrappedMobile>},
    {WrappedLimited, ball<BallWrappedLimitedMobile>},
    {Diagonal, ball<BallDiagonalBoosterMobile>},
    {DiagonalLimited, ball<BallDiagonaLimitedBoosterMobile>},
    {ColorBomb, byColor<BallBombMobile>},

    {LineDestroyerHorizontal, ball<BallLineDestroyerHorizontal>},
    {LineDestroyerVertical, ball<BallLineDestroyerVertical>},

    {DropItem, ball<BallIngradientMobile>},
    {PuzzlePiece, ball<BallPuzzleDrop>},

    {Licorice, ball<BallLicoriceMobile>},
    {TimeBomb, ball<BallTimebombMobile>},
    {Crawler, ball<BallGingermanMobile>},
    {EasyCrawler, ball<BallGingermanEasy>},
    {MarkedCandy, ball<BallMarkedCandy>},
    {DestroyItem, ball<BallDestroyItem>},

    {Glass, bare<GlassMobile, 1>},
    {GlassMedium, bare<GlassMobile, 2>},
    {GlassHard, bare<GlassMobile, 3>},
    {SpecialGlass, bare<GlassMobile, 1, GlassMobile::Sort::Special>},
    {SpecialGlassMedium, bare<GlassMobile, 2, GlassMobile::Sort::Special>},
    {SpecialGlassHard, bare<GlassMobile, 3, GlassMobile::Sort::Special>},
    {Hole, bare<BlockerWholeMobile>},

    {Net, bare<BlockerNetMobile, false, BlockerNetMobile::NET>},
    {Liana, bare<BlockerNetMobile, false, BlockerNetMobile::LIANA>},
    {Liana1, bare<BlockerNetMobile, false, BlockerNetMobile::LIANA_1>},
    {Liana2, bare<BlockerNetMobile, false, BlockerNetMobile::LIANA_2>},
    {MovableNet, numberedBlocker<BlockerNetMovable>},
    {Wrapper, numberedBlocker<BlockerWrapperMobile>},
    {Cake, numberedBlocker<BlockerWrapperClone>},
    {GoldBar, numberedBlocker<BlockerGoldBar>},
    {EmptyGoldBar, numberedBlocker<BlockerGoldBar, true>},
    {Target, blocker<BlockerTarget>},
    {MovableMarker, bare<BlockerMovableMarker>},

    {Cream, numberedBlocker<BlockerCreamMobile>},
    {Mould, numberedBlocker<BlockerForm>},
    {Pie5, blocker<BlockerPie5>},
    {Pie6, blocker<BlockerPie6>},
    {Dish, bare<BlockerDish>},
    {LockedPet, numberedBlocker<BlockerLockedPet>},

    {Spreader, blocker<BlockerRespawnMobile>},
    {Ember, blocker<BlockerEmberMobile>},
    {EmberMedium, blocker<BlockerEmberMediumMobile>},
    {EmberHard, blocker<BlockerEmberHardMobile>},
    {BasketFull, blocker<BlockerBasketFullMobile>},
    {BasketAlmostFull, blocker<BlockerBasketAlmostFullMobile>},
    {BasketHalfFull, blocker<BlockerBasketHalfFullMobile>},
    {BasketEmpty, blocker<BlockerBasketEmptyMobile>},

    {ColorGenerator, numberedBlocker<BlockerGeneratorStatic>},
    {StripedGenerator, bare<BlockerGeneratorStatic, false, 1, BlockerGeneratorStatic::STRIPED>},
    {WrappedGenerator, bare<BlockerGeneratorStatic, false, 1, BlockerGeneratorStatic::WRAPPED>},
    {DiagonalGenerator, bare<BlockerGeneratorStatic, false, 1, BlockerGeneratorStatic::DIAGONAL>},
    // clang-format on
};

} // namespace

// The number isn't checked here; it goes to the constructor as it came. For example, build(Cream,
// 3, true) finds the row with numberedBlocker and returns make<BlockerCreamMobile>(true, 3).
Ref<GameChip> ChipBuilder::build(ChipKind kind, int number, bool fromChild) {
    for (const auto& row : CLASSES) {
        if (row.kind == kind) {
            return row.build(number, fromChild);
        }
    }
    // Reached only by a kind without a row; the message gives the enumerator's numeric value.
    throw Error("No class for the chip kind {}", static_cast<int>(kind));
}

} // namespace skyrowan
