/*
 * Shows one tooltip near the display object under the pointer, after a delay. Properties are
 * stored under the target's object id, and touches are listened for while the target is on the
 * stage. A hover starts the delay, after which showTooltip picks a view, places it and lets it
 * grow in; moving out, a dialog event, an orientation change or the loss of the current target
 * ends it through hideTooltips. _currentTarget is set when the delay starts, _currentView when the
 * tooltip shows.
 */
#include "game/ui/tooltips/TooltipManager.h"

#include "engine/core/Error.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/tooltips/TooltipView.h"

namespace skyrowan {

/// The settings of the tooltip layer.
struct TooltipManagerConfig : Record<TooltipManagerConfig> {
    static void describe(Members<TooltipManagerConfig>& members) {
        members.field("viewConfigName", &TooltipManagerConfig::viewConfigName);
        members.field("showDelay", &TooltipManagerConfig::showDelay);
        members.field("distanceX", &TooltipManagerConfig::distanceX);
        members.field("distanceY", &TooltipManagerConfig::distanceY);
        members.field("indent", &TooltipManagerConfig::indent);
        members.field("viewScale", &TooltipManagerConfig::viewScale);
        members.field("showDuration", &TooltipManagerConfig::showDuration);
        members.field("startScale", &TooltipManagerConfig::startScale);
        members.field("startAlpha", &TooltipManagerConfig::startAlpha);
        members.field("showTransition", &TooltipManagerConfig::showTransition);
    }

