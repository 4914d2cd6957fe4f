/*
 * Plays an emitter whose assets may arrive after it was asked to play. `init` notes the names and
 * starts the load, and `onDefinitionLoaded` builds the system from them. `_wantsToPlay` bridges
 * the gap: `play` and `stop` set it with or without a system, and the end of the load acts on it.
 */
#include "game/animation/particles/ParticleEmitterAnimation.h"

#include "engine/core/Xml.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/time/Clock.h"
#include "foundation/utils/StringUtils.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/display/DisposeUtil.h"

namespace skyrowan {

void ParticleEmitterAnimation::init(const std::string& pexName, const std::string& textureName) {
    if (pexName.empty()) {
        return;
    }
    _pexName = pexName;
    _textureName = textureName;
    DisplayManager::loadParticleAssets(pexName, callback(this, &ParticleEmitterAnimation::onDefinitionLoaded));
}

void ParticleEmitterAnimation::onDefinitionLoaded() {
    const XmlRef definition = DisplayManager::getXML(_pexName);
    if (!definition) {
        return;
    }
    // The definition names its own texture file, and the lookup goes without the extension:
    // `spark.png` becomes `spark`.
    if (_textureName.empty()) {
        _textureName = StringUtils::replaceFirst(definition->child("texture").attribute("name"), ".png", "");
    }
    const Ref<Texture> texture = DisplayManager::getTexture(_textureName);
    if (!texture) {
        return;
    }
    removeChildren(0, -1, true);
    _system = make<ParticleSystem>(*definition, texture);
    _system->setStartSize(_system->startSize() / DisplayManager::textScale());
    _system->setEndSize(_system->endSize() / DisplayManager::textScale());
    setScaleY(-1);
    addChild(_system);
    if (_wantsToPlay) {
        play();
    }
}

void ParticleEmitterAnimation::play() {
    _wantsToPlay = true;
    if (_system) {
        _system->start(duration());
        Clock::main().add(_system);
    }
}

void ParticleEmitterAnimation::stop() {
    _wantsToPlay = false;
    if (_system) {
        _system->stop();
    }
}

void ParticleEmitterAnimation::moveEmitter(double x, double y) {
    if (_system) {
        _system->setEmitterX(x);
        // The y scale of -1 set on load turns the sign round again, so a caller's y of 30 goes in
        // as -30 and shows at 30.
        _system->setEmitterY(-y);
    }
}

void ParticleEmitterAnimation::dispose() {
    DisposeUtil::disposeParticleEmitter(_system);
    _system.reset();
    _pexName.clear();
    Sprite::dispose();
}

} // namespace skyrowan
