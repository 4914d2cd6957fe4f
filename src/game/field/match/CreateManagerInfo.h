/*
 * Carries the grids, spawn points, settings and callbacks through which chips reach a field.
 * Nearly every member is wrapped in a holder that starts out unset: plain assignment fills it, and
 * calling it like a function reads it. A read before the assignment throws an error that names the
 * member, so a forgotten one shows up at its first use and not when the struct is built. The grid
 * members are raw pointers and own nothing.
 */
#pragma once

#include "engine/core/Error.h"
#include "engine/core/EventDispatcher.h"
#include "game/field/model/FieldGrids.h"

#include <optional>
#include <string>

namespace skyrowan {

class FlyingObjectConfig;
class TeleportMobile;

/// What `CreateManager` needs of a field. The callbacks keep that field, and so its grids, alive.
struct CreateManagerInfo {
    /// A member that must be set before it is read.
    template <class T>
    class Required {
    public:
        // Keeps only the pointer, so the text must outlive the holder, as a string literal does.
        explicit Required(const char* name) : _name(name) {}

        void operator=(T value) { _value = std::move(value); }
        // Tests whether a value was assigned, not what it is: a zero count or a null pointer
        // counts as set.
        const T& operator()() const { return _value ? *_value : throw Error("Lost {}", _name); }

    private:
        const char* _name;
        std::optional<T> _value;
    };

    using SpawnPoints = std::vector<Ref<CreationCellMobile>>;

    Required<Callback<GridPoint, GameChip*>> addBall{"addBall method"};
    Required<Callback<GridPoint, BoardRecords::ChipShare>> addSpawned{"addSpawned method"};
    Required<Callback<BlockerMobile*>> addBlocker{"addBlocker method"};
    Required<Callback<GameChip*>> addMarker{"addMarker method"};
    Required<Callback<GlassMobile*>> addGlass{"addGlass method"};
    Required<Callback<CreationCellMobile*>> addCustomCreation{"addCustomCreation method"};
    Required<Callback<TeleportMobile*, const std::string&>> addTeleport{"addTeleport method"};
    Required<Callback<StaticBorder*>> addStaticBorder{"addStaticBorder method"};
    Required<Callback<BallMobile*, bool, FlyingObjectConfig*>> taskBallBlow{"taskBallBlow object"};
    Required<Callback<BallMobile*, GridPoint>> slideIntoShape{"slideIntoShape object"};
    Required<SpawnPoints*> creationCells{"creationCells object"};
    Required<SpawnPoints*> creationCellsCustom{"creationCellsCustom object"};
    Required<FieldGrids::CellViews*> cells{"cells object"};
    Required<FieldGrids::BallViews*> balls{"balls object"};
    Required<FieldGrids::BlockerViews*> blockers{"blockers object"};
    Required<FieldGrids::MarkerViews*> markers{"markers object"};
    /// The board whose records those grids follow, which the rules read.
    Required<std::shared_ptr<BoardRecords>> board{"board object"};
    Required<Grid<Ref<StaticBorder>>*> staticBorder{"staticBorder object"};
    Required<int> ballsCount{"ballsCount value"};
    /// For the automatch checker.
    Value settings;
    Required<Ref<EventDispatcher>> eventDispatcherMobile{"eventDispatcherMobile object"};
};

} // namespace skyrowan
