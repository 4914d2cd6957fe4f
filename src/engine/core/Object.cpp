#include "engine/core/Object.h"
#include "engine/core/ObjectIds.h"

namespace skyrowan {
namespace {

ObjectId lastObjectId = 0;

} // namespace

Object::Object() : _objectId(++lastObjectId) {}

ClassName Object::className() const {
    const std::string& ownName = typeName();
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

} // namespace skyrowan
