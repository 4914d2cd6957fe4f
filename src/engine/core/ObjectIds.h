#pragma once

#include "engine/core/Object.h"

#include <cstddef>

namespace skyrowan::ObjectIds {

/// The id of the object made last; the next one takes the one after.
ObjectId last();
/// Takes as many ids as that many objects made now would. Work kept from before, which makes fewer objects than the
/// work that it stands for, keeps the ids of every object made after it as the work itself would have left them.
void pass(ObjectId count);
/// Whether the id was taken from the range apart (`UnkeyedObject`).
bool isUnkeyed(ObjectId id);
/// How many objects live that took their ids from the game's range: all of them but those apart, which a context
/// holds for its own sake, so that the count tells what a game made and keeps whatever its context holds.
std::size_t liveKeyed();

} // namespace skyrowan::ObjectIds

namespace skyrowan {

/// An object whose id comes from a range apart, so that making it takes no id from the game's objects and leaves the
/// ids of all made after it as they were: what a game's context holds for its own sake (its services, and its parts
/// that stood beside the objects before they were objects), which may be made earlier or later as a test or a tool
/// asks, without moving the particles that an id seeds.
class UnkeyedObject : public Object {
protected:
    UnkeyedObject();
    ~UnkeyedObject() override;
};

} // namespace skyrowan
