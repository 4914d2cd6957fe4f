/*
 * Shows the gate behind an episode, with its lock animation and the help received so far.
 * Construction builds the view from config, sets the animation for an open or closed gate, and
 * then fills the slots through update, which can be repeated when the help changes. Taps are heard
 * between activate and deactivate and open the unlock dialog for this episode and level. When the
 * gate opens, openAnimation plays the change, ends the taps and clears the slots unless they are
 * bound to the animation.
 */
#include "game/map/markers/EpisodeHelpersBlock.h"

#include "engine/display/input/TouchEvent.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/BoneAnimationFollower.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/map/markers/LockerAnimationConfig.h"
#include "game/player/UnlockLevelsController.h"
#include "game/session/Context.h"
#include "game/shell/UserModel.h"
#include "game/social/FriendsModelData.h"
#include "game/ui/dialogs/DialogRegistry.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/widgets/Avatar.h"

namespace skyrowan {

namespace {

constexpr auto ANIMATION_ELEMENT = "interactiveLayer.contentLockerAnim";

std::string slotPath(int slot) {
    return "interactiveLayer.helperBlock" + std::to_string(slot);
}

} // namespace

void EpisodeHelpersBlock::construct(int episodeId, int levelId, int playerLevelId, bool canBeActive) {
    _episodeId = episodeId;
    _levelId = levelId;
    _playerLevelId = playerLevelId;
    setTouchable(canBeActive);
    const Value entry = DialogView::configOf("UnlockHelperView");
    // Without an entry the block stays empty: the view and animation remain null, and the later
    // methods test for that.
    if (!entry) {
        return;
    }
    _view = make<DialogView>(entry);
    _view->updateMasks();
    _view->checkAnimations();
    _view->activateTweens();
    addChild(_view);
    _animation = _view->getAnimationByName(ANIMATION_ELEMENT);
    setUpAnimation();
    update();
}

void EpisodeHelpersBlock::setUpAnimation() {
    // The entry is found by episode, so episode 4 reads contentLockerAnim_4. Without one the
    // animation keeps the look and place that the view gave it.
    const Value entry =
        Config::getPositionConfig("ContentLockerAnimations")["contentLockerAnim_" + std::to_string(_episodeId)];
    if (!entry || !_animation) {
        return;
    }
    _animationConfig = make<LockerAnimationConfig>(entry);
    const LockerAnimationConfig& config = *_animationConfig;
    // The gate counts as open once a level beyond it is won. For a gate at level 20, a last win of
    // 20 leaves it closed and current, and 21 makes it open.
    const bool isOpen = _playerLevelId > _levelId;
    if (const auto& name = isOpen ? config.openedAnimationName : config.closedAnimationName; !name.empty()) {
        _animation->setCurrentAnimationName(name);
        _animation->setSkin(isOpen ? config.openedSkin : config.closedSkin);
        _animation->setToSetupPose();
        _animation->playAnimation(name);
    }
    const auto element = _view->getDisplayByName(ANIMATION_ELEMENT);
    // The configured position is a share of the view's size: an x of 0.5 in a view 400 wide gives
    // 200.
    element->setX(config.x * _view->width());
    element->setY(config.y * _view->height());

    const std::string bone = config.bindAvatarToBone.value_or("");
    // Slots count from 0 but bones from 1: for a bone name of "slot", slot 0 follows "slot1" and
    // slot 2 follows "slot3". A missing or empty name makes no followers.
    for (int slot = 0; slot < SLOT_COUNT && !bone.empty(); ++slot) {
        if (const auto display = _view->getDisplayByName(slotPath(slot))) {
            _followers.push_back(
                BoneAnimationFollowerFactory::createFollower(display, _animation, bone + std::to_string(slot + 1)));
        }
    }
}

void EpisodeHelpersBlock::update() {
    const int watched = UnlockLevelsController::getVideoRewardObtainCount(_episodeId);
    showHelpers();
    for (int slot = 0; _view && slot < SLOT_COUNT; ++slot) {
        if (const auto mark = _view->getDisplayByName(slotPath(slot) + ".disableAdVideo")) {
            // Slots light up from the first: with one video watched, slot 0 shows the enabled mark
            // and slots 1 and 2 the disabled one.
            mark->setVisible(slot >= watched);
        }
        if (const auto mark = _view->getDisplayByName(slotPath(slot) + ".enableAdVideo")) {
            mark->setVisible(slot < watched);
        }
    }
}

/// The photos of the friends who helped, a slot each, as the gate's dialog shows them.
void EpisodeHelpersBlock::showHelpers() {
    if (!_view) {
        return;
    }
    // The helpers are looked up under the next episode's id, so the gate of episode 4 asks for 5.
    const auto helpers = FriendsModelData::getUnlockHelpers(_episodeId + 1, _levelId);
    _avatars.resize(SLOT_COUNT);
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        const auto holder = _view->getDisplayByName(slotPath(slot) + ".avatarHolder");
        if (!holder) {
            continue;
        }
        // An avatar is made once for its slot and reused by later updates; a slot without a holder
        // keeps a null entry.
        if (!_avatars[slot]) {
            _avatars[slot] = make<Avatar>(holder.get());
        }
        // There may be fewer helpers than slots, and a helper may have no user; both leave the
        // slot without a photo.
        const bool hasHelper = slot < std::ssize(helpers) && helpers[slot]->user;
        _avatars[slot]->setPhotoURL(hasHelper ? helpers[slot]->user->PhotoBig() : std::string());
        if (!hasHelper) {
            // This clears a photo that an earlier update may have put there.
            _avatars[slot]->removePhoto();
        }
    }
}

