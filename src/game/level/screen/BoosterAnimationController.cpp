/*
 * Plays the show that goes with a manually used booster. The bus event leads to `onBoosterUsed`,
 * which packs what the later steps need into a `Use` and sets two independent chains on the main
 * clock: one brings in the personage and then starts a flight to the target, the other opens a
 * view at the target. The views hang in the container that `init` looks up, so `init` has to come
 * before the first use for them to be seen. Delays and lifetimes come from the booster's config,
 * and each counts from the moment its own step begins.
 */
#include "game/level/screen/BoosterAnimationController.h"

#include "engine/core/Numbers.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/field/effects/actions/FlyingObjectConfig.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/match/FlyAnimationHelper.h"
#include "game/level/personages/GamePersonageMobile.h"
#include "game/level/screen/GameStateView.h"
#include "game/rules/boosters/BoosterConfig.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/BoosterEvent.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/states/StateLayout.h"
#include "game/ui/views/DialogView.h"

#include <cmath>

namespace skyrowan {
namespace {

constexpr auto BLOCK_NAME = "externalPersonage";
constexpr auto FLYING_ELEMENT = "gameElements";

/// Times that the entry leaves out are none.
double seconds(double value) {
    return std::isnan(value) ? 0 : value;
}

// Gives null for an empty name or a missing entry, so a flight without a configured curve gets a
// null config.
Ref<FlyingObjectConfig> flightOf(const std::string& name) {
    const Value entry = name.empty() ? Value() : Config::getAnimationConfig(name);
    return entry.isNull() || entry.isAbsent() ? nullptr : make<FlyingObjectConfig>(entry);
}

} // namespace

void BoosterAnimationController::init() {
    StateView* screen = MobileRoot::hasInstance() ? MobileRoot::instance().getCurrentStateView() : nullptr;
    _container = screen && screen->layout() ? screen->layout()->getChildBlock(BLOCK_NAME) : nullptr;
}

void BoosterAnimationController::activate() {
    // Cancelling first keeps a second `activate` from leaving two subscriptions, which would play
    // the show twice.
    _listener.cancel();
    _listener.listen(context().bus(), BoosterEvent::BOOSTER_USED_MANUAL,
                     callback(this, &BoosterAnimationController::onBoosterUsed));
}

void BoosterAnimationController::deactivate() {
    _listener.cancel();
}

void BoosterAnimationController::dispose() {
    _listener.cancel();
    // The member is emptied before the block is removed, so a second `dispose` finds nothing to
    // do, and a delayed step that still runs sees that there is no container.
    if (const auto container = std::exchange(_container, nullptr)) {
        container->removeFromParent(true);
    }
}

void BoosterAnimationController::onBoosterUsed(BoosterMobile* booster) {
    BoosterAnimConfig* config = booster ? booster->animConfig() : nullptr;
    if (!config) {
        return;
    }
    // The steps run later, so the cell, the skin and the position are fixed now, and the `Ref` in
    // `Use` keeps the config alive until then.
    Use use{config, booster->getClickedCellPosition(), {}, boosterPosition(*booster, *config)};
    const int colour = booster->clickedColorID();
    // Colours count from 1. With three skins in the list, colour 3 takes the last one, while 0 or
    // 4 leaves the skin empty and the view keeps the one it was built with.
    if (colour > 0 && colour <= static_cast<int>(config->skinColor.size())) {
        use.skin = config->skinColor[colour - 1];
    }
    Clock& clock = Clock::main();
    clock.delayCall(callback(this, [this, use] { startPersonageAnim(use); }), seconds(config->personageAnimDelay));
    clock.delayCall(callback(this, [this, use] { startBoosterAnim(use); }), seconds(config->boostAnimDelay));
    context().get<Sounds>().playSound("sound_show_secondaryPersonage");
}

// Each axis is treated alone: a known alignment word replaces the coordinate with a stage edge or
// middle, and any other word keeps the booster's own. Without an apply point there is no position
// at all, whatever the alignment says.
std::optional<Point> BoosterAnimationController::boosterPosition(const BoosterMobile& booster,
                                                                 const BoosterAnimConfig& config) const {
    std::optional<Point> point = booster.getApplyPoint();
    if (!point) {
        return point;
    }
    const int shorter = DisplayManager::stageWidth();
    const int longer = DisplayManager::stageHeight();
    if (config.boostAnimAlignH == "left") {
        point->x = 0;
    } else if (config.boostAnimAlignH == "center") {
        point->x = shorter / 2;
    } else if (config.boostAnimAlignH == "right") {
        point->x = shorter;
    }
    if (config.boostAnimAlignV == "top") {
        point->y = 0;
    } else if (config.boostAnimAlignV == "center") {
        point->y = longer / 2;
    } else if (config.boostAnimAlignV == "bottom") {
        point->y = longer;
    }
    return point;
}

/// On the right, or without a cell, the personage comes from the other side.
std::string BoosterAnimationController::personageViewName(const Use& use) const {
    const BoosterAnimConfig& config = *use.config;
    const bool isBoss = GameTasksMobile::isGameTask(GameTasksMobile::TASK_FLAG_BOSS_TASK);
    const int columns = FieldMobile::config() ? FieldMobile::config()->fieldSize : 0;
    // The halving is a whole-number division. With nine columns the limit is 4, so a cell at x 4
    // still counts as left and one at x 5 as right.
    const bool onTheRight = !use.cell || use.cell->x > columns / 2;
    std::string name;
    if (onTheRight) {
        name = isBoss
                   ? (config.personageBossViewNameLeft.empty() ? config.personageBossViewName
                                                               : config.personageBossViewNameLeft)
                   : (config.personageViewNameLeft.empty() ? config.personageViewName : config.personageViewNameLeft);
    } else {
        name = isBoss ? config.personageBossViewName : config.personageViewName;
    }
    // A boss level whose config names no boss view falls back to the usual personage, on either
    // side.
    return name.empty() ? config.personageViewName : name;
}

void BoosterAnimationController::startPersonageAnim(const Use& use) {
    const BoosterAnimConfig& config = *use.config;
    if (config.personageViewName.empty()) {
        return;
    }
    const double lifetime = seconds(config.personageAnimDuration);
    // The lifetime starts running here, before the view is on the screen, so it also covers the
    // flight's delay below.
    const Ref<DialogView> view = getView(personageViewName(use), lifetime);
    if (view && !use.skin.empty() && !config.personageAnimName.empty()) {
        if (const auto animation = view->getAnimationByName(config.personageAnimName)) {
            animation->setSkin(use.skin);
        }
    }
    replacePersonage(lifetime);
    // The sound leads the end by one second: a lifetime of 3 plays it after 2, and one of 0.5
    // plays it without delay.
    Clock::main().delayCall(callback([] { context().get<Sounds>().playSound("sound_hide_secondaryPersonage"); }),
                            std::max(0.0, lifetime - 1));
    if (!view || !_container) {
        return;
    }
    // The view has to be in the container before the bone is measured below, since a global
    // position depends on the whole chain of parents.
    _container->addChild(view);
    std::optional<Point> start;
    if (!config.singlePersonageAnim) {
        const auto animation = view->getAnimationByName(config.personageAnimName);
        const auto bone = animation ? animation->getBonePosition(config.personageAnimBoneName) : std::nullopt;
        auto* parent = animation ? as<DisplayObject>(animation)->parent() : nullptr;
        // The bone's position is taken now, not when the flight begins after its delay. If the
        // animation, its bone or its parent is missing, the flight starts from the origin.
        start = bone && parent ? parent->localToGlobal(*bone) : Point{};
    }
    // The lambda holds a `Ref` to the view, so the view still exists when the delay ends, even if
    // its lifetime ran out first.
    const auto fly = [this, use, view, start] {
        use.config->singlePersonageAnim ? startSingleAnimation(use, view) : startBoosterFlyAnimation(use, start);
    };
    Clock::main().delayCall(callback(this, fly), seconds(config.boostFlyAnimDelay));
}

/// The personage that the view stands in for shows again when the view's time is up.
void BoosterAnimationController::replacePersonage(double lifetime) const {
    StateView* screen = MobileRoot::hasInstance() ? MobileRoot::instance().getCurrentStateView() : nullptr;
    auto* level = as<GameStateView>(screen);
    GamePersonageMobile* personage = level ? level->getReplacedBoosterPersonage() : nullptr;
    if (!personage) {
        return;
    }
    personage->setVisible(false);
    // The `Ref` keeps the personage alive until the delayed call shows it again.
    const Ref<GamePersonageMobile> shown = personage;
    Clock::main().delayCall(callback([shown] { shown->setVisible(true); }), lifetime);
}

// Here a sprite inside the personage's own view makes the trip: it flies to the target, waits, and
// returns to where it stood. No second view is built, in contrast to `startBoosterFlyAnimation`.
void BoosterAnimationController::startSingleAnimation(const Use& use, DialogView* personage) {
    const BoosterAnimConfig& config = *use.config;
    const Ref<Sprite> flying = personage->getSpriteByName(config.personageAnimName);
    if (!flying || !flying->parent() || !use.position || !_container) {
        return;
    }
    const Point home{flying->x(), flying->y()};
    // The position is in the container's space, but a sprite moves in its parent's, so the point
    // goes through global coordinates from one to the other.
    const Point target = flying->parent()->globalToLocal(_container->localToGlobal(*use.position));
    const Ref<FlyingObjectConfig> curve = flightOf(config.boostFlyConfigName);
    DisplayObject* space = flying->parent();
    // The way back starts from the first flight's callback, along the same curve. The config is
    // captured as a `Ref` of its own, because the local reference is gone by the time this runs.
    const auto back = [flying, home, curve, space, config = use.config] {
        Clock::main().delayCall(callback([flying, home, curve, space, config] {
                                    FlyAnimationHelper::startFly(flying, home, curve, {},
                                                                 seconds(config->boostBackFlyAnimDuration), false,
                                                                 nullptr, space);
                                }),
                                seconds(config->boostBackFlyAnimDelay));
    };
    FlyAnimationHelper::startFly(flying, target, curve, callback(back), seconds(config.boostFlyAnimDuration), false,
                                 nullptr, space);
}

void BoosterAnimationController::startBoosterFlyAnimation(const Use& use, std::optional<Point> start) {
    const BoosterAnimConfig& config = *use.config;
    if (!start || !use.position || config.boostFlyViewName.empty()) {
        return;
    }
    // No lifetime is given, as the flight decides when this view goes: its callback below removes
    // it on arrival.
    const Ref<DialogView> view = getView(config.boostFlyViewName, std::nullopt);
    if (!view || !_container) {
        return;
    }
    _container->addChild(view);
    const Ref<DisplayObject> flying = view->getDisplayByName(FLYING_ELEMENT);
    if (!flying) {
        return;
    }
    flying->moveTo(start->x, start->y);
    FlyAnimationHelper::startFly(flying, use.position, flightOf(config.boostFlyConfigName),
                                 callback([view] { view->removeFromParent(true); }),
                                 seconds(config.boostFlyAnimDuration));
}

void BoosterAnimationController::startBoosterAnim(const Use& use) {
    const BoosterAnimConfig& config = *use.config;
    if (config.boostViewName.empty()) {
        return;
    }
    const Ref<DialogView> view = getBoosterView(config.boostViewName, seconds(config.boostAnimDuration));
    if (!view) {
        return;
    }
    if (use.position) {
        // Without a position the view stays where its own config puts it.
        view->moveTo(use.position->x, use.position->y);
    }
    if (_container) {
        // Index 0 places the view beneath the container's other children, so a personage that is
        // already there is drawn over it.
        _container->addChildAt(view, 0);
    }
}

/// A view with a lifetime goes when that is over, whether it was shown or not.
Ref<DialogView> BoosterAnimationController::getView(const std::string& name, std::optional<double> lifetime) const {
    const Value entry = DialogView::configOf(name);
    if (entry.isNull() || entry.isAbsent()) {
        return nullptr;
    }
    const auto view = make<DialogView>(entry, DialogView::getConfigNameBase(name));
    view->activateTweens();
    if (lifetime) {
        // The callback's `Ref` keeps the view until its time is up, even when no caller added it
        // to a parent.
        Clock::main().delayCall(callback([view] { view->removeFromParent(true); }), *lifetime);
    }
    return view;
}

} // namespace skyrowan
