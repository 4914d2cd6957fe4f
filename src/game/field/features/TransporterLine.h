#pragma once

#include "engine/core/Object.h"
#include "game/board/Conveyors.h"

namespace skyrowan {

class BallMobile;
class FieldMobile;
class TransporterFactory;

/// The view of one conveyor: the segments drawn on its cells, and the chips' views moved along it as the board says.
class TransporterLine : public Object {
public:
    void construct(TransporterFactory* factory);

    /// Gives each cell of the line its segment and the line its drawing order.
    void initCellsView(FieldMobile& field, const Conveyors::Line& parts);
    /// Moves the chip's view along its step, on the field's clock.
    static void show(FieldMobile& field, BallMobile& chip, const Conveyors::Step& step);
    void destroy();

private:
    Ref<TransporterFactory> _factory;
};

} // namespace skyrowan
