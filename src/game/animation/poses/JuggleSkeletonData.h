#pragma once

#include "game/animation/poses/PoseData.h"

namespace skyrowan {

/// One bone of a pose-tween skeleton, or what a skin puts on it.
class JuggleBoneData : public Record<JuggleBoneData> {
public:
    static void describe(Members<JuggleBoneData>& members);

    std::string name;
    /// A name that no bone has stands for the skeleton itself.
    std::string parent;
    /// Without one, the bone only holds its children.
    std::string texture;
    Ref<PoseData> pose;
    std::string blendMode = "normal";
    bool border = false;
};

/// One animation of a pose-tween skeleton.
class JuggleAnimationData : public Record<JuggleAnimationData> {
public:
    static void describe(Members<JuggleAnimationData>& members);

    std::string name;
    /// A bone's name to its cycle of key poses.
    Value bones;
    /// The cycles of one play.
    int repeatCount = 1;
    std::string next;
};

/// Other textures and rest poses for some bones.
class JuggleSkinData : public Record<JuggleSkinData> {
public:
    static void describe(Members<JuggleSkinData>& members);

    std::string name;
    std::vector<Ref<JuggleBoneData>> bones;
};

/// The file of a pose-tween skeleton.
class JuggleSkeletonData : public Record<JuggleSkeletonData> {
public:
    static void describe(Members<JuggleSkeletonData>& members);

    double width = 0;
    double height = 0;
    /// Siblings are drawn in this order.
    std::vector<Ref<JuggleBoneData>> bones;
    std::vector<Ref<JuggleAnimationData>> animations;
    std::vector<Ref<JuggleSkinData>> skins;
};

} // namespace skyrowan
