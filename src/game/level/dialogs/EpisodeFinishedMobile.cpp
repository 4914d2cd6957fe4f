/*
 * Fills and runs the dialog that ends an episode. prepare takes the episode's number, writes its
 * name, schedules the map picture and restyles the view's animations from the display config;
 * activate then wires the taps and reports the banner. A tap on the share button posts at once for
 * a player with a social id, and otherwise only after a login that yields one. Posting also hides
 * the dialog, and the end of hiding runs the callback set from outside.
 */
#include "game/level/dialogs/EpisodeFinishedMobile.h"

#include "engine/display/Image.h"
#include "engine/time/Clock.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/level/MapHooks.h"
#include "game/player/MergeManager.h"
#include "game/player/levels/WinProgress.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/texts/Language.h"
#include "game/shop/SettingsManager.h"
#include "game/social/SocialController.h"
#include "game/tracking/SocialReports.h"
#include "game/tracking/TrackedLevel.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>

namespace skyrowan {

namespace {

constexpr auto POST_TYPE = "complete_episode";
/// Scales the picture to cover the holder, and cuts what sticks out: uncut, a picture of three quarters of the
/// screen reaches far past the holder, over the dialog's frame and texts.
void cover(Sprite& holder, Image* picture) {
    // Measured before the picture is added, because afterwards the holder's bounds would include
    // the picture.
    const Rectangle frame = holder.getBounds(&holder);
    // The larger ratio fills both sides: a frame of 200 by 100 and a picture of 100 by 100 give
    // max(2, 1) = 2, so the picture becomes 200 by 200 and 50 stick out above and below. The
    // centring reads the size after this step, so the order matters.
    picture->setScale(std::max(frame.width / picture->width(), frame.height / picture->height()));
    picture->moveTo(frame.center().x - picture->width() / 2, frame.center().y - picture->height() / 2);
    holder.addChild(picture);
    const auto window = make<Quad>(frame.width, frame.height);
    window->moveTo(frame.x, frame.y);
    holder.setMask(window);
}

void replaceAssets(IBoneAnimation& animation, const Value& settings) {
    // A key that the settings lack keeps the animation's present name, so an entry can replace the
    // atlas alone.
    animation.setAtlasName(settings["atlasName"].valueOr(animation.atlasName()).toString());
    animation.setSkeletonName(settings["skeletonName"].valueOr(animation.skeletonName()).toString());
    if (animation.isReady()) {
        animation.init();
    } else {
        animation.setWaitForAssetsNames(false);
    }
    animation.setToSetupPose();
    if (auto* block = as<LayoutBlock>(animation.parent())) {
        block->updateElement();
    }
}

void restyle(IBoneAnimation& animation, const Value& settings) {
    if (settings.has("skinName")) {
        animation.setSkin(settings["skinName"].toString());
    }
    if (settings.has("atlasName") || settings.has("skeletonName")) {
        replaceAssets(animation, settings);
    }
    // An entry that names no loop, or names the one already current, starts nothing.
    if (const std::string loop = settings["animationName"].toString();
        !loop.empty() && loop != animation.currentAnimationName()) {
        animation.setCurrentAnimationName(loop);
        animation.playAnimation(loop);
    }
}

} // namespace

void EpisodeFinishedMobile::prepare(const Value& params) {
    _episodeId = params[0].valueOr(1).toInt();
    const std::vector<int>& lastLevels = WinProgress::episodeLevels();
    // Episodes count from 1 and the list from 0: with the list 15, 30, episode 2 reads index 1 and
    // gets 30. An episode outside the list, such as 0 or 3, takes the last won level instead.
    const bool isListed = _episodeId >= 1 && _episodeId <= std::ssize(lastLevels);
    const int levelId = isListed ? lastLevels[_episodeId - 1] : WinProgress::getLastWinLevelId();
    if (_view) {
        _view->updateElementText(DESCRIPTION_TF_NAME,
                                 Language::getText(EPISODE_NAME_LOC_PREFIX + std::to_string(_episodeId)));
        // The picture goes through the clock instead of being made here, so showSnapshot tests the
        // view again when it runs. The level is captured by value because this call's locals are
        // gone by then.
        Clock::main().delayCall(callback(this, [this, levelId] { showSnapshot(levelId); }), 0);
        applyAnimations();
    }
    DialogMobile::prepare(params);
}

void EpisodeFinishedMobile::showSnapshot(int levelId) {
    const auto holder = _view ? _view->getSpriteByName(HOLDER_NAME) : nullptr;
    if (!holder) {
        return;
    }
    if (const auto snapshot = context().get<MapHooks>().snapshotAroundLevel(levelId)) {
        cover(*holder, snapshot);
    } else {
        Log::error("EpisodeFinishedMobile | prepare | Can not make map snapshot");
    }
}

void EpisodeFinishedMobile::applyAnimations() {
    // The key carries the episode's number, so episode 3 reads "episode3". Each member names an
    // element under interactiveLayer, and a name without an animation in the view is skipped.
    const Value animations = Config::getDisplayConfig("EpisodeFinishedMobile")[fmt::format("episode{}", _episodeId)];
    for (const auto& [element, settings] : animations.members()) {
        if (const auto animation = _view->getAnimationByName("interactiveLayer." + element)) {
            restyle(*animation, settings);
        }
    }
}

void EpisodeFinishedMobile::activate() {
    closeOnTap(CLOSE_BUTTON_NAME);
    closeOnTap("interactiveLayer.buttonOK");
    onTap(SHARE_BUTTON_NAME, callback(this, &EpisodeFinishedMobile::onShareTap));
    const auto level = TrackedLevel::current();
    context().get<SocialReports>().sharePostBanner(level.id, level.realm, level.type, POST_TYPE);
    DialogMobile::activate();
}

void EpisodeFinishedMobile::onShareTap() {
    const auto level = TrackedLevel::current();
    context().get<SocialReports>().clickSharePost(level.id, level.realm, level.type, POST_TYPE);
    if (!MergeManager::userSocialId().empty()) {
        share();
        return;
    }
    context().get<SocialReports>().FBConnectClick(level.id, level.realm, level.type, "settings");
    // The id is tested again in the callback, so a login that ends without one posts nothing and
    // leaves the dialog open.
    SettingsManager::toggleLogin(callback(this, [this] {
        if (!MergeManager::userSocialId().empty()) {
            share();
        }
    }));
}

void EpisodeFinishedMobile::share() {
    SocialController::sendEpisodeFinished(_episodeId);
    // After a login the dialog may already be closed or closing; then only the post goes out.
    if (isShown() && !isHiding()) {
        hide();
    }
}

void EpisodeFinishedMobile::onHideComplete() {
    DialogMobile::onHideComplete();
    // Runs after the base class, so the callback finds its part of the hiding done.
    _onHideCompleteCallback.callOnce();
}

void CompleteGameMobile::activate() {
    closeOnTap(CLOSE_BUTTON_NAME);
    DialogMobile::activate();
}

} // namespace skyrowan
