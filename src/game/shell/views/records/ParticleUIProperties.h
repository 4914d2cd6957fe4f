#pragma once

#include "game/shell/views/records/BaseUIProperties.h"

#include <limits>

namespace skyrowan {

/// An element that is a single emitter, or a scene of them.
class ParticleUIProperties : public Record<ParticleUIProperties, BaseUIProperties> {
public:
    static void describe(Members<ParticleUIProperties>& members);

    /// The emitter's description; by default named like its texture.
    const std::string& pex() const { return _pex.empty() ? texture : _pex; }
    void setPex(std::string description) { _pex = std::move(description); }

    std::string texture;
    /// With it the element is a scene.
    std::string scenePex;
    bool startPlaying = true;
    double duration = std::numeric_limits<int>::max();
    double scaleParticleX = 1;
    double scaleParticleY = 1;
    bool border = false;

    // For scenes only.
    double startDelay = 0;
    double repeatCount = std::numeric_limits<int>::max();
    double repeatDelay = 0;
    /// The own name, not the path, of an element to follow.
    std::string anchorObjectName;
    /// Or of an animation element and its bone: "dragon|tail".
    std::string targetAnimationBone;

private:
    std::string _pex;
};

} // namespace skyrowan
