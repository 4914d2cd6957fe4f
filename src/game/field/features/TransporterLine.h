#pragma once

#include "engine/core/Object.h"
#include "game/records/levelfiles/Grid.h"

#include <vector>

namespace skyrowan {

class FieldMobile;
class TransporterFactory;

/// One conveyor: its cells in chain order, which it moves every chip along by one, the last to the first.
class TransporterLine : public Object {
public:
    static constexpr double MOVE_DURATION = 0.5;
    static constexpr double START_TELEPORT_DURATION = 0.125;
    static constexpr double END_TELEPORT_DURATION = 0.375;
    /// How long a move lasts; the controller answers a little after.
    static constexpr double ACTION_DELAY = 0.6;

    void construct(TransporterFactory* factory);

    /// A later cell of the same index replaces the earlier one.
    void addPart(int index, GridPoint cell);
    const std::vector<GridPoint>& parts() const { return _parts; }
    /// Gives each cell its segment and the line its drawing order.
    void initCellsView(FieldMobile& field);
    void move(FieldMobile& field);
    void destroy();

private:
    std::vector<GridPoint> _parts;
    Ref<TransporterFactory> _factory;
};

} // namespace skyrowan
