#pragma once

#include "game/animation/particles/ParticleBasedAnimation.h"

namespace skyrowan {

class Quad;

/// An endless emitter on the map, with a fixed extent by which the map tells whether it is in view.
class MapParticleBase : public ParticleBasedAnimation {
public:
    void construct(const std::string& pexName, const std::string& textureName);

    /// Shows the extent.
    bool border() const;
    void setBorder(bool border);

private:
    Ref<Quad> _extent;
};

} // namespace skyrowan
