#pragma once

#include "engine/core/EventDispatcher.h"
#include "game/field/model/map/Grid.h"

namespace skyrowan {

class FieldMobile;

/// Runs the conveyors.
// TODO(features): everything, and giving its step of the queue back when the field is destroyed.
class TransporterController : public Object {
public:
    void construct(EventDispatcher&) {}
    void addPart(GridPoint, std::string_view /*part*/) {}
    bool canMove() const { return false; }
    void initCellsView(FieldMobile*, const Value& /*level*/) {}
    void update(FieldMobile*) {}
    void clear() {}
};

} // namespace skyrowan
