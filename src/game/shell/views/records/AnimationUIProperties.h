#pragma once

#include "game/shell/views/records/ImageUIProperties.h"

namespace skyrowan {

/// When an animation element loads its assets, and what it shows until then.
class AnimationLoadingProperties : public Record<AnimationLoadingProperties> {
public:
    static void describe(Members<AnimationLoadingProperties>& members);

    Ref<ImageUIProperties> image;
    /// "" waits until the view plays it; a name with "::" is awaited on the global bus, any other on the animation.
    std::optional<std::string> loadOnEvent = "addedToStage";
    bool stopLoadOnRemove = false;
};

/// An element that is a bone animation; also the form of the animation configuration's entries.
class AnimationUIProperties : public Record<AnimationUIProperties, BaseUIProperties> {
public:
    static void describe(Members<AnimationUIProperties>& members);

    /// The compressed one, if there is one.
    const std::string& atlasName() const { return atlasNameCompressed.empty() ? _atlasName : atlasNameCompressed; }
    void setAtlasName(std::string atlas) { _atlasName = std::move(atlas); }

    std::string animationType = "skelva";
    std::string graphicsType = "skelva";
    std::string skeletonName;
    std::string atlasNameCompressed;
    std::string skinName;
    /// The one that loops.
    std::string animationName;
    /// The one, or the sequence, that plays `repeatCount` times when the view is shown.
    std::string singleAnimationName;
    int repeatCount = 1;
    bool playOnce = false;
    double startDelay = 0;
    double playDelay = 0;
    double customTimeScale = 1;
    bool waitForAssetsNames = false;
    bool border = false;
    Ref<AnimationLoadingProperties> loadingProperties;
    bool useRenderMeshes = true;

private:
    std::string _atlasName;
};

/// Makes an element follow a bone of an animation element.
class BindToAnimationBoneProperties : public Record<BindToAnimationBoneProperties> {
public:
    static void describe(Members<BindToAnimationBoneProperties>& members);

    bool isValid() const override { return !animationName.empty() && !boneName.empty(); }

    /// A dotted path.
    std::string animationName;
    std::string boneName;
};

} // namespace skyrowan
