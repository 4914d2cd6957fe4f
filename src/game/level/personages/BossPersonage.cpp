/*
 * Animates a boss in answer to life changes and attacks, and lets it smile at random intervals in
 * between. The bus events lead to one-off animations, each with a mark that is set while it plays
 * and cleared by its end callback. These marks settle the priorities: an attack overrides a hit or
 * a transition, a hit gives way to both, and a smile needs all of them to be over. The events and
 * the smile timer live from activate to deactivate.
 */
#include "game/level/personages/BossPersonage.h"

#include "engine/time/Chance.h"
#include "engine/time/Timer.h"
#include "foundation/Log.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/level/personages/ActivePersonageConfigs.h"
#include "game/rules/bosses/BossActions.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/sound/Sounds.h"

#include <cmath>

namespace skyrowan {
namespace {

constexpr auto LOG_PREFIX = "BossPersonage:";
constexpr int FIRST_BALL_COLOR = 1;
constexpr int LAST_BALL_COLOR = 6;

// For example, 0.3083 becomes 0.31.
double toHundredths(double value) {
    return std::round(value * 100) / 100;
}

} // namespace

void BossPersonage::construct(const std::string& customViewName, bool isAdditionalName) {
    GamePersonageWithHealthBar::construct(customViewName, isAdditionalName);
}

Ref<BaseActivePersonageConfig> BossPersonage::makeConfig() const {
    return make<BossPersonageConfig>(_config);
}

// The cast relies on makeConfig, which builds the config as a BossPersonageConfig; another type
// returned there would break it.
BossPersonageConfig& BossPersonage::bossConfig() {
    return static_cast<BossPersonageConfig&>(config());
}

void BossPersonage::init(Callback<IBoneAnimation*> onComplete) {
    // The episode's number serves as the index and is set before the base init, so that everything
    // started there already sees it. The voice sound is chosen by the same index.
    setPersonageIndex(static_cast<int>(_episodeId));
    GamePersonageWithHealthBar::init(std::move(onComplete));
}

void BossPersonage::activate() {
    GamePersonageWithHealthBar::activate();
    EventDispatcher& bus = context().bus();
    _events.listen(bus, GameEvents::BOSS_LIFE_CHANGE, callback(this, &BossPersonage::onLifeChange));
    _events.listen(bus, BossActions::BOSS_ACTION_START, callback(this, &BossPersonage::onAttack));
    activateSmileTimer();
}

void BossPersonage::deactivate() {
    _events.cancel();
    deactivateSmileTimer();
    GamePersonageWithHealthBar::deactivate();
}

void BossPersonage::onViewInit() {
    GamePersonageWithHealthBar::onViewInit();
    if (isViewReady() && !bossConfig().animationStart.empty()) {
        _view->playAnimation(getValidAnimName(bossConfig().animationStart));
    }
}

void BossPersonage::setCurrHealthValue(double fraction) {
    _currHealthIndex = fraction;
    applyHealth(fraction);
}

// The hit is started before the new health is applied, while the former life state still holds. A
// colour of 0 or less means no hit. A total of 0 gives 0 instead of a division by zero; 37 of 120
// gives 0.31.
void BossPersonage::onLifeChange(const Value& life) {
    if (const int color = life["color"].toInt(); color > 0) {
        playHit(color);
    }
    const double total = life["total"].toNumber();
    setCurrHealthValue(toHundredths(total > 0 ? life["current"].toNumber() / total : 0));
}

// During an attack the skin and the sound still answer the hit, but the attack animation is left
// to finish. A colour outside 1 to 6 keeps the present skin.
void BossPersonage::playHit(int color) {
    if (!_view || _currentIdleAnimationName.empty() || _isDefeated || _isTransitionAnimationPlaying) {
        return;
    }
    if (const std::string& prefix = bossConfig().ballSkinPrefix;
        !prefix.empty() && color >= FIRST_BALL_COLOR && color <= LAST_BALL_COLOR) {
        _view->setSkin(prefix + std::to_string(color));
    }
    playLifeChangeSound();
    if (!_isAttackAnimationPlaying) {
        const bool wasHitting = _isHitAnimationPlaying;
        // A hit that lands during another one does not ask for a restart, so quick hits do not
        // keep throwing the animation back to its first frame.
        playOnce(getValidAnimName(bossConfig().animationHit), _isHitAnimationPlaying, !wasHitting);
    }
}

void BossPersonage::onAttack() {
    if (!_view || _currentIdleAnimationName.empty()) {
        return;
    }
    // The attack takes the place of these animations, so their marks are cleared here rather than
    // left to their end callbacks.
    _isTransitionAnimationPlaying = false;
    _isHitAnimationPlaying = false;
    const std::string attack = getValidAnimName(bossConfig().animationAttack);
    _isAttackAnimationPlaying = true;
    _view->setToSetupPose();
    _view->gotoAndStop(_view->currentAnimationName());
    _view->playOnce(attack, callback(this, [this] { _isAttackAnimationPlaying = false; }), true, false);
}

// The callback keeps a reference to the mark and writes to it later, so the mark has to be a
// member, not a local variable.
void BossPersonage::playOnce(const std::string& name, bool& mark, bool isRestartSame) {
    mark = true;
    _view->setToSetupPose();
    _view->playOnce(name, callback(this, [&mark] { mark = false; }), isRestartSame, true);
}

// A delay of 0 or an empty animation name turns smiles off. An existing timer is restarted with
// the interval it already has.
void BossPersonage::activateSmileTimer() {
    const double delay = bossConfig().smileDelay;
    if (delay == 0 || bossConfig().animationSmile.empty()) {
        return;
    }
    if (!_smileTimer) {
        _smileTimer = make<Timer>(0, 1);
        _smileTimer->addEventListener(Timer::TIMER, callback(this, &BossPersonage::onSmileTime));
        startSmileTimer();
        return;
    }
    _smileTimer->reset();
    _smileTimer->start();
}

void BossPersonage::startSmileTimer() {
    const double delay = bossConfig().smileDelay;
    // The delay is the shortest wait, and whole seconds are added at random: with a delay of 5 and
    // a random value of 0.5 it is 2 + 5 = 7 seconds.
    const double seconds = std::floor(ShowChance::random() * delay) + delay;
    _smileTimer->setInterval(static_cast<Milliseconds>(seconds * 1000));
    _smileTimer->start();
}

// The timer fires once per start, so it is reset and started again with a new interval. If another
// animation is running, this smile is skipped and the next one scheduled; after a defeat the timer
// is not started again.
void BossPersonage::onSmileTime() {
    _smileTimer->reset();
    if (_isDefeated) {
        return;
    }
    if (_view && !_currentIdleAnimationName.empty() && !_isHitAnimationPlaying && !_isTransitionAnimationPlaying &&
        !_isAttackAnimationPlaying && !_isSmilePlaying) {
        _isSmilePlaying = true;
        _view->setToSetupPose();
        _view->playOnce(getValidAnimName(bossConfig().animationSmile),
                        callback(this, [this] { _isSmilePlaying = false; }), true, false);
    }
    startSmileTimer();
}

// Dropping the timer makes the next activation create a new one with a new random interval.
void BossPersonage::deactivateSmileTimer() {
    if (const auto timer = std::exchange(_smileTimer, nullptr)) {
        timer->cancel();
    }
}

void BossPersonage::playActionSound() {
    context().get<Sounds>().playSound(ACTION_SOUND);
}

void BossPersonage::playLifeChangeSound() {
    context().get<Sounds>().playSound(LIFE_CHANGE_SOUND);
}

void BossPersonage::playPersonageVoiceSound() {
    context().get<Sounds>().playSound(VOICE_SOUND + std::to_string(_personageIndex));
}

void BossPersonage::log(const Value& message) const {
    Log::log(LOG_PREFIX, message);
}

} // namespace skyrowan
