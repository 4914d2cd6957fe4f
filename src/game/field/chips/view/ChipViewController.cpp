/*
 * Runs the configured states of a chip's view. Construction finds the view's entry, and from it
 * come the settings and the view itself. Entering a state schedules the caller's callback and then
 * each item of the state with its own delay on the field's clock; when an item is due, its "type"
 * decides which update method handles it. The view may be gone by then, so it is checked again at
 * that moment.
 */
#include "game/field/chips/view/ChipViewController.h"

#include "engine/display/Image.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/animation/particles/IParticleAnimation.h"
#include "game/field/chips/view/ChipViewConfig.h"
#include "game/field/chips/view/DialogViewLocked.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/GameChip.h"
#include "game/records/levelfiles/GameConfig.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"

#include <algorithm>

namespace skyrowan {

namespace {

// Alpha and visibility go to the element's parent, not to the element, whose own values stay as
// they are. An element without a parent is passed over.
void showContainerOf(const DisplayObject* element, const ChipViewStateItemConfig& item) {
    if (element && element->parent()) {
        element->parent()->setAlpha(item.alpha);
        element->parent()->setVisible(item.visible);
    }
}

} // namespace

void ChipViewController::construct(GameChip* chip, std::string_view viewConfigName) {
    _chip = chip;
    _viewConfigName = viewConfigName.empty() ? chip->className().name() : viewConfigName;
    initialize();
}

void ChipViewController::initialize() {
    const Value entry = Config::getPopupsConfig(
        DialogView::getCorrectConfigName(_viewConfigName, DisplayManager::isLandscapeOrientation()));
    // Without an entry both the view and the settings stay null. Entering a state then only
    // schedules the callback, with a delay of 0.
    if (entry.isNull()) {
        return;
    }
    if (entry.has("config")) {
        _config = make<ChipViewConfig>(entry["config"]);
    }
    _view = make<DialogViewLocked>(entry);
    _view->checkAnimations();
    _view->activateTweens();
}

void ChipViewController::destroy() {
    // The member is emptied before the view is removed, so items that fall due from now on find no
    // view and do nothing.
    if (const auto view = std::exchange(_view, nullptr)) {
        view->removeFromParent(true);
    }
    _config.reset();
    _chip.reset();
    _viewConfigName.clear();
}

void ChipViewController::later(Callback<> function, double seconds) {
    if (function && context().level().field) {
        context().level().field->animationClock().delayCall(std::move(function), std::max(0.0, seconds));
    }
}

double ChipViewController::stateSeconds(std::string_view name) const {
    const ChipViewStateConfig* state = getStateConfig(name);
    // Clamped in the same way as in `later`, so the answer matches the real wait: 0.4 stays 0.4,
    // and -1 becomes 0.
    return state ? std::max(0.0, state->callbackDelay) : 0;
}

const ChipViewStateConfig* ChipViewController::getStateConfig(std::string_view name) const {
    return _config ? _config->state(name) : nullptr;
}

Value ChipViewController::getStateParams(std::string_view name) const {
    const ChipViewStateConfig* state = getStateConfig(name);
    return state ? state->params : Value();
}

int ChipViewController::getChipColorId() const {
    return _chip ? _chip->colorId() : GameChip::DEFAULT_COLOR_ID;
}

void ChipViewController::updateState(std::string_view name, Callback<> onDue) {
    const ChipViewStateConfig* state = getStateConfig(name);
    // Scheduled before the state is checked, so that a caller waiting on a state without settings
    // is still called back.
    later(std::move(onDue), state ? state->callbackDelay : 0);
    if (!state) {
        return;
    }
    for (Item* item : state->items) {
        if (item) {
            updateStateItem(item, name);
        }
    }
}

void ChipViewController::updateStateItem(Item* item, std::string_view stateName) {
    static constexpr struct Kind {
        std::string_view type;
        void (ChipViewController::*update)(const Item&);
    } KINDS[] = {
        {Item::TYPE_ANIMATION, &ChipViewController::updateAnimation},
        {Item::TYPE_TWEEN, &ChipViewController::updateTween},
        {Item::TYPE_PARTICLES, &ChipViewController::updateParticles},
        {Item::TYPE_IMAGE, &ChipViewController::updateImage},
    };
    // `KINDS` is static, so the pointer found here stays valid inside the delayed function.
    const Kind* kind = std::ranges::find(KINDS, item->type, &Kind::type);
    if (kind == std::end(KINDS)) {
        Log::error(fmt::format("{} ViewController | processStateItem | Invalid item type: {} stateId={}",
                               _viewConfigName, item->type, stateName));
        return;
    }
    // The Ref keeps the item alive through its delay, even if `destroy` drops the settings that
    // own it.
    const auto update = [this, kind, due = Ref(item)] {
        if (_view) {
            (this->*kind->update)(*due);
        }
    };
    later(callback(this, update), item->delay);
}

void ChipViewController::updateAnimation(const Item& item) {
    // A cast to a reference throws on a mismatch; `bindByType` creates this class for the
    // "animation" type, which is what leads here.
    const auto& play = dynamic_cast<const ChipViewStateAnimationConfig&>(item);
    IBoneAnimation* animation = _view->getAnimationByName(item.element);
    if (!animation) {
        return;
    }
    showContainerOf(animation->view(), item);
    if (!play.currentAnimationName.empty()) {
        animation->playAnimation(play.currentAnimationName);
        animation->setCurrentAnimationName(play.currentAnimationName);
    }
    updateSkin(play);
    if (play.singleAnimationName.empty()) {
        return;
    }
    animation->setToSetupPose();
    // A count of 3 plays the animation three times; 1, 0 or less means a single play.
    if (play.singleAnimationRepeatCount > 1) {
        animation->playAnimation(play.singleAnimationName, play.singleAnimationRepeatCount);
    } else {
        animation->playOnce(play.singleAnimationName);
    }
}

// Call it only once the element is known to exist, as `updateAnimation` does, because the lookup
// below is not checked for null. With "skinByColor", color 3 selects the skin "3"; a color outside
// 0 to `MAX_COLORS` falls back to `skinName`, and an empty result leaves the skin alone.
void ChipViewController::updateSkin(const ChipViewStateAnimationConfig& item) {
    const int color = getChipColorId();
    const bool isByColor = item.skinByColor && color >= 0 && color <= GameConfig::MAX_COLORS;
    if (const std::string skin = isByColor ? std::to_string(color) : item.skinName; !skin.empty()) {
        _view->getAnimationByName(item.element)->setSkin(skin);
    }
}

void ChipViewController::updateImage(const Item& item) {
    showContainerOf(_view->getImageByName(item.element), item);
}

void ChipViewController::updateParticles(const Item& item) {
    if (IParticleAnimation* particles = _view->getParticleByName(item.element)) {
        particles->play();
    }
}

bool ChipViewController::addObjectToNewParent(DisplayObject* object, DisplayObjectContainer* newParent) {
    if (!object || !newParent || !object->parent() || object->base() != newParent->base()) {
        return false;
    }
    // Place and bounds must be read before `addChild`, while the old parent still defines the
    // object's space. For example, at x 10 and 50 wide in a parent scaled by 2 at the origin, it
    // gets x 20 and width 100 in an unscaled new parent at the same origin.
    const Point place = object->parent()->localToSpace({object->x(), object->y()}, newParent);
    const Rectangle bounds = object->getBounds(newParent);
    newParent->addChild(object);
    object->moveTo(place.x, place.y);
    object->setSize(bounds.width, bounds.height);
    return true;
}

} // namespace skyrowan
