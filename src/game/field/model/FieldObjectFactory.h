#pragma once

#include "engine/core/Ref.h"

#include <string_view>

namespace skyrowan {

class BallMobile;
class BlockerMobile;
class CellMobile;
class CreationCellMobile;
class GameChip;
class GlassMobile;
class StaticBorder;
class TeleportMobile;

/// What one map symbol puts on its cell; most slots stay empty.
struct FieldObject {
    Ref<BallMobile> ball;
    Ref<BlockerMobile> blocker;
    Ref<GameChip> marker;
    Ref<CreationCellMobile> customCreation;
    Ref<TeleportMobile> teleport;
    Ref<GlassMobile> glass;
    Ref<StaticBorder> staticBorder;
};

/// Turns the symbols of a level map into field objects, and places none of them.
class FieldObjectFactory {
public:
    FieldObjectFactory() = delete;

    /// Marks the cell, which already stands in its place, as a hole or a drop exit where the symbol says so.
    /// An unknown symbol gives a plain ball of the cell's colour.
    static FieldObject getChipByMapSymbol(std::string_view mapCellSymbol, int cellColor, CellMobile* cell);
};

} // namespace skyrowan
