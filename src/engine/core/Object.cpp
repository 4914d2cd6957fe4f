/*
 * Draws ids from two separate counters: plain construction advances the game's, and the tagged
 * constructor the one that starts at 2^62. The live count of tagged objects is kept apart so that
 * it can be subtracted from the count of all.
 */
#include "engine/core/Object.h"
#include "engine/core/ObjectIds.h"

namespace skyrowan {
namespace {

ObjectId lastObjectId = 0;
/// Far beyond any id that a game's objects reach, and never passed back to them.
constexpr ObjectId FIRST_UNKEYED_ID = ObjectId{1} << 62;
ObjectId lastUnkeyedId = FIRST_UNKEYED_ID;
std::size_t liveUnkeyed = 0;

} // namespace

Object::Object() : _objectId(++lastObjectId) {}

Object::Object(Unkeyed) : _objectId(++lastUnkeyedId) {}

ClassName Object::className() const {
    const std::string& ownName = typeName();
    // The stated name may be one inherited from a base, so it counts only when it matches the
    // object's actual type.
    return _statedName->name() == ownName ? *_statedName : ClassName{ownName};
}

const Property* Object::findProperty(std::string_view) const {
    return nullptr;
}

ObjectId ObjectIds::last() {
    return lastObjectId;
}

void ObjectIds::pass(ObjectId count) {
    lastObjectId += count;
}

bool ObjectIds::isUnkeyed(ObjectId id) {
    return id > FIRST_UNKEYED_ID;
}

std::size_t ObjectIds::liveKeyed() {
    return Counted::liveCount() - liveUnkeyed;
}

UnkeyedObject::UnkeyedObject() : Object(Unkeyed{}) {
    ++liveUnkeyed;
}

UnkeyedObject::~UnkeyedObject() {
    --liveUnkeyed;
}

} // namespace skyrowan
