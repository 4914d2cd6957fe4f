/*
 * Keeps a personage's idle animation, health bar and pose in step with its life. construct reads
 * the life thresholds from the settings and sorts them; init and reinit start at the highest. From
 * then on applyHealth is the way down: it picks the state, plays its idle, marks the defeat at the
 * lowest state, sets the bar and adjusts the pivot. _currentHealthIndex is the shared position in
 * the sorted thresholds, and the idle's name is looked up from it.
 */
#include "game/level/personages/GamePersonageWithHealthBar.h"

#include "engine/core/Error.h"
#include "engine/display/Stage.h"
#include "engine/time/Clock.h"
#include "foundation/Log.h"
#include "foundation/utils/StringUtils.h"
#include "game/animation/bones/AnimationCreateHelper.h"
#include "game/animation/bones/SkeletalAnimation.h"
#include "game/level/hud/PersonageHealthBar.h"
#include "game/level/personages/ActivePersonageConfigs.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/sound/Sounds.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

constexpr auto NO_LIFE_STATES =
    "Invalid config. 'lifeStateAnimations' param expected. Check animationsConfig.json (GamePersonageWithHealthBar).";
constexpr auto LOG_PREFIX = "GameActivePersonage:";

// Rounds to two decimals, so 0.456 becomes 0.46.
double toHundredths(double value) {
    return std::round(value * 100) / 100;
}

/// The item for a 1-based index, the last one for an index beyond them.
std::string itemFor(const Value& list, int index) {
    // With three items, index 5 gives the third and index 0 the first; an empty list gives an
    // empty string.
    const int size = static_cast<int>(list.size());
    return size == 0 ? "" : list[std::clamp(index, 1, size) - 1].toString();
}

} // namespace

void GamePersonageWithHealthBar::construct(const std::string& customViewName, bool isAdditionalName) {
    // The settings are read right after this, through config(), which builds them from _config.
    BaseGamePersonage::construct(customViewName, isAdditionalName);
    const Value& states = config().lifeStateAnimations;
    if (states.isNull()) {
        throw Error(NO_LIFE_STATES);
    }
    // The keys of the settings object are the thresholds, in percent of life, and the values are
    // the idle names.
    for (const auto& [threshold, name] : states.members()) {
        _lifeStates.push_back(toInt32(parseNumber(threshold)));
    }
    // applyHealth compares with the neighbour one index lower, so the thresholds have to ascend.
    std::ranges::stable_sort(_lifeStates);
    // Full life is the last index; with no thresholds it is 0, and the lookups guard against the
    // empty list.
    _currentHealthIndex = std::max(0, static_cast<int>(_lifeStates.size()) - 1);
}

// construct already calls this, so an overridden makeConfig has to work that early.
BaseActivePersonageConfig& GamePersonageWithHealthBar::config() {
    if (!_personageConfig) {
        _personageConfig = makeConfig();
    }
    return *_personageConfig;
}

Ref<BaseActivePersonageConfig> GamePersonageWithHealthBar::makeConfig() const {
    return make<BaseActivePersonageConfig>(_config);
}

int GamePersonageWithHealthBar::currentLifeState() const {
    return _lifeStates.empty() ? 0 : _lifeStates[_currentHealthIndex];
}

// The number is turned back into the key, so the settings must write thresholds as plain integers:
// a key "050" would be looked up as "50". The index must lie within the list unless the list is
// empty.
std::string GamePersonageWithHealthBar::idleOfState(int index) {
    const int threshold = _lifeStates.empty() ? 0 : _lifeStates[index];
    return config().lifeStateAnimations[std::to_string(threshold)].toString();
}

void GamePersonageWithHealthBar::initHealthBar(DialogView* view, const std::string& name) {
    if (!_healthBar) {
        _healthBar = make<PersonageHealthBar>(name);
    }
    if (view) {
        _healthBar->setExternalView(view);
    }
    // An inverted bar starts empty and fills as life falls.
    _healthBar->setRatio(config().inverted ? 0 : 1);
}

