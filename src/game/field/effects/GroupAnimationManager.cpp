/*
 * Moves balls into the cell of a special chip and runs the pulses of a hint, with timings and
 * scales from one animation entry. Sliding works on the field's animation clock, so construct()
 * must have set the field, while the easing after a hint runs on the main clock. A hint leaves its
 * packages and chips in two lists, which stopShuffleAnimation() empties to undo the effect.
 */
#include "game/field/effects/GroupAnimationManager.h"

#include "foundation/config/Config.h"
#include "game/animation/actions/TweenPackage.h"
#include "game/field/effects/GameChipTopDecoration.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {

namespace {

constexpr double BACK_TO_REST_SECONDS = 0.1;

Value config() {
    return Config::getAnimationConfig("GroupAnimationManager");
}

double gatherSetting(std::string_view key, double fallback) {
    // NaN alone takes the fallback, so a configured 0 stays 0.
    const double value = config()["createSpecialBall"][key].toNumber();
    return std::isnan(value) ? fallback : value;
}

DisplayObject* arrowsOf(const BallMobile* chip) {
    return chip->direction() ? chip->direction()->topView() : nullptr;
}

void easeToRest(DisplayObject* view, double scale) {
    Clock::main().tween(view, BACK_TO_REST_SECONDS).scaleTo(scale).animate("rotation", 0);
}

} // namespace

void GroupAnimationManager::construct(FieldMobile* field) {
    _field = field;
}

void GroupAnimationManager::destroy() {
    // Cleared before the stop, which then ends the pulses but finds no chips to start easing
    // tweens on.
    _pulsingChips.clear();
    stopShuffleAnimation();
    _field.reset();
}

double GroupAnimationManager::slideSeconds() {
    return gatherSetting("ballPosDuration", 0.2);
}

void GroupAnimationManager::slide(BallMobile* ball, GridPoint target) {
    ball->setPlayBlowAnimation(false);
    Clock& clock = _field->animationClock();
    if (const auto view = ball->sprite()) {
        clock.removeTweens(view);
        view->setAlpha(1);
        ball->reset();
        // The view shrinks while the ball itself moves, so the two tweens have different targets.
        // With the fallbacks and an origin scale of 1.2, the view reaches 0.7 * 1.2 = 0.84 after
        // 0.1 seconds, half way through the slide of 0.2.
        clock.tween(view, gatherSetting("ballScaleDuration", 0.1))
            .scaleTo(gatherSetting("ballScale", 0.7) * ball->originScale());
    }
    const Point corner = FieldConfig::ofGame()->cornerOf(target);
    clock.tween(ball, slideSeconds()).moveTo(corner.x, corner.y);
}

void GroupAnimationManager::playShuffleAnimation(const std::vector<Ref<BallMobile>>& chips) {
    const std::string packageName = config()["combinationConfigName"].toString();
    if (packageName.empty()) {
        return;
    }
    for (BallMobile* chip : chips) {
        if (!chip || !chip->sprite()) {
            continue;
        }
        const std::string name = chip->type() == ChipTypes::BOMB ? packageName + "Bomb" : packageName;
        chip->reset();
        pulse(chip->sprite(), name);
        pulse(arrowsOf(chip), name);
        // A chip hinted again before the stop stays listed once, and so gets one easing tween.
        if (std::count(_pulsingChips.begin(), _pulsingChips.end(), chip) == 0) {
            _pulsingChips.emplace_back(chip);
        }
    }
}

void GroupAnimationManager::pulse(DisplayObject* view, const std::string& packageName) {
    if (const auto package = view ? TweenPackage::tween(view, packageName) : nullptr) {
        // A hint's pulse calls nobody at its end, and the next comes from the idle turn's own wait.
        package->setChainsLook();
        _pulses.push_back(package);
    }
}

void GroupAnimationManager::stopShuffleAnimation() {
    // The list is emptied before the first package stops, so the loop runs over a copy that
    // nothing else can change.
    for (TweenPackage* package : std::exchange(_pulses, {})) {
        package->stop(false, true);
    }
    for (const BallMobile* chip : std::exchange(_pulsingChips, {})) {
        easeToRest(chip->sprite(), chip->originScale());
        if (DisplayObject* arrows = arrowsOf(chip)) {
            easeToRest(arrows, chip->direction()->originalScaleTopView());
        }
    }
}

} // namespace skyrowan
