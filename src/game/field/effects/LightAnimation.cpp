/*
 * Drives loops of lights from one timer whose running count is the clock for everything: it picks
 * the pattern's step and tells when a phase is over. show() starts the first phase, onTick() asks
 * the current pattern about each light, and beginPhase() moves on, wrapping round after the last
 * phase. Loops should be added before show(), since hide() releases them unless told otherwise.
 */
#include "game/field/effects/LightAnimation.h"

#include "engine/display/DisplayObject.h"
#include "engine/time/Activity.h"
#include "engine/time/Timer.h"
#include "foundation/config/Config.h"
#include "game/field/effects/ILightAnimatable.h"
#include "game/session/Context.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr std::string_view DEFAULT_CONFIG = "FieldFrame";
constexpr double DEFAULT_SNAKE_LENGTH = 0.5;
constexpr double DEFAULT_SNAKE_STEP = 0.1;

} // namespace

LightAnimation& LightAnimation::ofLevel() {
    if (!context().level().lights) {
        renew();
    }
    return *context().level().lights;
}

void LightAnimation::renew() {
    context().level().lights = make<LightAnimation>();
}

void LightAnimation::show(std::string_view configName) {
    if (std::exchange(_isShown, true)) {
        return;
    }
    _phases = Config::getAnimationConfig(configName.empty() ? DEFAULT_CONFIG : configName)["phases"];
    _timer = make<Timer>(0);
    // The timer starts only if the first phase is complete; otherwise the lights stay as they are.
    if (beginPhase(0)) {
        _timer->addEventListener(Timer::TIMER, callback(this, &LightAnimation::onTick));
        _timer->start();
    }
}

void LightAnimation::hide(bool dispose) {
    _isShown = false;
    if (const auto timer = std::exchange(_timer, nullptr)) {
        timer->cancel();
    }
    for (const Loop& loop : _loops) {
        for (const auto& light : loop) {
            light->setTurn(false);
            if (auto* view = dispose ? as<DisplayObject>(light) : nullptr) {
                view->removeFromParent(true);
            }
        }
    }
    if (dispose) {
        _loops.clear();
        // The level may hold the last reference, so letting go can end this object. It is the last
        // step here, and onTick() returns straight after hide().
        if (Ref<LightAnimation>& held = context().level().lights; held.get() == this) {
            held = nullptr;
        }
    }
}

bool LightAnimation::beginPhase(std::size_t index) {
    using NamedPattern = std::pair<std::string_view, Pattern>;
    static constexpr NamedPattern PATTERNS[] = {{"all", &LightAnimation::all},
                                                {"chess", &LightAnimation::chess},
                                                {"snake", &LightAnimation::snake},
                                                {"doubleSnake", &LightAnimation::doubleSnake}};
    const Value phase = _phases[index];
    // A speed of 0 is turned away here, before it becomes a divisor below.
    if (!phase["speed"] || !phase.has("duration") || !phase.has("type")) {
        return false;
    }
    const double speed = phase["speed"].toNumber();
    const auto* named = std::ranges::find(PATTERNS, phase["type"].toString(), &NamedPattern::first);
    _phaseIndex = index;
    _pattern = named == std::end(PATTERNS) ? nullptr : named->second;
    // The count runs on across phases, so the end is set relative to it. A speed of 4 with a
    // duration of 3 lasts 12 ticks of 250 ms; begun at tick 12, it ends at 24.
    _budget = _timer->currentCount() + toInt32(speed * phase["duration"].toNumber());
    _snakeLength = phase["snakeLength"].valueOr(DEFAULT_SNAKE_LENGTH).toNumber();
    _snakeStep = phase["snakeStep"].valueOr(DEFAULT_SNAKE_STEP).toNumber();
    _timer->setInterval(toInt32(1000 / speed));
    return true;
}

void LightAnimation::onTick() {
    const int tick = _timer->currentCount();
    if (!Activity::isActive()) {
        return;
    }
    // A switch that fell into the background is made up for.
    if (tick >= _budget) {
        if (!beginPhase((_phaseIndex + 1) % _phases.size())) {
            _timer->stop();
        }
        return;
    }
    // A phase of unknown type has no pattern, and its first active tick before the budget ends the
    // whole show and releases the lights.
    if (!_pattern) {
        hide();
        return;
    }
    for (const Loop& loop : _loops) {
        const int count = static_cast<int>(loop.size());
        for (int light = 0; light < count; ++light) {
            loop[light]->setTurn((this->*_pattern)(light, count, tick));
        }
    }
}

bool LightAnimation::all(int /*light*/, int /*count*/, int tick) const {
    return tick % 2 == 1;
}

bool LightAnimation::chess(int light, int /*count*/, int tick) const {
    return (tick + light) % 2 == 0;
}

bool LightAnimation::snake(int light, int count, int tick) const {
    // The share given by the snake length is dark: of 10 lights at 0.5, places 0 to 4 are off and
    // 5 to 9 on.
    return placeInSnake(light, count, tick) >= toInt32(count * _snakeLength);
}

bool LightAnimation::doubleSnake(int light, int count, int tick) const {
    const int place = placeInSnake(light, count, tick);
    // Two lit runs, one at the end of each half. For 20 lights at 0.5, places 6 to 9 and 15 to 19
    // are on.
    const bool isInFirstRun = place > 0.5 * count * (1 - _snakeLength) && place < 0.5 * count;
    return isInFirstRun || place >= toInt32(count * (1 - _snakeLength * 0.5));
}

int LightAnimation::placeInSnake(int light, int count, int tick) const {
    // The added 1 keeps short loops moving when the step rounds down to 0. For 20 lights and a
    // step of 0.1 the start moves 3 places a tick, so at tick 8 it is 24 % 20 = 4, and light 2 has
    // place 2 - 4 + 20 = 18.
    const int start = tick * toInt32(count * _snakeStep + 1) % count;
    return (light - start + count) % count;
}

} // namespace skyrowan
