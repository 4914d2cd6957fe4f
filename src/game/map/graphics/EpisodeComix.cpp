/*
 * Shows a comic over the game, as a video or a bone animation, and reports its end once. `init()`
 * builds the background, shade and content, and arms a timer so that an animation that does not
 * load cannot hold the player. The video's end, the animation's end, the skip button and the
 * timers all lead to `complete()`, where `_isOver` lets the first through and turns the rest away.
 * It calls back, releases everything and lets the dialogs held since `init()` continue.
 */
#include "game/map/graphics/EpisodeComix.h"

#include "engine/core/Faults.h"
#include "engine/display/RenderTexture.h"
#include "engine/display/input/TouchEvent.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "foundation/utils/Mathf.h"
#include "game/animation/bones/AnimationCreateHelper.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/layout/LayoutHelper.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/states/StateView.h"
#include "game/shell/texts/Language.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/widgets/ImageTextureProcessed.h"
#include "game/ui/widgets/SButton.h"
#include "game/ui/widgets/VideoContainer.h"

#include <algorithm>

namespace skyrowan {
namespace {

// Names both the display entry and the animation entry; the comic's id is appended for the display
// entry alone.
constexpr auto CONFIG_NAME = "map.animations::EpisodeComix";
constexpr double BLANK_SECONDS = 0.5;
// Limits the wait for the animation to become ready, not its playing time, since the timer is
// cancelled when it starts.
constexpr double LONGEST_WAIT_SECONDS = 5;
constexpr double DEFAULT_SHADE = 0.5;
constexpr double SCREEN_PICTURE_SHADE = 0.3;

/// A comic's own entry, under the shared name followed by its id, stands in for the shared one: so one comic may be
/// a video while the others are drawn.
Value displayEntryOf(int comicId) {
    const Value own = Config::getDisplayConfig(CONFIG_NAME + std::to_string(comicId));
    return own.isNull() ? Config::getDisplayConfig(CONFIG_NAME) : own;
}

/// The name may mark the number's place at its end with "{0}".
std::string numbered(const std::string& name, int comicId) {
    // "comic_{0}" with id 3 gives "comic_3", and anything after the mark is dropped. Without a
    // mark `find` returns `npos`, the whole name is kept, and "comic" gives "comic3".
    return name.substr(0, name.find("{0}")) + std::to_string(comicId);
}

Ref<Quad> screenQuad(std::uint32_t color, double alpha) {
    const auto quad = make<Quad>(DisplayManager::stageWidth(), DisplayManager::stageHeight(), color);
    quad->setAlpha(alpha);
    return quad;
}

Ref<Texture> pictureOfScreen() {
    MobileRoot& root = MobileRoot::instance();
    DisplayObject* screen = root.getCurrentStateView();
    const auto picture = make<RenderTexture>(DisplayManager::stageWidth(), DisplayManager::stageHeight());
    // Draws the current state's view, or the whole root when there is none.
    picture->draw(screen ? *screen : root);
    return picture;
}

Ref<LayoutBlock> blockNamed(std::string_view key) {
    return LayoutHelper::createScreenRelativeBlock(LayoutHelper::getBlockDescription(key));
}

void fitInto(LayoutBlock& block, DisplayObject* element, std::string_view hAlign, std::string_view vAlign) {
    block.addElement(element, true);
    block.alignElement(hAlign, vAlign);
}

} // namespace

// Looks at the root's direct children only, so a comic placed deeper in the tree is not found.
bool EpisodeComix::isOnScene() {
    return MobileRoot::isReady() && std::ranges::any_of(MobileRoot::instance().children(),
                                                        [](const auto& child) { return is<EpisodeComix>(child); });
}

void EpisodeComix::init(int comicId, Callback<> onComplete, const std::string& backgroundTextureName) {
    // Holds back the dialogs until `showDialogsQueue()` at the end of `complete()`.
    context().get<Dialogs>().setWaiting();
    _onComplete = std::move(onComplete);
    _backgroundTextureName = backgroundTextureName;
    _displayEntry = displayEntryOf(comicId);
    buildBackground();
    // With no comic to show, the background stands alone for half a second and then completes the
    // usual way, so the caller's callback still runs.
    if (comicId == NO_COMIC) {
        _fallback.hold(Clock::main().delayCall(callback(this, &EpisodeComix::complete), BLANK_SECONDS));
        return;
    }
    buildMask();
    _whilePlaying.listen(context().bus(), GameEvents::ORIENTATION_CHANGED,
                         callback(this, &EpisodeComix::onOrientationChanged));
    if (const Value settings = _displayEntry["video"]) {
        _video = make<VideoContainer>();
        _video->play(std::to_string(comicId), callback(this, &EpisodeComix::complete), settings);
        // A video has neither blocks, skip button nor timer here; its own callback ends the comic.
        return;
    }
    buildBlocks();
    addEventListener(TouchEvent::TOUCH, callback(this, &EpisodeComix::onTouch));
    // Armed before the animation starts, because `onAnimationReady()` cancels it and must find it
    // already set. It also ends the comic when `startAnimation()` finds no entry.
    _fallback.hold(Clock::main().delayCall(callback(this, &EpisodeComix::complete), LONGEST_WAIT_SECONDS));
    startAnimation(comicId);
}

// Ends the comic without calling back: `_onComplete` is dropped, and `_isOver` makes callbacks
// that arrive later return at once.
void EpisodeComix::release() {
    _isOver = true;
    _onComplete = nullptr;
    _displayEntry = {};
    _fallback.cancel();
    _whilePlaying.cancel();
    if (_video) {
        // The member is emptied before `stop()`, so a call back into this object during it finds
        // no video.
        std::exchange(_video, nullptr)->stop();
    }
    if (_animation) {
        std::exchange(_animation, nullptr)->removeFromParent(true);
    }
    removeFromParent(true);
}

void EpisodeComix::buildBackground() {
    if (_background) {
        _background->removeFromParent(true);
    }
    const bool showsScreen = _backgroundTextureName.empty();
    const Ref<Texture> texture = showsScreen ? pictureOfScreen() : DisplayManager::getTexture(_backgroundTextureName);
    _background = make<Sprite>();
    // The empty sprite goes in even when the texture is missing; `onAnimationReady()` takes its
    // lack of children as the sign to try again.
    addChildAt(_background, 0);
    if (!texture) {
        return;
    }
    const auto picture = make<ImageTextureProcessed>(texture);
    // The larger ratio makes the picture cover the stage: for a stage of 1000 by 2000 and a
    // texture of 500 by 500 the ratios are 2 and 4, so it is drawn at 2000 by 2000.
    picture->setScale(
        std::max(DisplayManager::stageWidth() / texture->width(), DisplayManager::stageHeight() / texture->height()));
    _background->addChild(picture);
    if (showsScreen) {
        _background->addChild(screenQuad(0, SCREEN_PICTURE_SHADE));
    }
}

void EpisodeComix::buildMask() {
    if (_shade) {
        _shade->removeFromParent(true);
    }
    const Value& entry = _displayEntry;
    _shade = screenQuad(entry["maskColor"].toUint(), entry["maskAlpha"].valueOr(DEFAULT_SHADE).toNumber());
    // Over a named texture the shade goes on top, at index 1, so the background must be in place
    // first. With the picture of the screen it goes below, as that picture has its own dark quad.
    addChildAt(_shade, _backgroundTextureName.empty() ? 0 : 1);
}

void EpisodeComix::buildBlocks() {
    _comicBlock = blockNamed(LayoutHelper::COMIX_BLOCK);
    _buttonBlock = blockNamed(LayoutHelper::COMIX_BUTTON_BLOCK);
    addChild(_comicBlock);
    addChild(_buttonBlock);
}

void EpisodeComix::startAnimation(int comicId) {
    const Value entry = Config::getAnimationConfig(CONFIG_NAME);
    if (!entry) {
        return;
    }
    _animation = AnimationCreateHelper::createAnimation(entry);
    _animation->setCurrentAnimationName(entry["animationName"].toString());
    // The atlas and skeleton names must carry the comic's number before `init()` is called, since
    // that starts the loading.
    _animation->setAtlasName(numbered(_animation->atlasName(), comicId));
    _animation->setSkeletonName(numbered(_animation->skeletonName(), comicId));
    _animation->init(callback(this, &EpisodeComix::onAnimationReady));
}

void EpisodeComix::onAnimationReady() {
    // Loading may end after the comic has been released, when `_animation` is already null.
    if (_isOver) {
        return;
    }
    // The named picture may have been loading still when the comic began.
    if (_background && _background->children().empty()) {
        buildBackground();
    }
    const std::string name = _animation->currentAnimationName();
    if (!_animation->isReady() || !_animation->hasAnimation(name)) {
        // Completion goes through the clock with no delay, so the animation is not torn down
        // inside its own ready callback.
        _fallback.hold(Clock::main().delayCall(callback(this, &EpisodeComix::complete), 0));
        return;
    }
    // From here the animation's end completes the comic; with the timer still running, one longer
    // than the wait would be cut short.
    _fallback.cancel();
    // A skeleton's box lies right of and below its origin, so aligning it centres it.
    fitInto(*_comicBlock, _animation, Align::CENTER, Align::CENTER);
    _animation->playOnce(name, callback(this, &EpisodeComix::complete));
    context().get<Sounds>().playSound("sound_comix_frame");
}

void EpisodeComix::onTouch(TouchEvent& event) {
    if (event.getTouch(this, TouchPhase::Ended)) {
        // The first finished touch brings up the skip button instead of skipping, and with the
        // listener gone further touches do not add a second one.
        removeEventListeners(TouchEvent::TOUCH);
        buildSkipButton();
    }
}

void EpisodeComix::buildSkipButton() {
    const Value look = _displayEntry["skipButton"];
    const Ref<Texture> texture = DisplayManager::getTexture(look["texture"].toString());
    if (!texture) {
        return;
    }
    const auto button = make<SButton>(texture, Language::getText(look["text"].toString()));
    button->textFormat().setTo(look["font"].toString(), look["fontSize"].toNumber(), 0xFFFFFF);
    const Rectangle label = button->textBounds();
    // The offsets are fractions of the label's size: `textX` 0.1 on a label 200 wide moves it 20
    // to the right. An entry that is not a number counts as 0.
    button->setTextBounds(label.translated(zeroIfNaN(look["textX"].toNumber()) * label.width,
                                           zeroIfNaN(look["textY"].toNumber()) * label.height));
    button->setName("skipButton");
    button->setTouchCallback(callback(this, &EpisodeComix::complete));
    fitInto(*_buttonBlock, button, Align::RIGHT, Align::BOTTOM);
}

void EpisodeComix::onOrientationChanged() {
    // Both were sized to the old stage and are built anew, the background first because the
    // shade's index depends on it.
    buildBackground();
    buildMask();
    // The blocks are missing while a video plays; they are built together, so one check covers
    // both.
    if (_comicBlock) {
        LayoutHelper::updateBlockDescription(_comicBlock, LayoutHelper::getBlockDescription(LayoutHelper::COMIX_BLOCK));
        LayoutHelper::updateBlockDescription(_buttonBlock,
                                             LayoutHelper::getBlockDescription(LayoutHelper::COMIX_BUTTON_BLOCK));
    }
}

void EpisodeComix::complete() {
    if (std::exchange(_isOver, true)) {
        return;
    }
    // Runs before `release()`, which would drop the callback unused.
    guarded([this] { _onComplete.callOnce(); });
    release();
    // Comes last, so that waiting dialogs open once the comic has left the screen.
    context().get<Dialogs>().showDialogsQueue();
}

} // namespace skyrowan
