/*
 * Plays the tweens and glows whose records name the button's current state. A change of state goes
 * through clearState, which undoes what is running, and updateState, which starts the entries that
 * match. Scales in the records are factors of _baseScale, so one animation suits buttons of
 * different sizes. The running entries are kept in a list of their own, so they can be undone even
 * after the configured ones were replaced.
 */
#include "game/ui/widgets/AnimatedButton.h"

#include "engine/core/Property.h"
#include "engine/display/filters/GlowFilter.h"
#include "engine/time/Clock.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/views/records/UIElementStateProperties.h"

#include <algorithm>

namespace skyrowan {

void AnimatedButton::dispose() {
    clearState();
    FatButton::dispose();
    _animationsProperties.clear();
}

void AnimatedButton::setState(std::string newState) {
    if (newState != state()) {
        FatButton::setState(std::move(newState));
        updateState();
    }
}

void AnimatedButton::setAnimationsProperties(StateAnimations animations) {
    _animationsProperties = std::move(animations);
    updateScale();
}

void AnimatedButton::updateScale() {
    if (_animationsProperties.empty()) {
        return;
    }
    // Clearing first puts a half-played morph of the scale back to its start, so the base is not
    // read in mid-tween: with base 2 and a tween from 1 to 1.1, the button may stand at 2.1 and
    // goes back to 2.
    clearState();
    _baseScale = {scaleX(), scaleY()};
    updateState();
}

void AnimatedButton::updateState() {
    clearState();
    for (const auto& entry : _animationsProperties) {
        if (entry && std::ranges::count(entry->states, state()) > 0) {
            _currentAnimationsProperties.push_back(entry);
            createTween(*entry);
        }
    }
}

void AnimatedButton::clearState() {
    Clock::main().removeTweens(this);
    if (const auto glow = filter()) {
        Clock::main().removeTweens(glow);
        glow->dispose();
        setFilter(nullptr);
    }
    for (const auto& entry : std::exchange(_currentAnimationsProperties, {})) {
        if (entry->isMorphing) {
            applyStart(*this, *entry);
        }
    }
}

void AnimatedButton::createTween(const UIElementStateProperties& entry) {
    if (entry.startProperties.isNull()) {
        return;
    }
    if (entry.isMorphing) {
        return tween(*this, entry);
    }
    if (!DisplayManager::isHW()) {
        return;
    }
    const auto look = make<UIGlowProperties>(entry.startProperties);
    const auto glow = make<GlowFilter>(look->color, look->alpha, look->blurY, look->resolution);
    setFilter(glow);
    // Without end values there is nothing to animate, so the glow is cached as it stands; a
    // tweened glow keeps changing and is left uncached.
    if (entry.endProperties.isNull()) {
        glow->cache();
    } else {
        tween(*glow, entry);
    }
}

void AnimatedButton::tween(Object& target, const UIElementStateProperties& entry) {
    if (entry.endProperties.isNull()) {
        return;
    }
    applyStart(target, entry);
    Tween& motion = Clock::main().tween(&target, entry.startDuration + entry.endDuration);
    for (const auto& [name, end] : entry.endProperties.members()) {
        if (target.findProperty(name) && entry.startProperties.has(name) && entry.startProperties[name] != end) {
            motion.animate(name, scaled(name, end));
        }
    }
    // A single run stays at its end values; with another repeat count the motion also plays
    // backwards.
    motion.setReverse(entry.repeatCount != 1)
        .setDelay(entry.startDelay)
        .setRepeatDelay(entry.endDelay)
        .setRepeatCount(static_cast<int>(entry.repeatCount));
}

void AnimatedButton::applyStart(Object& target, const UIElementStateProperties& entry) const {
    for (const auto& [name, start] : entry.startProperties.members()) {
        if (const Property* property = target.findProperty(name)) {
            property->set(target, scaled(name, start));
        }
    }
}

// Just scaleX and scaleY are relative: with a base of 0.5, an end of 1.2 gives 0.6, while an alpha
// of 0.8 stays 0.8.
double AnimatedButton::scaled(std::string_view property, const Value& value) const {
    if (property == "scaleX") {
        return value.toNumber() * _baseScale.x;
    }
    return value.toNumber() * (property == "scaleY" ? _baseScale.y : 1);
}

} // namespace skyrowan
