/*
 * Reads key poses from a file's values and recycles the objects between plays. `fromPool` binds a
 * spare object or makes a new one, and `toPool` takes it back. The pool is one list shared by all
 * bones.
 */
#include "game/animation/poses/PoseData.h"

namespace skyrowan {
namespace {

std::vector<Ref<PoseData>>& pool() {
    static std::vector<Ref<PoseData>> poses;
    return poses;
}

} // namespace

void PoseData::describe(Members<PoseData>& members) {
    members.accessor("s", &PoseData::scale, &PoseData::setScale);
    // Degrees go in and radians are stored: 180 becomes about 3.14. Both keys write the same
    // field.
    members.setter("r", &PoseData::setDegrees);
    members.setter("rotation", &PoseData::setDegrees);
    members.field("x", &PoseData::x);
    members.field("y", &PoseData::y);
    members.field("width", &PoseData::width).alias("w");
    members.field("height", &PoseData::height).alias("h");
    members.field("scaleX", &PoseData::scaleX).alias("sx");
    members.field("scaleY", &PoseData::scaleY).alias("sy");
    members.field("pivotX", &PoseData::pivotX).alias("px");
    members.field("pivotY", &PoseData::pivotY).alias("py");
    members.field("alpha", &PoseData::alpha).alias("a");
    members.field("time", &PoseData::time).alias("t");
    members.field("ease", &PoseData::ease).alias("e");
}

Ref<PoseData> PoseData::fromPool(const Value& object) {
    if (pool().empty()) {
        return make<PoseData>(object);
    }
    // The reference is taken before the pop, which could otherwise release the last one.
    const Ref<PoseData> pose = pool().back();
    pool().pop_back();
    pose->fromObject(object);
    return pose;
}

void PoseData::toPool(PoseData* pose) {
    if (pose) {
        pool().emplace_back(pose);
    }
}

void PoseData::fromObject(const Value& object, bool validate) {
    // A key missing from the new values would otherwise keep the number of the pose's last use,
    // and the bone would be tweened to it.
    for (const Property property : PROPERTIES) {
        this->*property = NOT_A_NUMBER;
    }
    time = 0;
    ease.clear();
    SerializableObject::fromObject(object, validate);
}

} // namespace skyrowan
