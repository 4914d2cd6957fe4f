/*
 * Builds a group of emitters from a scene description and steers them as one. The description is
 * loaded when its name is first needed, and its parsed entries then serve later scenes of that
 * name. Since loading can outlast the call, a wish to play is kept until the emitters exist.
 * Moving and following both end in moveEmission, which hands the emitters a new point.
 */
#include "game/animation/particles/ParticleAnimationScene.h"

#include "engine/core/Xml.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/animation/particles/ParticleEmitterAnimation.h"
#include "game/shell/DisplayManager.h"

#include <map>

namespace skyrowan {
namespace {

struct EmitterEntry {
    std::string definitionName;
    Point offset;
};

std::map<std::string, std::vector<EmitterEntry>>& scenesByName() {
    static std::map<std::string, std::vector<EmitterEntry>> scenes;
    return scenes;
}

/// Also enters the definitions that the description holds in the store.
std::vector<EmitterEntry> readDescription(const Xml& description) {
    std::vector<EmitterEntry> entries;
    for (const Xml& system : description.children) {
        if (system.name != "particlesystem") {
            continue;
        }
        const std::string& name = system.attribute("name");
        for (const Xml& child : system.children) {
            if (child.name == "particleemitter") {
                // Each emitter element gives its own entry: a system "smoke" with elements at (0,
                // 0) and (40, 10) yields two entries that share the name "smoke".
                entries.push_back({name, {child.number("x"), child.number("y")}});
            } else if (child.name == "particleEmitterConfig" && !DisplayManager::getXML(name)) {
                // Stored under the system's name, which the entries later pass to the emitters. A
                // definition already in the store is kept.
                DisplayManager::addXml(name, child);
            }
        }
    }
    return entries;
}

} // namespace

void ParticleAnimationScene::init(const std::string& sceneName) {
    setTouchable(false);
    if (sceneName.empty()) {
        return;
    }
    _sceneName = sceneName;
    // Lets a disposed scene be set up again.
    _isDisposed = false;
    if (scenesByName().contains(sceneName)) {
        buildEmitters();
    } else {
        DisplayManager::loadParticleAssets(sceneName, callback(this, &ParticleAnimationScene::onDescriptionLoaded));
    }
}

void ParticleAnimationScene::onDescriptionLoaded() {
    const XmlRef description = DisplayManager::getXML(_sceneName);
    // The load may end after disposal or bring no description; in both cases nothing is built.
    if (description && !_isDisposed) {
        scenesByName()[_sceneName] = readDescription(*description);
        buildEmitters();
    }
}

void ParticleAnimationScene::buildEmitters() {
    const std::vector<EmitterEntry>& entries = scenesByName().at(_sceneName);
    // Added from last to first: entries A, B, C become children C, B, A, which puts A on top.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const auto emitter = make<ParticleEmitterAnimation>();
        emitter->init(entry->definitionName);
        emitter->moveTo(entry->offset.x, entry->offset.y);
        addChild(emitter);
        _emitters.emplace_back(emitter);
    }
    if (_wantsToPlay) {
        play();
    }
}

void ParticleAnimationScene::play() {
    _wantsToPlay = true;
    for (IParticleEmitter* emitter : _emitters) {
        emitter->play();
    }
}

void ParticleAnimationScene::stop() {
    _wantsToPlay = false;
    for (IParticleEmitter* emitter : _emitters) {
        emitter->stop();
    }
}

void ParticleAnimationScene::reload() {
    disposeEmitters();
    // The parsed entries are still held, so a scene that was loaded is rebuilt without another
    // load, and it plays again if it was playing.
    init(_sceneName);
}

void ParticleAnimationScene::disposeEmitters() {
    removeChildren(0, -1, true);
    _emitters.clear();
}

void ParticleAnimationScene::dispose() {
    // Cancelled first, so that following cannot reach the emitters while they are taken down.
    _scope.cancel();
    disposeEmitters();
    _isDisposed = true;
    Sprite::dispose();
}

double ParticleAnimationScene::duration() const {
    // Here -1 means that no duration was set. Emitters of 2 and 3.5 seconds then give 3.5, and a
    // scene without emitters gives -1.
    if (_duration != -1) {
        return _duration;
    }
    double longest = -1;
    for (const IParticleEmitter* emitter : _emitters) {
        longest = std::max(longest, emitter->duration());
    }
    return longest;
}

Rectangle ParticleAnimationScene::getBounds(const DisplayObject* targetSpace) const {
    const Rectangle bounds = Sprite::getBounds(targetSpace);
    return {bounds.x, bounds.y, 1, 1};
}

void ParticleAnimationScene::moveEmission(Point offset) {
    _offset = offset;
    for (IParticleEmitter* emitter : _emitters) {
        emitter->moveEmitter(offset.x, offset.y);
    }
}

void ParticleAnimationScene::followTheDisplayObject(DisplayObject* object) {
    if (object) {
        startFollowing(object, {});
    }
}

void ParticleAnimationScene::followTheBone(IBoneAnimation* animation, const std::string& boneName) {
    if (animation && !boneName.empty()) {
        startFollowing(animation, boneName);
    }
}

void ParticleAnimationScene::startFollowing(DisplayObject* object, const std::string& boneName) {
    _following = {object, boneName, object->scale(), {scaleX(), scaleY()}};
    _scope.listen(this, ENTER_FRAME, callback(this, &ParticleAnimationScene::follow));
}

void ParticleAnimationScene::follow() {
    const DisplayObject* object = _following.object;
    // With the object gone or either parent missing, there is no common space to convert through,
    // so the emission stays where it was for this frame.
    if (!object || !object->parent() || !parent()) {
        return;
    }
    Point global = object->parent()->localToGlobal({object->x(), object->y()});
    if (const auto* animation = as<IBoneAnimation>(object)) {
        // A bone at (10, 20) under an object scale of 0.5 adds (5, 10). A bone that is not found
        // adds a default point.
        global = global + animation->getBonePosition(_following.boneName).value_or(Point()) * _following.objectScale;
    }
    const Point local = parent()->globalToLocal(global);
    // The emitters lie inside this scaled sprite, so its scale is divided out: a local x of 100 at
    // scale 2 becomes 50.
    moveEmission({local.x / _following.ownScale.x, local.y / _following.ownScale.y});
}

} // namespace skyrowan
