/*
 * Builds a booster's look from the config entry named after its class, and plays it for a set
 * time. `initialize` turns each listed entry into a part with a view, fits it to a cell and stacks
 * it as a child. `play` starts the emitters and bone animations, then leaves the end to the
 * field's clock. The end is reported through `complete` or `remove`, which share one handler.
 */
#include "game/field/effects/boosters/BoosterAnimation.h"

#include "engine/core/Error.h"
#include "engine/display/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/AnimationCreateHelper.h"
#include "game/field/effects/boosters/AnimationPart.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/field/model/GameChip.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr double ENDLESS = -1;

Ref<AnimationPart> createBones(const Value& entry) {
    const auto part = make<AnimationPartBoneAnimation>(entry);
    const auto animation = AnimationCreateHelper::createAnimation(entry);
    animation->init();
    part->view = animation;
    return part;
}

// The smaller ratio keeps the proportions and the whole view inside the cell: a view of 140 by 100
// in a cell of 70 by 70 gets min(0.5, 0.7) = 0.5. A view without a size keeps scale 1, as there is
// nothing to divide by.
double scaleToFitCell(const DisplayObject& view) {
    if (view.width() == 0 || view.height() == 0) {
        return 1;
    }
    const FieldConfig& field = *FieldMobile::config();
    return std::min(field.cellSizeX / view.width(), field.cellSizeY / view.height());
}

} // namespace

void BoosterAnimation::construct() {
    IGameObjectAnimation::construct();
    setTouchable(false);
}

void BoosterAnimation::dispose() {
    removeParts();
    IGameObjectAnimation::dispose();
}

void BoosterAnimation::initialize() {
    // Initialising again replaces the earlier parts instead of stacking new ones on them.
    removeParts();
    const Value config = Config::getAnimationConfig(className().name());
    // The entry's duration overrides one given earlier through `setDuration`; without it, the
    // earlier value stays.
    _duration = config["duration"].valueOr(_duration).toNumber();
    for (const Value& entry : config["parts"].items()) {
        // Parts without a view are dropped here, so the other methods use `part->view` without a
        // check.
        if (const auto part = createPart(entry); part->view) {
            addPart(*part);
        }
    }
}

Ref<AnimationPart> BoosterAnimation::createPart(const Value& entry) const {
    const std::string type = entry["partType"].toString();
    if (type == "image") {
        return createImage(entry);
    }
    if (type == "particles") {
        return createParticles(entry);
    }
    if (type == "boneAnimation") {
        return createBones(entry);
    }
    throw Error("Invalid 'partType' value. Check AnimationConfig.json.");
}

Ref<AnimationPart> BoosterAnimation::createImage(const Value& entry) const {
    const auto part = make<AnimationPartImage>(entry);
    // The name passes through a virtual method that may depend on state: for colour 2,
    // `LolipopFlyingAnimation` turns "ball" into "ball2". The colour must therefore be set before
    // initialising, as a later change does not reload the texture.
    if (const auto texture = DisplayManager::getTexture(getCorrectImageTextureName(part->textureName))) {
        part->view = make<Image>(texture);
    }
    return part;
}

Ref<AnimationPart> BoosterAnimation::createParticles(const Value& entry) const {
    const auto part = make<AnimationPartParticles>(entry);
    const auto texture = DisplayManager::getTexture(getCorrectParticleTextureName(part->textureName));
    const auto description = DisplayManager::getXML(getCorrectPexName(part->pexName));
    if (texture && description) {
        const auto particles = make<ParticleSystem>(*description, texture);
        particles->start(ENDLESS);
        // The emitter advances on the main clock, while the end of the whole animation is timed on
        // the field's clock.
        Clock::main().add(particles);
        part->view = particles;
    }
    return part;
}

void BoosterAnimation::addPart(AnimationPart& part) {
    part.view->setName(part.partName);
    part.view->alignPivot(part.hAlign, part.vAlign);
    // The part's own scale multiplies the fit: a fit of 0.5 and a scale of 1.2 give 0.6.
    part.view->setScale(scaleToFitCell(*part.view) * part.scale);
    addChild(part.view);
    _parts.emplace_back(&part);
}

void BoosterAnimation::removeParts() {
    for (const auto& part : std::exchange(_parts, {})) {
        part->view->removeFromParent(true);
    }
}

void BoosterAnimation::setPositionToObject(const GameChip* chip) {
    if (const auto cell =
            chip && context().level().field ? context().level().field->cells[chip->position()] : nullptr) {
        // The width and height are cut to whole numbers and halved as integers, so a cell 75 wide
        // adds 37. Without a chip, a field or a cell there, the animation stays where it is.
        moveTo(cell->x() + toInt32(cell->width()) / 2, cell->y() + toInt32(cell->height()) / 2);
    }
}

void BoosterAnimation::play() {
    for (const auto& part : _parts) {
        if (auto* particles = as<ParticleSystem>(part->view)) {
            particles->start(ENDLESS);
        } else if (const auto* bones = as<AnimationPartBoneAnimation>(part)) {
            as<IBoneAnimation>(part->view)->playAnimation(bones->animationName);
        }
    }
    // In this case the handler runs inside `play` itself, so it has to be set beforehand.
    if (_duration == NO_DURATION || !context().level().field) {
        complete();
    } else {
        context().level().field->animationClock().delayCall(callback(this, &BoosterAnimation::complete), _duration);
    }
}

void BoosterAnimation::complete() {
    // With `removesOnComplete` the handler has already been called by `remove`, and the `callOnce`
    // below must not report the end again.
    if (removesOnComplete()) {
        remove();
    }
    _onComplete.callOnce();
}

void BoosterAnimation::remove() {
    removeFromParent(true);
    _onComplete.callOnce();
}

} // namespace skyrowan