void EpisodeHelpersBlock::activate() {
    addEventListener(TouchEvent::TOUCH, callback(this, &EpisodeHelpersBlock::onTouch));
}

void EpisodeHelpersBlock::deactivate() {
    removeEventListener(TouchEvent::TOUCH, callback(this, &EpisodeHelpersBlock::onTouch));
    // The list is emptied as it is taken, so a second call finds no follower to release again.
    for (const auto& follower : std::exchange(_followers, {})) {
        if (follower) {
            follower->release();
        }
    }
}

void EpisodeHelpersBlock::onTouch(const TouchEvent& event) {
    if (DialogMobile::isTouchPhaseValid(event)) {
        context().get<Dialogs>().addDialog(DialogRegistry::create("UnlockLevelsMobile"), Dialogs::CONFIGURED_PRIORITY,
                                           _episodeId, _levelId);
    }
}

void EpisodeHelpersBlock::openAnimation() {
    if (!_animation) {
        return;
    }
    if (const auto& config = _animationConfig) {
        if (!config->openedSkin.empty()) {
            _animation->setSkin(config->openedSkin);
        }
        _animation->setToSetupPose();
        // The opened animation becomes the current one before anything plays, so it is also what
        // plays when no unlock animation is configured.
        if (!config->openedAnimationName.empty()) {
            _animation->setCurrentAnimationName(config->openedAnimationName);
        }
        if (config->unlockAnimationName.empty()) {
            _animation->playAnimation(_animation->currentAnimationName());
        } else {
            _animation->playOnce(config->unlockAnimationName);
        }
    }
    // An opened gate has nothing left to unlock, so it stops taking taps.
    setTouchable(false);
    // Slots bound to bones stay, since they belong to the animation's picture; otherwise they are
    // removed along with their contents. The view exists here, because the animation was taken
    // from it.
    const bool keepsSlots = _animationConfig && _animationConfig->bindAvatarToBone;
    for (int slot = 0; slot < SLOT_COUNT && !keepsSlots; ++slot) {
        if (const auto display = _view->getDisplayByName(slotPath(slot))) {
            display->removeFromParent(true);
        }
    }
}

} // namespace skyrowan