    std::string viewConfigName = "Tooltip";
    double showDelay = 1;
    /// From the target, in the tooltip's own size.
    double distanceX = 0.5;
    double distanceY = 0.45;
    /// The margin of the screen, in its shorter side.
    double indent = 0.05;
    double viewScale = 1;
    double showDuration = 0.15;
    double startScale = 0.1;
    double startAlpha = 0.1;
    std::string showTransition = "easeOutBack";
};

namespace {

double half(double length) {
    // The shift drops the fraction, so a length of 101 gives 50.
    return toInt32(length) >> 1;
}

Point centerOf(const Rectangle& bounds) {
    return {bounds.x + half(bounds.width), bounds.y + half(bounds.height)};
}

/// On which side of its target a tooltip of that size goes: -1, 0 or 1 on each axis.
Point directionFor(const Rectangle& target, const Rectangle& tooltip, const TooltipManagerConfig& config) {
    const double width = DisplayManager::stageWidth();
    const double height = DisplayManager::stageHeight();
    // On a stage of 1000 by 600 with an indent of 0.05 the margin is 30.
    const double margin = std::min(width, height) * config.indent;
    // Tells whether a tooltip centred at that point would cross the margin at either end.
    const auto overhangs = [margin](double center, double size, double room) {
        return center - half(size) < margin || center + half(size) > room - margin;
    };

    const Point center = centerOf(target);
    Point direction;
    // A tooltip that fits when centred keeps 0 here and goes above or below. On that stage, one
    // 200 wide over a target from 40 to 80 would start at 60 - 100 = -40, so it needs a side.
    if (overhangs(center.x, tooltip.width, width)) {
        // The distance from the target's edge to the tooltip's far edge: 200 * (0.5 + 0.5) = 200.
        // For that target 40 - 200 lies left of the margin, so the tooltip goes right.
        const double reach = tooltip.width * (0.5 + config.distanceX);
        if (target.left() - reach < margin) {
            direction.x = 1;
        } else if (target.right() + reach > width - margin) {
            direction.x = -1;
        }
        // A wide tooltip fits on neither side; it then takes the one with more room, since the right of a target in
        // the right half would put it off the screen.
        if (direction.x == 1 && center.x > half(width)) {
            direction.x = -1;
        }
    }
    // A vertical side is needed without a horizontal one, and also beside a target so near the top
    // or bottom that a centred tooltip would overhang. A centre at 500 of 600 sends it up.
    if (direction.x == 0 || overhangs(center.y, tooltip.height, height)) {
        direction.y = center.y > half(height) ? -1 : 1;
    }
    return direction;
}

} // namespace

void TooltipManager::construct() {
    // Otherwise a tooltip lying over its target could take the touches that keep it shown.
    setTouchable(false);
    initConfig();
    EventDispatcher& bus = context().bus();
    bus.addEventListener(DialogManager::DIALOG_SHOW, callback(this, &TooltipManager::hideTooltips));
    bus.addEventListener(DialogManager::DIALOG_DEACTIVATE, callback(this, &TooltipManager::hideTooltips));
    bus.addEventListener(GameEvents::ORIENTATION_CHANGED, callback(this, &TooltipManager::onOrientationChanged));
}

void TooltipManager::initConfig() {
    _config = make<TooltipManagerConfig>(Config::getDisplayConfig(CONFIG_NAME));
}

void TooltipManager::addTooltip(const TooltipProperties* properties, DisplayObject* target) {
    if (!properties || !target) {
        return;
    }
    // A target that never reached the stage has never left it either.
    std::erase_if(_tooltips, [](const auto& entry) { return !entry.second.target; });
    // A second call for the same target overwrites its entry.
    _tooltips[target->objectId()] = {target, make<TooltipProperties>(properties)};
    target->addEventListener(ADDED_TO_STAGE, callback(this, &TooltipManager::onTargetAdded));
    // A target already on the stage sends no ADDED_TO_STAGE for this stay, so it is watched at
    // once.
    if (target->stage()) {
        watch(*target);
    }
}

void TooltipManager::removeTooltip(DisplayObject* target) {
    if (target) {
        target->removeEventListener(ADDED_TO_STAGE, callback(this, &TooltipManager::onTargetAdded));
        forget(*target);
    }
}

TooltipProperties* TooltipManager::getTooltipPropertiesByTarget(const DisplayObject* target) const {
    const auto found = target ? _tooltips.find(target->objectId()) : _tooltips.end();
    return found == _tooltips.end() ? nullptr : found->second.properties.get();
}

void TooltipManager::onTargetAdded(Event& event) {
    watch(*as<DisplayObject>(event.currentTarget()));
}

void TooltipManager::onTargetRemoved(Event& event) {
    forget(*as<DisplayObject>(event.currentTarget()));
}

void TooltipManager::watch(DisplayObject& target) {
    target.addEventListener(TouchEvent::TOUCH, callback(this, &TooltipManager::onTargetTouch));
    target.addEventListener(REMOVED_FROM_STAGE, callback(this, &TooltipManager::onTargetRemoved));
}

void TooltipManager::forget(DisplayObject& target) {
    target.removeEventListener(TouchEvent::TOUCH, callback(this, &TooltipManager::onTargetTouch));
    target.removeEventListener(REMOVED_FROM_STAGE, callback(this, &TooltipManager::onTargetRemoved));
    // The entry lasts for one stay on the stage; a target that comes back needs addTooltip again
    // to show its tooltip.
    _tooltips.erase(target.objectId());
    if (_currentTarget == &target) {
        hideTooltips();
    }
}

void TooltipManager::onTargetTouch(TouchEvent& event) {
    if (DialogMobile::isTouchMoveOut(event)) {
        hideTooltips();
        return;
    }
    if (!DialogMobile::isTouchPhaseValid(event, TouchPhase::Hover)) {
        // This stops a waiting tooltip but leaves _currentTarget set, so more hovering over the
        // same target starts no new delay until it has been left.
        cancelShow();
        return;
    }
    auto* target = as<DisplayObject>(event.currentTarget());
    const auto* container = as<DisplayObjectContainer>(target);
    // When targets are nested, the event also reaches the outer one; ignoring a container of the
    // current target lets the inner tooltip win.
    if (target == _currentTarget || (_currentTarget && container && container->contains(_currentTarget))) {
        return;
    }
    _currentTarget = target;
    // One delay runs at a time: moving from one target to another drops the first delay before the
    // second starts.
    cancelShow();
    _delay = Clock::main().delayCall(callback(this, &TooltipManager::showTooltip), _config->showDelay).id();
}

void TooltipManager::cancelShow() {
    // The value -1 marks that no call is waiting.
    Clock::main().removeById(std::exchange(_delay, -1));
}

void TooltipManager::hideTooltips() {
    cancelShow();
    hideView();
    _currentTarget = nullptr;
}

void TooltipManager::hideView() {
    const Ref<TooltipView> view = std::exchange(_currentView, nullptr);
    if (!view) {
        return;
    }
    // An unfinished tween would go on changing the default view after it is hidden or reused.
    Clock::main().removeTweens(view);
    // The default view is kept for the next tooltip; one of another configuration is made for a
    // single showing.
    if (view == _defaultView) {
        view->setVisible(false);
    } else {
        view->removeFromParent(true);
    }
}

void TooltipManager::onOrientationChanged() {
    hideTooltips();
    // The kept view is dropped too, so the next tooltip that needs it builds it anew.
    if (const Ref<TooltipView> view = std::exchange(_defaultView, nullptr)) {
        view->removeFromParent(true);
    }
}

void TooltipManager::showTooltip() {
    hideView();
    const TooltipProperties* properties = getTooltipPropertiesByTarget(_currentTarget);
    // A null target has null properties, so the first test also guards the use of _currentTarget
    // in the last.
    if (!properties || properties->msg.empty() || _currentTarget->base() != base()) {
        return;
    }
    _currentView = viewFor(*properties);
    _currentView->setFlipX(properties->flipView);
    place(*_currentView, _currentTarget->getBounds(this));
    if (parent()) {
        // Moves the layer behind its siblings in child order, so that it is drawn over them.
        parent()->setChildIndex(this, parent()->numChildren());
    }
    _currentView->setText(properties->msg);
    appear(*_currentView);
}

Ref<TooltipView> TooltipManager::viewFor(const TooltipProperties& properties) {
    const Value defaultEntry = Config::getPopupsConfig(_config->viewConfigName);
    if (!properties.viewConfigName.empty() && properties.viewConfigName != _config->viewConfigName) {
        // A name without an entry of its own falls back to the default entry.
        return make<TooltipView>(Config::getPopupsConfig(properties.viewConfigName).valueOr(defaultEntry));
    }
    if (!_defaultView) {
        _defaultView = make<TooltipView>(defaultEntry);
    }
    return _defaultView;
}

void TooltipManager::place(TooltipView& view, const Rectangle& target) const {
    const double scale = _config->viewScale;
    view.alignPivot();
    view.setScale(scale);
    // Bounds in the view's own space leave its scale out; scaling them gives the final size, which
    // appear reaches when its tween ends.
    const Rectangle tooltip = Matrix::scaling(scale, scale).transformBounds(view.getBounds(&view));
    // The way from the pivot to the middle of the scaled bounds. Taking it off the target's centre
    // centres what is seen, wherever the pivot lies.
    const Point offset = centerOf(tooltip) - Point{view.pivotX(), view.pivotY()} * scale;
    const Point direction = directionFor(target, tooltip, *_config);
    const Point centered = centerOf(target) - offset;
    // Half the target's width counts when the tooltip stands purely beside it. For the target from
    // 40 to 80 and a width of 200, the centre goes to 60 + 20 + 100 = 180, so the left edge meets
    // the target at 80.
    const double besideTarget = direction.y == 0 ? half(target.width) : 0;
    // Vertically, a height of 100 with distanceY 0.45 puts the centre 45 past the target's edge,
    // so the two overlap by 5.
    view.moveTo(centered.x + (besideTarget + tooltip.width * _config->distanceX) * direction.x,
                centered.y + (half(target.height) + tooltip.height * _config->distanceY) * direction.y);
}

void TooltipManager::appear(TooltipView& view) {
    view.setVisible(true);
    view.setAlpha(_config->startAlpha);
    view.setScale(_config->startScale);
    // The view must end at viewScale, the size that place reckoned with.
    Clock::main().tween(&view, _config->showDuration, _config->showTransition).fadeTo(1).scaleTo(_config->viewScale);
    addChild(&view);
}

} // namespace skyrowan
