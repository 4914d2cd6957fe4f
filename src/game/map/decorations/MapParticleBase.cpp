/*
 * Gives a particle effect a fixed extent by adding a quad of 1024 by 512 centred on its origin,
 * which shows at half alpha when the border is on.
 */
#include "game/map/decorations/MapParticleBase.h"

#include "engine/display/Quad.h"

namespace skyrowan {
namespace {

constexpr Point EXTENT{1024, 512};

} // namespace

void MapParticleBase::construct(const std::string& pexName, const std::string& textureName) {
    ParticleBasedAnimation::construct();
    _extent = make<Quad>(EXTENT.x, EXTENT.y, 0);
    _extent->moveTo(-EXTENT.x / 2, -EXTENT.y / 2);
    _extent->setTouchable(false);
    // Needs the quad, so it comes after its creation.
    setBorder(false);
    addChild(_extent);
    init(pexName, textureName);
    setTouchable(false);
    play();
}

bool MapParticleBase::border() const {
    return _extent->alpha() > 0;
}

void MapParticleBase::setBorder(bool border) {
    _extent->setAlpha(border ? 0.5 : 0);
}

} // namespace skyrowan
