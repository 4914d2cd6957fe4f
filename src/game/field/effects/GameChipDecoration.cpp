/*
 * Keeps bone animations for a chip and ties their lifetime to it. A subclass creates them in
 * initialize(), each one's view is added when it is ready, and dispose() releases them and takes
 * the decoration off the level's list.
 */
#include "game/field/effects/GameChipDecoration.h"

#include "engine/core/Error.h"
#include "game/animation/bones/BaseGamePersonage.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/field/model/FieldConfig.h"
#include "game/field/model/GameChip.h"
#include "game/session/Context.h"

namespace skyrowan {
namespace {

/// The level's decorations.
struct KeptDecorations {
    std::vector<Ref<GameChipDecoration>> all;
};

} // namespace

std::vector<Ref<GameChipDecoration>>& GameChipDecoration::ofLevel() {
    return context().level().one<KeptDecorations>().all;
}

void GameChipDecoration::removeDecorations() {
    // Taken from the back until the list is empty, since remove() leads to dispose(), which erases
    // the entry and would upset an iterator.
    while (!ofLevel().empty()) {
        ofLevel().back()->remove();
    }
}

void GameChipDecoration::construct(GameChip* chip) {
    if (!chip) {
        throw Error("Parameter 'chip' can not be null.");
    }
    Sprite::construct();
    _chip = chip;
    // The chip must be set first, because an animation that is ready at once looks for it and
    // would otherwise remove the decoration.
    initialize();
    if (!_animations.empty()) {
        ofLevel().emplace_back(this);
    }
}

void GameChipDecoration::remove() {
    // The chip may already have another decoration, which must stay.
    if (_chip && _chip->decoration() == this) {
        _chip->setDecoration(nullptr);
    }
    removeFromParent(true);
}

void GameChipDecoration::dispose() {
    for (const auto& animation : std::exchange(_animations, {})) {
        animation->release();
    }
    _chip.reset();
    std::erase(ofLevel(), this);
    Sprite::dispose();
}

void GameChipDecoration::addAnimation(BaseGamePersonage* animation, double angle) {
    _animations.emplace_back(animation);
    // The chip may be gone before the animation is ready; then the decoration removes itself.
    animation->init(callback(this, [this, ready = Weak(animation), angle] {
        if (_chip) {
            prepareAnimationView(*ready, angle);
        } else {
            remove();
        }
    }));
    animation->activate();
}

void GameChipDecoration::prepareAnimationView(const BaseGamePersonage& animation, double angle) {
    constexpr double MIDDLE = 0.5;
    const Value& config = animation.getConfig();
    const FieldConfig& field = *FieldConfig::ofGame();
    DisplayObject* view = animation.view();
    // The position is a share of the cell: x 0.5 in a cell 80 wide gives 40. A missing value means
    // the middle.
    view->moveTo(config["x"].valueOr(MIDDLE).toNumber() * field.cellSizeX,
                 config["y"].valueOr(MIDDLE).toNumber() * field.cellSizeY);
    view->setScale(config["scale"].valueOr(view->scale()).toNumber());
    view->setRotation(angle);
    addChild(view);
}

} // namespace skyrowan
