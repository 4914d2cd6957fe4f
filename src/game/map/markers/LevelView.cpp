/*
 * Draws one level's marker on the map and turns taps on it into a level choice. Construction
 * leaves a placeholder; the real view is built when the marker first reaches the stage, and update
 * can then be called again whenever the level's record changes. A tap on an open level calls the
 * select handler and plays the selection animation, which takes the place of the picture, while a
 * locked level just plays its press tweens. Tween groups run one at a time under a shared flag.
 * Delayed calls and listeners sit in scopes that dispose cancels.
 */
#include "game/map/markers/LevelView.h"

#include "engine/display/Quad.h"
#include "engine/display/input/KeyboardEvent.h"
#include "engine/display/input/TouchEvent.h"
#include "engine/display/text/TextField.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/AnimationCreateHelper.h"
#include "game/animation/bones/BoneAnimationFollower.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/animation/particles/IParticleAnimation.h"
#include "game/map/MapServices.h"
#include "game/map/markers/LevelViewConfig.h"
#include "game/records/map/LevelData.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Frame.h"
#include "game/shell/sound/Sounds.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>

namespace skyrowan {

namespace {

constexpr int STAR_COUNT = 3;
constexpr double STAR_INTERVAL = 0.5;
constexpr int IDLE_WAVE_LENGTH = 10;
/// Gives a marker bounds for culling before it is built.
constexpr double PLACEHOLDER_SIDE = 50;
constexpr auto PICTURE = "interactiveLayer.chip";
/// The badge of a level that the current quest asks the player to reach.
constexpr auto QUEST_MARK = "interactiveLayer.questMark";

std::string starPath(int star) {
    return "interactiveLayer.progressStar.star" + std::to_string(star);
}

} // namespace

void LevelView::construct(LevelData* level, int episodeId) {
    _level = level;
    _episodeId = episodeId;
    setName("level" + id());
    // A settled marker is handed over as it was painted while the map scrolls, so many in sight cost little more.
    setKeepsPainting(true);
    // The quad is transparent and takes no touches, so it lends its size without being seen or
    // tapped.
    const auto placeholder = make<Quad>(PLACEHOLDER_SIDE, PLACEHOLDER_SIDE);
    placeholder->alignPivot();
    placeholder->setAlpha(0);
    placeholder->setTouchable(false);
    addChild(placeholder);
    // Building waits for the stage, which keeps the construction of a long map's markers cheap.
    addEventListener(ADDED_TO_STAGE, callback(this, &LevelView::onAddedToStage));
}

void LevelView::dispose() {
    _selectLevelHandler = nullptr;
    // Pending calls and listeners are cancelled before the view and number are let go, so none of
    // them finds a half-dismantled marker.
    _lifetime.cancel();
    _listeners.cancel();
    _idleWave.cancel();
    if (const auto follower = std::exchange(_follower, nullptr)) {
        follower->release();
    }
    removeSelectionAnimation();
    _view = nullptr;
    _number = nullptr;
    Sprite::dispose();
}

std::string LevelView::id() const {
    return std::to_string(_level->id);
}

bool LevelView::isLastLevelInHistory() const {
    // An open level without stars is one still to be won; it gets the idle animation and keeps it
    // when others are cleared.
    return _level->isInHistory && _level->stars == 0;
}

void LevelView::onAddedToStage() {
    // The first arrival is enough; without this, coming back to the stage would refresh the marker
    // again.
    removeEventListener(ADDED_TO_STAGE, callback(this, &LevelView::onAddedToStage));
    update();
    // A selection asked for before the view existed was just noted, and is played now.
    if (_isSelected) {
        animateSelection();
    }
}

void LevelView::update() {
    // Each refresh lifts the number above the picture again and renews the listeners, so that a marker whose record
    // changed answers taps as its new state asks.
    if (const auto number = std::exchange(_number, nullptr)) {
        number->removeFromParent();
    }
    if (!_view) {
        // A view that could not be built is tried again at the next update.
        buildView();
    } else {
        addChild(_view);
    }
    if (_view) {
        // The number stays when the selection animation takes the picture's place.
        _number = _view->getTextFieldByName("interactiveLayer.chip.levelCounter");
        if (_number) {
            addChild(_number);
        }
    }
    setEnableState();
    show("interactiveLayer.marker", _level->isCurrentLevel);
    show(QUEST_MARK, context().get<MapServices>().isQuestLevel(_level->id));
    // The division offsets the display's text scale: a configured 0.8 at a text scale of 2 gives
    // 0.4.
    setScale(LevelViewConfig::ofGame().scale / DisplayManager::textScale());
    _listeners.cancel();
    // A marker that is still a placeholder gets no listeners, so it answers neither taps nor the
    // idle wave.
    if (_view) {
        auto& bus = context().bus();
        _listeners.listen(this, TouchEvent::TOUCH, callback(this, &LevelView::onTouch));
        _listeners.listen(bus, IDLE_ACTION_EVENT, callback(this, &LevelView::onIdleAction));
        _listeners.listen(bus, IDLE_STOP_EVENT, callback(this, [this] { _idleWave.cancel(); }));
    }
}

void LevelView::buildView() {
    const auto& config = LevelViewConfig::ofGame();
    const Value entry = Config::getPopupsConfig(config.viewPrefix + config.skinOf(*_level));
    const auto view = entry ? make<DialogView>(entry) : nullptr;
    // A view without width or height is dropped like a missing entry, and the placeholder remains.
    if (!view || view->width() == 0 || view->height() == 0) {
        return;
    }
    _view = view;
    addChild(_view);
}

void LevelView::show(const std::string& path, bool isVisible) {
    // Skins need not have every element; a path that is not found is passed over.
    if (const auto element = _view ? _view->getDisplayByName(path) : nullptr) {
        element->setVisible(isVisible);
    }
}

void LevelView::setEnableState() {
    showLook(_level->isInHistory);
}

void LevelView::showLook(bool isOpen) {
    show("interactiveLayer.chip.skin.enableMode", isOpen && !isLastLevelInHistory());
    for (int star = 1; star <= STAR_COUNT; ++star) {
        // With two stars won, stars 1 and 2 are lit and star 3 is not.
        show(starPath(star) + ".enableMode", star <= _level->stars);
    }
    show("interactiveLayer.progressStar", _level->stars > 0);
    if (_number) {
        // An open level shows its number whatever the config says; a locked one loses it when the
        // config hides locked labels.
        _number->setText(isOpen || !LevelViewConfig::ofGame().hideLockedTextLabel ? id() : "");
    }
}

void LevelView::onTouch(const TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    if (!touch || (DebugSwitches::isIntegrationMode() && Keyboard::capsLock)) {
        return;
    }
    if (touch->phase() == TouchPhase::Began) {
        context().get<Sounds>().playSound("sound_marker_click");
    }
    // Lifting the finger outside the marker calls the tap off.
    if (touch->phase() != TouchPhase::Ended || !getBounds(this).contains(touch->getLocation(this))) {
        return;
    }
    if (_level->isInHistory) {
        // A developer's tap with Ctrl held plays a level file of the device instead, while local tests are on.
        const bool isLocal = Frame::localTest() && Keyboard::control;
        // The handler is called twice for a tap: at once with true as the last argument, and with
        // false after the click delay, when the animation has had time to show.
        _selectLevelHandler(this, isLocal, true);
        animateSelection(callback(this, [this, isLocal] { _selectLevelHandler(this, isLocal, false); }));
    } else {
        startDownAnimation();
    }
}

void LevelView::setIsSelectedLevel(bool isSelected) {
    _isSelected = isSelected;
    // The event goes over the shared bus, so it cancels the waiting idle tweens of other listening
    // markers too.
    context().bus().dispatch(IDLE_STOP_EVENT);
}

void LevelView::onIdleAction(int levelId) {
    // The wave runs from the given level towards lower ones, with the distance as the delay. For
    // level 20, marker 17 starts after 3 and marker 10 after 10, while 20 itself, 21 and 9 stay
    // still.
    if (const int distance = levelId - _level->id; distance > 0 && distance <= IDLE_WAVE_LENGTH) {
        _idleWave.hold(
            Clock::main().delayCall(callback(this, [this] { startGroup("LevelChipView::IDLE_TWEENS"); }), distance));
    }
}

void LevelView::startDownAnimation() {
    startGroup("LevelChipView::DOWN_TWEENS");
}

void LevelView::startGroup(std::string_view group, Callback<> onComplete) {
    if (!_view) {
        return;
    }
    // A request during a running group is not queued: it starts nothing and reports completion at
    // once, so its caller is not left waiting.
    if (_isGroupRunning) {
        onComplete();
        return;
    }
    stopGroups();
    // The flag is raised after stopGroups, which lowers it.
    _isGroupRunning = true;
    const Callback<> finish = callback(this, [this, onComplete] {
        // The flag falls before the callback runs, so the callback can start a group of its own.
        _isGroupRunning = false;
        onComplete();
    });
    _view->startTweensGroup(group, finish);
}

void LevelView::stopGroups() {
    _isGroupRunning = false;
    if (_view) {
        _view->stopTweensGroup({}, true);
    }
}

void LevelView::animateSelection(Callback<> onComplete) {
    stopGroups();
    if (!_view) {
        // Still out of view; the animation starts when the marker is built.
        _isSelected = true;
    } else if (!_selectionAnimation) {
        createSelectionAnimation();
    } else if (_selectionAnimation->isReady()) {
        playSelection();
    }
    // The completion depends on the clock and not on the animation, so a tap still selects the
    // level when no animation is configured.
    if (onComplete) {
        Clock::main().delayCall(std::move(onComplete), LevelViewConfig::ofGame().clickDelay);
    }
}

void LevelView::createSelectionAnimation() {
    const auto& config = LevelViewConfig::ofGame();
    const Value entry = Config::getAnimationConfig(config.animationViewName);
    _selectionAnimation = entry ? AnimationCreateHelper::createAnimation(entry) : nullptr;
    if (_selectionAnimation) {
        _selectionAnimation->setCurrentAnimationName({});
        _selectionAnimation->setSkin(config.skinOf(*_level));
        // Playing is left to the ready callback, because the animation's size and place are set
        // there.
        _selectionAnimation->init(callback(this, &LevelView::onSelectionAnimationReady));
    }
}

void LevelView::onSelectionAnimationReady() {
    const auto holder = _view ? _view->getSpriteByName("interactiveLayer.selectorAnimation") : nullptr;
    // Without a holder the animation is thrown away, and the picture stays in sight as it has not
    // been hidden yet.
    if (!holder || !_selectionAnimation || !_selectionAnimation->isReady()) {
        removeSelectionAnimation();
        return;
    }
    // The holder is measured before the animation joins it, so its own content sets the size that
    // the animation is fitted to.
    const Rectangle room = holder->getBounds(holder);
    if (holder->numChildren() > 0) {
        holder->getChildAt(0)->setVisible(false);
    }
    _selectionAnimation->setWidth(room.width);
    _selectionAnimation->setHeight(room.height);
    holder->setVisible(true);
    holder->addChild(_selectionAnimation);
    playSelection();
    show(PICTURE, false);
}

void LevelView::playSelection() {
    // The level still to be won goes on idling, while a level with stars plays the click animation
    // once.
    if (isLastLevelInHistory()) {
        loopIdle();
    } else {
        _selectionAnimation->playOnce(LevelViewConfig::ofGame().animationClick);
    }
    startGroup("LevelChipView::CLICK_ACTIVE_TWEENS");
}

void LevelView::loopIdle() {
    if (_selectionAnimation && _selectionAnimation->isReady() && isLastLevelInHistory()) {
        _selectionAnimation->playAnimation(LevelViewConfig::ofGame().animationIdle);
    }
}

void LevelView::stopSelectionAnimation() {
    // The level still to be won keeps its animation, so this call changes nothing for it.
    if (!isLastLevelInHistory()) {
        stopGroups();
        removeSelectionAnimation();
        // The picture was hidden when the animation took its place, and has to return once that is
        // gone.
        show(PICTURE, true);
        setEnableState();
    }
}

void LevelView::removeSelectionAnimation() {
    if (const auto animation = std::exchange(_selectionAnimation, nullptr)) {
        animation->removeFromParent(true);
    }
}

void LevelView::startStarsAnimation() {
    // The lower of the two counts is used, so a record with more stars than the marker has slots
    // asks for no missing element.
    for (int star = 1; _view && star <= std::min(STAR_COUNT, _level->stars); ++star) {
        _view->startTweensGroup("TweenStar" + std::to_string(star));
        const auto sparks = _view->getParticleByName(starPath(star) + ".starBlowScene_" + std::to_string(star));
        if (!sparks) {
            continue;
        }
        // The tweens begin together but the sparks follow in turn, at 0.5, 1 and 1.5. With a
        // duration of 0.8, the sparks of star 2 stop at 1.8; a duration of 0 schedules no stop.
        const double start = star * STAR_INTERVAL;
        _lifetime.hold(Clock::main().delayCall(callback([sparks] { sparks->play(); }), start));
        if (sparks->duration() > 0) {
            _lifetime.hold(Clock::main().delayCall(callback([sparks] { sparks->stop(); }), start + sparks->duration()));
        }
    }
}

Point LevelView::getAvatarSlotPosition(const DisplayObject* avatarView) const {
    const auto& config = LevelViewConfig::ofGame();
    // The slot lies above the marker: an avatar 80 high with a configured gap of 10 gets a y of
    // -90. Without an avatar the point is the origin.
    return avatarView ? Point{config.avatarDeltaX, -avatarView->height() - config.avatarDeltaY} : Point{};
}

} // namespace skyrowan