void GamePersonageWithHealthBar::init(Callback<IBoneAnimation*> onComplete) {
    initHealthBar();
    // An external view is kept and set up again; an own one is removed so that initAnimation
    // builds a new one.
    if (!_hasExternalView) {
        removeView();
    }
    _isDefeated = false;
    // The view has to be in place before the idle name is set, or the name would not reach it.
    _view = initAnimation(_personageIndex, _view);
    _currentHealthIndex = std::max(0, static_cast<int>(_lifeStates.size()) - 1);
    setCurrentIdleAnimationName(idleOfState(_currentHealthIndex));
    BaseGamePersonage::init(std::move(onComplete));
}

Ref<IBoneAnimation> GamePersonageWithHealthBar::initAnimation(int personageIndex, IBoneAnimation* view) {
    Ref<IBoneAnimation> animation = view;
    if (!_hasExternalView || !animation) {
        animation = AnimationCreateHelper::createAnimation(_config);
    }
    if (auto* skeletal = as<SkeletalAnimation>(animation)) {
        skeletal->setDefaultMixTime(config().defaultMix);
    }
    animation->setTouchable(false);
    // The listed item goes after the base name: base "boss" with the items "_a" and "_b" gives
    // "boss_b" for index 2. The base comes from the settings if they name one, else from the
    // animation itself. Skeleton names work the same way.
    if (const Value& atlases = config().atlasPrefixes; atlases.size() > 0) {
        const std::string base = _config.has("atlasName") ? _config["atlasName"].toString() : animation->atlasName();
        animation->setAtlasName(base + itemFor(atlases, personageIndex));
    }
    if (const Value& skeletons = config().skeletonPrefixes; skeletons.size() > 0) {
        const std::string base =
            _config.has("skeletonName") ? _config["skeletonName"].toString() : animation->skeletonName();
        animation->setSkeletonName(base + itemFor(skeletons, personageIndex));
    }
    if (const Value& skins = config().skinNames; skins.size() > 0) {
        animation->setSkin(itemFor(skins, personageIndex));
    }
    animation->setWaitForAssetsNames(false);
    return animation;
}

void GamePersonageWithHealthBar::activate() {
    BaseGamePersonage::activate();
    _orientation.listen(context().bus(), GameEvents::ORIENTATION_CHANGED,
                        callback(this, &GamePersonageWithHealthBar::onOrientationChanged));
}

void GamePersonageWithHealthBar::deactivate() {
    _orientation.cancel();
    BaseGamePersonage::deactivate();
}

// Only the first placeholder is replaced: with the idle "calm", "{0}_hit" becomes "calm_hit".
std::string GamePersonageWithHealthBar::getValidAnimName(const std::optional<std::string>& name) const {
    if (!name) {
        throw Error("Invalid personage animation name.");
    }
    return StringUtils::replaceFirst(*name, CURR_ANIM_PLACEHOLDER, _currentIdleAnimationName);
}

void GamePersonageWithHealthBar::setCurrentIdleAnimationName(const std::string& name) {
    _currentIdleAnimationName = name;
    if (_view) {
        _view->setCurrentAnimationName(name);
    }
}

void GamePersonageWithHealthBar::playAnimation(int lifeStateIndex, const std::string& name,
                                               const std::string& transition) {
    // Nothing happens here, not even the voice sound, without a state, a name or a view.
    if (lifeStateIndex < 0 || name.empty() || !_view) {
        return;
    }
    playPersonageVoiceSound();
    // The new idle is made current before the transition starts, and currentIdleAnimationName
    // already reports it while the transition plays.
    setCurrentIdleAnimationName(name);
    if (transition.empty()) {
        _view->playAnimation(name);
        return;
    }
    _isTransitionAnimationPlaying = true;
    _view->setToSetupPose();
    _view->playOnce(transition,
                    callback(this,
                             [this] {
                                 // The end of the transition also clears the smile mark.
                                 _isTransitionAnimationPlaying = false;
                                 _isSmilePlaying = false;
                             }),
                    true, false);
}

