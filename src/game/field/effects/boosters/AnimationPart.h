#pragma once

#include "foundation/records/Record.h"

#include <string>

namespace skyrowan {

class DisplayObject;

/// One layer of a booster's animation.
class AnimationPart : public Record<AnimationPart> {
public:
    static void describe(Members<AnimationPart>& members);

    /// "image", "particles" or "boneAnimation".
    std::string partType;
    std::string partName;
    /// On top of the fit into one cell.
    double scale = 1;
    /// It stays behind while a line destroyer travels.
    bool fixed = false;
    std::string hAlign = "center";
    std::string vAlign = "center";
    Ref<DisplayObject> view;
};

/// A picture.
class AnimationPartImage : public Record<AnimationPartImage, AnimationPart> {
public:
    static void describe(Members<AnimationPartImage>& members);

    std::string textureName;
};

/// An emitter, and the picture of its particles.
class AnimationPartParticles : public Record<AnimationPartParticles, AnimationPartImage> {
public:
    static void describe(Members<AnimationPartParticles>& members);

    std::string pexName;
};

/// A bone animation, which is made from the part's whole entry.
class AnimationPartBoneAnimation : public Record<AnimationPartBoneAnimation, AnimationPart> {
public:
    static void describe(Members<AnimationPartBoneAnimation>& members);

    std::string type;
    std::string atlasName;
    std::string skeletonName;
    std::string animationName;
};

} // namespace skyrowan
