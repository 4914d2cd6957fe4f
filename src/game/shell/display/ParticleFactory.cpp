/*
 * Builds a particle system from a description and a texture, puts it into a container and lets the
 * main clock drive it. The asset names come from setAssetsNames or, when either is empty, from the
 * display configuration. The other methods work on the system that activate made, until dispose
 * lets it go. The container is held weakly, so it may be gone by the time activate runs.
 */
#include "game/shell/display/ParticleFactory.h"

#include "engine/display/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/time/Clock.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/display/DisposeUtil.h"
#include "game/shell/layout/LayoutBlock.h"

#include <cmath>

namespace skyrowan {
namespace {

// The centre is floored to a whole number: a side of 101 gives 50. Other alignments take their
// exact fraction.
double placeAlong(double side, std::string_view alignment) {
    return alignment == Align::CENTER ? std::floor(side / 2) : side * Align::fraction(alignment);
}

} // namespace

void ParticleFactory::construct(std::string configName, DisplayObject* container) {
    _configName = std::move(configName);
    _container = as<Sprite>(container);
}

void ParticleFactory::dispose() {
    if (!_particles) {
        return;
    }
    DisposeUtil::disposeParticleSystem(_particles);
    _particles->removeFromParent();
    _particles.reset();
}

void ParticleFactory::setAssetsNames(std::string pexName, std::string textureName) {
    _pexName = std::move(pexName);
    _textureName = std::move(textureName);
}

void ParticleFactory::activate() {
    if (!_container) {
        return;
    }
    if (_pexName.empty() || _textureName.empty()) {
        readNamesFromConfig();
    }
    const XmlRef description = DisplayManager::getXML(_pexName);
    const Ref<Texture> texture = DisplayManager::getTexture(_textureName);
    if (!description || !texture) {
        return;
    }
    // Only the newest system is kept, so dispose must come before another activate; otherwise the
    // earlier one stays in the container, out of this object's reach.
    _particles = make<ParticleSystem>(*description, texture);
    // Aligned before it joins the container, so that the effect has no part in the size measured.
    setParticlesAlign();
    Clock::main().add(_particles);
    _container->addChild(_particles);
    _particles->setTouchable(false);
    // Turns touch off for the container as a whole, not just for the effect, and dispose leaves it
    // off.
    _container->setTouchable(false);
    _particles->start();
}

void ParticleFactory::setParticlesAlign(std::string_view horizontal, std::string_view vertical) {
    if (!_particles || !_container) {
        Log::warning("ParticleFactory | can't set align - invalid particles");
        return;
    }
    const auto* block = as<LayoutBlock>(_container);
    const double width = block ? block->skeletonWidth() : _container->width();
    const double height = block ? block->skeletonHeight() : _container->height();
    // An alignment that is not valid leaves its axis where it was.
    if (Align::isValidHorizontal(horizontal)) {
        _particles->setX(placeAlong(width, horizontal));
    }
    if (Align::isValidVertical(vertical)) {
        _particles->setY(placeAlong(height, vertical));
    }
}

void ParticleFactory::hide() {
    if (_particles) {
        _particles->setVisible(false);
    }
}

void ParticleFactory::show() {
    if (_particles) {
        _particles->setVisible(true);
    }
}

// The present names are the fallbacks: a name found in the configuration replaces one already set,
// and a missing one leaves it.
void ParticleFactory::readNamesFromConfig() {
    const Value item = Config::getDisplayConfig(_configName)["specialItem"];
    _pexName = item["pexName"].valueOr(_pexName).toString();
    _textureName = item["particlesTextureName"].valueOr(_textureName).toString();
}

} // namespace skyrowan
