#pragma once

#include "engine/core/Object.h"
#include "game/board/Conveyors.h"

#include <memory>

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
    /// The chip's view as the board carries it along its step, moving on the field's clock as it is told.
    static std::shared_ptr<Conveyors::Carried> carried(FieldMobile& field, BallMobile& chip,
                                                       const Conveyors::Step& step);
    void destroy();

private:
    Ref<TransporterFactory> _factory;
};

} // namespace skyrowan