void GamePersonageWithHealthBar::setHealthBarProgress(double value) {
    if (_healthBar) {
        _healthBar->setRatio(toHundredths(value));
    }
}

void GamePersonageWithHealthBar::applyHealth(double fraction) {
    // Life is rounded down to whole percent, so 0.505 counts as 50 and reaches a threshold of 50.
    const int percent = static_cast<int>(std::floor(fraction * 100));
    _isSmilePlaying = false;
    // With the states 0, 30, 60 and 100, a fall from full life to 0.2 stops at 60, and the next
    // call goes on to 30. At index 0 nothing more is entered, so the defeat sound plays once until
    // init or reinit.
    if (_currentHealthIndex > 0 && percent <= _lifeStates[_currentHealthIndex - 1]) {
        // One state at a time, but a life that is gone is the defeat, however far it fell in one change.
        _currentHealthIndex = fraction <= 0 ? 0 : _currentHealthIndex - 1;
        if (_currentHealthIndex == 0) {
            playDefeatSound();
            _isDefeated = true;
        }
        playAnimation(_currentHealthIndex, idleOfState(_currentHealthIndex));
    }
    // An inverted bar shows the life lost: 0.25 of life gives 0.75.
    setHealthBarProgress(config().inverted ? 1 - fraction : fraction);
    updateViewPosition(true);
}

// Moves the pivot only for a defeated personage in portrait; otherwise the pivot goes back to 0.
void GamePersonageWithHealthBar::updateViewPosition(bool animated) {
    const Value& pose = config().defeatParams;
    if (pose.isNull() || !_view) {
        return;
    }
    DisplayObject& view = *_view;
    double pivot = 0;
    if (_isDefeated && !DisplayManager::isLandscapeOrientation() && pose.has("pivotY")) {
        // Dividing by the scale gives the unscaled height, with 1 standing in for a zero scale. A
        // height of 200 at scale 0.5 is 400, and a "pivotY" of 0.25 makes the pivot 100.
        pivot = view.height() / std::abs(view.scaleY() == 0 ? 1 : view.scaleY()) * pose["pivotY"].toNumber();
    }
    // Offsets y by the pivot's change so that the change alone does not shift the picture: from 0
    // to 100 at scale 0.5 adds 50.
    const double y = view.y() + (pivot - view.pivotY()) * view.scaleY();
    if (animated && pose.has("duration") && pivot != 0) {
        Clock::main().tween(&view, pose["duration"].toNumber()).animate("pivotY", pivot).animate("y", y);
        return;
    }
    view.setPivotY(pivot);
    view.setY(y);
}

std::optional<Rectangle> GamePersonageWithHealthBar::getTaskTargetRect() const {
    // Only the direct parent counts as the block.
    const auto* block = _view ? as<LayoutBlock>(_view->parent()) : nullptr;
    if (!block || !block->stage()) {
        return std::nullopt;
    }
    const Point centre = block->getBounds(block->stage()).center();
    return Rectangle{centre.x, centre.y, 0, 0};
}

void GamePersonageWithHealthBar::reinit() {
    _isDefeated = false;
    _currentHealthIndex = std::max(0, static_cast<int>(_lifeStates.size()) - 1);
    if (_view) {
        setCurrentIdleAnimationName(idleOfState(_currentHealthIndex));
        _view->setToSetupPose();
    }
    // Called without a view, so the bar keeps the one it has and only its ratio is reset.
    initHealthBar();
}

void GamePersonageWithHealthBar::playDefeatSound() {
    // The index is the personage's number here, while BossPersonage subtracts one, so its number 1
    // takes the first sound. An index outside the list or an empty name means silence.
    const int index = getNormalizedPersonageIndex();
    const auto& sounds = config().defeatSounds;
    if (index >= 0 && index < std::ssize(sounds) && !sounds[index].empty()) {
        context().get<Sounds>().playSound(sounds[index]);
    }
}

void GamePersonageWithHealthBar::log(const Value& message) const {
    Log::log(LOG_PREFIX, message);
}

} // namespace skyrowan
