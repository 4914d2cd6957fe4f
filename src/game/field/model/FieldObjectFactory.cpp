/*
 * Turns one symbol of a level's map into the objects that stand on its cell. MapSymbol tells which
 * chips and which feature the symbol means; the chips are built through ChipBuilder, and the
 * feature either adds an object to the result or changes the cell itself. The cell must already
 * stand at its final place, because spawn points and teleports copy its coordinates as they are
 * made.
 */
#include "game/field/model/FieldObjectFactory.h"

#include "game/field/blockers/BlockerMobile.h"
#include "game/field/blockers/GlassMobile.h"
#include "game/field/blockers/StaticBorder.h"
#include "game/field/features/TeleportMobile.h"
#include "game/field/features/TeleportPoint.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/field/model/ChipBuilder.h"
#include "game/field/model/CreationCellMobile.h"
#include "game/records/levelfiles/MapSymbol.h"

namespace skyrowan {

namespace {

using Feature = MapSymbol::Feature;

template <class Base>
Ref<Base> build(const std::optional<MapSymbol::Chip>& chip, int cellColor) {
    // A symbol without a chip of this sort gives null, which leaves that member of the result
    // empty. The symbol itself settles the chip's number, given the cell's colour.
    return chip ? as<Base>(ChipBuilder::build(chip->kind, chip->numberFor(cellColor))) : nullptr;
}

void addFeature(FieldObject& objects, Feature feature, std::string_view symbol, CellMobile& cell) {
    switch (feature) {
    case Feature::None:
    case Feature::Gap:
    case Feature::StoppingHole:
        // These add no object; a hole that the symbol also means comes from its chips.
        break;
    case Feature::SpawningHole:
        objects.customCreation =
            make<CreationCellMobile>(cell.position().x, cell.position().y, GameConfig::CELL_CREATIVE);
        // The spawn point gets both the cell's grid position, for the rules, and its coordinates,
        // for display.
        objects.customCreation->moveTo(cell.x(), cell.y());
        break;
    case Feature::DropExit:
        // The one feature that leaves the result untouched: the arrow belongs to the cell.
        cell.showDropExit();
        break;
    case Feature::TeleportEntrance:
    case Feature::TeleportExit:
        objects.teleport =
            make<TeleportMobile>(cell.x(), cell.y(), cell.position(), feature == Feature::TeleportEntrance);
        break;
    case Feature::TeleportPoint:
        objects.teleport = make<TeleportPoint>(cell.x(), cell.y(), cell.position());
        break;
    case Feature::Wall:
    case Feature::WallThatMatchesPass:
        // The border is made from the symbol's text, not from the cell.
        objects.staticBorder = make<StaticBorder>(symbol, feature == Feature::WallThatMatchesPass);
        break;
    }
}

} // namespace

FieldObject FieldObjectFactory::getChipByMapSymbol(std::string_view mapCellSymbol, int cellColor, CellMobile* cell) {
    const MapSymbol* meaning = MapSymbol::find(mapCellSymbol);
    if (!meaning) {
        // An unknown symbol stands for a plain ball of the cell's colour, unless it contains the
        // prefix anywhere, not just at its start; then the result is empty. The cell isn't used on
        // this path.
        const bool isHiddenObject = mapCellSymbol.find(GameConfig::SPECIAL_ROOT_PREF) != std::string_view::npos;
        return {.ball = isHiddenObject ? nullptr : make<BallMobile>(cellColor)};
    }
    // Chips hear the bus in the order of their making: a blocker before its glass, and glass before its ball.
    FieldObject objects;
    objects.blocker = build<BlockerMobile>(meaning->blocker, cellColor);
    objects.marker = build<GameChip>(meaning->marker, cellColor);
    objects.glass = build<GlassMobile>(meaning->glass, cellColor);
    objects.ball = build<BallMobile>(meaning->ball, cellColor);
    // From here on the cell is dereferenced, whatever the feature, so a known symbol needs one
    // that isn't null.
    addFeature(objects, meaning->feature, mapCellSymbol, *cell);
    return objects;
}

} // namespace skyrowan
