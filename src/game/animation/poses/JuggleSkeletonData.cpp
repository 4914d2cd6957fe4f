/*
 * Binds the keys of a skeleton file to the fields of its records, so a key changed here no longer
 * matches existing files. Bones, animations and skins nest inside the skeleton record, and a skin
 * lists the same record type that describes a bone.
 */
#include "game/animation/poses/JuggleSkeletonData.h"

namespace skyrowan {

void JuggleBoneData::describe(Members<JuggleBoneData>& members) {
    members.field("name", &JuggleBoneData::name);
    members.field("parent", &JuggleBoneData::parent);
    members.field("texture", &JuggleBoneData::texture);
    members.field("pose", &JuggleBoneData::pose);
    members.field("blendMode", &JuggleBoneData::blendMode);
    members.field("border", &JuggleBoneData::border);
}

void JuggleAnimationData::describe(Members<JuggleAnimationData>& members) {
    members.field("name", &JuggleAnimationData::name);
    // This stays a raw value: `JuggleAnimation::startBones` reads the poses from it at each play,
    // so that they can come from the pool.
    members.field("bones", &JuggleAnimationData::bones);
    members.field("repeatCount", &JuggleAnimationData::repeatCount);
    members.field("next", &JuggleAnimationData::next);
}

void JuggleSkinData::describe(Members<JuggleSkinData>& members) {
    members.field("name", &JuggleSkinData::name);
    members.field("bones", &JuggleSkinData::bones);
}

void JuggleSkeletonData::describe(Members<JuggleSkeletonData>& members) {
    members.field("width", &JuggleSkeletonData::width);
    members.field("height", &JuggleSkeletonData::height);
    members.field("bones", &JuggleSkeletonData::bones);
    members.field("animations", &JuggleSkeletonData::animations);
    members.field("skins", &JuggleSkeletonData::skins);
}

} // namespace skyrowan
