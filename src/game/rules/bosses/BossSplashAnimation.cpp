/*
 * Shows a timed picture of the boss with a sound, either on a direct event or as a step of the
 * event queue. init takes the container and settings from the current screen, and activate then
 * connects the handlers. Ratio updates only set a flag when a mark is crossed; the next queue step
 * consumes that flag and starts the splash. The view is removed by a timer on the main clock, and
 * the queue does not wait for it.
 */
#include "game/rules/bosses/BossSplashAnimation.h"

#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/session/QueueEvent.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/states/StateLayout.h"
#include "game/shell/states/StateView.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/PersonageUpdater.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

EventDispatcher& bus() {
    return context().bus();
}

/// Absent, or not a number: 0.
double secondsOf(const Value& value) {
    return value.isNumber() ? value.toNumber() : 0;
}

} // namespace

void BossSplashAnimation::init() {
    const StateView* screen = MobileRoot::hasInstance() ? MobileRoot::instance().getCurrentStateView() : nullptr;
    StateLayout* layout = screen ? screen->layout() : nullptr;
    if (!layout) {
        return;
    }
    _animContainer = layout->getChildBlock(CONTAINER_BLOCK);
    _animConfig = Config::getAnimationConfig(ANIM_CONFIG);
    for (const Value& mark : _animConfig["ratioBound"].items()) {
        _ratioBound.push_back(mark.toInt());
    }
}

// Settings without the key count as available; only an explicit false value turns the splash off.
bool BossSplashAnimation::isAvailable() const {
    return !_animConfig.has("isAvailable") || _animConfig["isAvailable"].toBool();
}

void BossSplashAnimation::activate() {
    _listeners.listen(bus(), GameEvents::BOSS_SPLASH_ANIM, callback(this, &BossSplashAnimation::startSplash));
    _listeners.listen(bus(), GameEvents::UPDATE_COMPLETE_RATIO, callback(this, &BossSplashAnimation::onRatioUpdate));
    // Removing the existing listeners must come before adding this one, or it would remove its
    // own. Afterwards this object alone answers the step, and deactivate does not bring the
    // earlier listeners back.
    bus().removeEventListeners(QueueEvent::BOSS_SPLASH_ANIM);
    _listeners.listen(bus(), QueueEvent::BOSS_SPLASH_ANIM, callback(this, &BossSplashAnimation::onStep));
}

void BossSplashAnimation::deactivate() {
    _listeners.cancel();
}

void BossSplashAnimation::onRatioUpdate(const Value& data) {
    if (data.isNull()) {
        return;
    }
    const double ratio = data["completeRatio"].toNumber();
    // A beaten boss drops a splash that is still pending, so the last blow does not trigger one.
    if (ratio == LEVEL_END_RATIO) {
        _isRatioUpdateAnim = false;
        return;
    }
    const int percent = static_cast<int>(std::floor(ratio * 100 + 0.5));
    // A mark counts once the rounded percent reaches it from below: after 40, a ratio of 0.496
    // rounds to 50 and passes a mark of 50. Crossing several marks in one update still sets a
    // single flag.
    const auto passed = [&](int mark) { return _lastBossRatio < mark && percent >= mark; };
    if (std::ranges::any_of(_ratioBound, passed)) {
        _isRatioUpdateAnim = true;
    }
    _lastBossRatio = percent;
}

void BossSplashAnimation::onStep() {
    // Reading and clearing the flag together gives one splash per crossing, however many steps
    // follow.
    if (!std::exchange(_isRatioUpdateAnim, false)) {
        bus().dispatch(QueueEvent::DEFAULT_COMLETE);
        return;
    }
    startSplash();
    bus().dispatch(QueueEvent::ACTION_COMPLETE);
}

std::string BossSplashAnimation::bossKey(const Value& personageEntry) {
    const int bossId = context().flags().currentLevel ? context().flags().currentLevel->bossID() : 0;
    const Value& prefixes = personageEntry["atlasPrefixes"];
    if (!prefixes.isList()) {
        return std::to_string(bossId);
    }
    const int size = static_cast<int>(prefixes.size());
    // Boss ids count from 1 and are clamped to the list: with three prefixes, id 5 takes the third
    // and id 0 the first. Without a list, the id itself is the key.
    return size == 0 ? "" : prefixes[std::max(std::min(bossId, size), 1) - 1].toString();
}

void BossSplashAnimation::startSplash() {
    const Value personage = Config::getAnimationConfig("BossPersonage");
    if (!_animContainer || _animConfig.isNull() || personage.isNull()) {
        return;
    }
    const std::string key = bossKey(personage);
    const Value boss = _animConfig[ANIM_PREF + key];
    if (!boss.has("viewName")) {
        return;
    }
    const std::string viewName =
        DialogView::getCorrectConfigName(boss["viewName"].toString(), DisplayManager::isLandscapeOrientation());
    const Value viewConfig = Config::getPopupsConfig(viewName);
    if (viewConfig.isNull()) {
        return;
    }
    const double delay = secondsOf(boss["delay"]);
    const double duration = secondsOf(boss["duration"]);
    // The sound starts at once, before any delay, and plays even when the duration is 0 and no
    // view follows.
    context().get<Sounds>().playSound(SOUND + key);
    if (duration <= 0) {
        return;
    }
    const Callback<> show = callback(this, [this, viewConfig, duration] { showView(viewConfig, duration); });
    if (delay > 0) {
        Clock::main().delayCall(show, delay);
    } else {
        show();
    }
}

void BossSplashAnimation::showView(const Value& viewConfig, double duration) {
    const auto view = make<DialogView>(viewConfig);
    PersonageUpdater::updateBoss(view->getElementByName(BOSS_NAME));
    view->activateTweens();
    _animContainer->addChild(view);
    // The duration runs from the moment the view appears, not from the start of the delay. The
    // callback's reference keeps the view alive until it is removed.
    Clock::main().delayCall(callback(view.get(), [view] { view->removeFromParent(true); }), duration);
}

} // namespace skyrowan
