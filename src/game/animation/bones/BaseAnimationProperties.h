#pragma once

#include "foundation/records/Record.h"

namespace skyrowan {

/// The configuration of one bone animation: its format and its files.
class BaseAnimationProperties : public Record<BaseAnimationProperties> {
public:
    static void describe(Members<BaseAnimationProperties>& members);

    /// The compressed atlas, when there is one.
    const std::string& atlasName() const { return atlasNameCompressed.empty() ? _atlasName : atlasNameCompressed; }
    void setAtlasName(std::string name) { _atlasName = std::move(name); }

    /// "skelva" or "juggle".
    std::string animationType;
    std::string atlasNameCompressed;
    std::string skeletonName;
    std::string skeletonDescriptionName;
    std::string armatureName;
    /// The bone at which things start that fly out of the animation.
    std::string anchorBoneName;
    /// Empty: the format's own.
    std::string graphicsType;
    bool waitForAssetsNames = false;
    bool border = false;

private:
    std::string _atlasName;
};

} // namespace skyrowan
