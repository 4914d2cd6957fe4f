/*
 * Flies a picture from the boss to a target in two legs joined by a middle point, with the screen
 * darkened around the first. startActionFly finds the middle point through a temporary layout
 * block, then starts the first leg and the mask. When that leg ends, its callback runs the
 * handler, begins the mask's fade and launches the second leg, which finally removes picture and
 * block. Flights, fades and the caller's callback run on the field's animation clock, so their
 * configured times share one time base. The mask and the lifted elements stay in members from
 * showMask until removeMask puts the elements back.
 */
#include "game/rules/bosses/BossActionsDecoration.h"

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/time/Clock.h"
#include "foundation/easing/BezierTween.h"
#include "game/field/match/FieldMobile.h"
#include "game/rules/bosses/BossActionsConfig.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/layout/LayoutHelper.h"
#include "game/shell/states/StateLayout.h"
#include "game/shell/states/StateView.h"
#include "game/ui/dialogs/DialogManagerConfig.h"

namespace skyrowan {
namespace {

FieldMobile* field() {
    return context().level().field;
}

/// Where the boss's goal target lies in the field's foreground layer.
Point bossCorner() {
    // The locator may be unset or may find nothing; in both cases the flight starts at the layer's
    // origin.
    const auto& locate = field()->getTargetPosition;
    const auto boss = locate ? locate("", FieldMobile::NO_TASK_FLAG, {}) : std::nullopt;
    return boss ? field()->layerForeground->globalToLocal(boss->topLeft()) : Point{};
}

/// A block of the screen's layout; the field's is the one that holds it.
LayoutBlock* screenBlock(const char* name) {
    const StateView* screen = MobileRoot::hasInstance() ? MobileRoot::instance().getCurrentStateView() : nullptr;
    LayoutBlock* block = screen && screen->layout() ? screen->layout()->getChildBlock(name) : nullptr;
    // Comparing as string_view matches the text rather than the pointer. Only the field has this
    // fallback, so a missing boss block stays null and liftAboveMask skips it.
    if (!block && std::string_view(name) == BossActionsDecoration::FIELD_BLOCK) {
        block = as<LayoutBlock>(field()->parent());
    }
    return block;
}

/// A straight flight without a curve.
Ref<Tween> leg(DisplayObject* view, double seconds, const std::string& transition, const Value& curve) {
    if (curve.isNull()) {
        return make<Tween>(view, seconds, Transition(transition));
    }
    return make<BezierTween>(view, seconds, Transition(transition), curve);
}

} // namespace

void BossActionsDecoration::construct(BossActionsConfig* config) {
    _config = config;
}

void BossActionsDecoration::startActionFly(DisplayObject* view, DisplayObject* target, Callback<> onComplete) {
    const Ref<DisplayObject> picture = view;
    // The target's x and y are used unconverted in the foreground layer, so they must already be
    // in its coordinates. A null target means 0, 0.
    const Point end = target ? Point{target->x(), target->y()} : Point{};
    const double endScale = picture->scaleX();
    const BossActionsConfig& config = *_config;
    const auto block =
        LayoutHelper::createScreenRelativeBlock(LayoutHelper::getBlockDescription(config.middlePointLayout));
    // Counted from now rather than chained to the tweens: times of 0.5, 0.2 and 0.6 seconds give a
    // call after 1.3 seconds.
    field()->animationClock().delayCall(std::move(onComplete),
                                        config.firstFlyDuration + config.secondFlyDelay + config.secondFlyDuration);
    const Point start = bossCorner();
    if (Stage* stage = field()->stage()) {
        stage->addChild(block);
    }
    // The block positions and scales the picture for the middle point. Its bounds are read in the
    // foreground layer's coordinates before it moves into that layer, where both legs are flown.
    block->setElement(picture);
    const Rectangle middle = picture->getBounds(field()->layerForeground);
    const double middleScale = picture->scaleX() / DisplayManager::textScale();
    field()->layerForeground->addChild(picture);
    picture->moveTo(middle.x, middle.y);
    picture->setScaleX(0.01);
    picture->setScaleY(0.01);

    picture->moveTo(start.x, start.y);
    const auto first = leg(picture, config.firstFlyDuration, config.firstFlyTransition, config.firstFlyCurve);
    first->moveTo(middle.x, middle.y).scaleTo(middleScale);
    first->setOnComplete(callback(this, [this, picture, block, end, endScale] {
        _actionAnimationCompleteHandler();
        hideMask();
        flySecondLeg(picture, block, end, endScale);
    }));
    field()->animationClock().add(first);
    showMask();
}

void BossActionsDecoration::flySecondLeg(Ref<DisplayObject> view, Ref<LayoutBlock> block, Point end, double endScale) {
    const BossActionsConfig& config = *_config;
    const auto second = leg(view, config.secondFlyDuration, config.secondFlyTransition, config.secondFlyCurve);
    second->moveTo(end.x, end.y).scaleTo(endScale);
    second->setDelay(config.secondFlyDelay);
    second->setOnComplete(callback([view, block] {
        view->removeFromParent(true);
        block->removeFromParent(true);
    }));
    field()->animationClock().add(second);
}

void BossActionsDecoration::showMask() {
    Stage* stage = field()->stage();
    if (!_config->maskParams || !stage) {
        return;
    }
    // A mask that is still up is reused, so the fade-in is started only for a new one.
    if (!_mask) {
        _mask = make<Quad>(DisplayManager::stageWidth(), DisplayManager::stageHeight());
        _mask->setColor(_config->maskParams->color);
        _mask->setBlendMode(BlendMode::Normal);
        _mask->setAlpha(0);
        field()->animationClock().tween(_mask, _config->firstFlyDuration).fadeTo(_config->maskParams->alpha);
    }
    // Stage order decides what stays bright: the mask goes on first, then the boss, then the field
    // on top.
    stage->addChild(_mask);
    liftAboveMask(BOSS_BLOCK);
    liftAboveMask(FIELD_BLOCK);
}

void BossActionsDecoration::liftAboveMask(const char* blockName) {
    LayoutBlock* block = screenBlock(blockName);
    DisplayObject* element = block ? block->element() : nullptr;
    if (!element || !element->stage()) {
        return;
    }
    // Moving to the stage drops the scaling of the former parents, so it is worked out beforehand:
    // an element 200 wide that covers 100 on the stage gets scale 0.5. An empty side keeps scale 1
    // and avoids a division by zero.
    const Rectangle bounds = element->getBounds(element->stage());
    const Rectangle local = element->getBounds(element);
    const double scaleX = local.width > 0 ? bounds.width / local.width : 1;
    const double scaleY = local.height > 0 ? bounds.height / local.height : 1;
    Stage* stage = element->stage();
    stage->addChild(element);
    element->setScaleX(scaleX);
    element->setScaleY(scaleY);
    const Rectangle placed = element->getBounds(stage);
    // Corrects what the new parent and scale shifted: a wanted x of 40 and a placed x of 25 move
    // the element by 15.
    element->moveTo(element->x() + bounds.x - placed.x, element->y() + bounds.y - placed.y);
    _lifted.push_back({block, element});
}

void BossActionsDecoration::hideMask() {
    if (!_mask) {
        return;
    }
    // The delay and duration are those of the second leg, so the mask disappears as the picture
    // lands.
    Tween& fade = field()->animationClock().tween(_mask, _config->secondFlyDuration);
    fade.fadeTo(0).setDelay(_config->secondFlyDelay).setOnComplete(callback(this, &BossActionsDecoration::removeMask));
}

void BossActionsDecoration::removeMask() {
    // Both members are emptied before use, so a second call, from the fade's end or from destroy,
    // finds nothing to do.
    for (const Lifted& lifted : std::exchange(_lifted, {})) {
        lifted.block->setElement(lifted.element);
    }
    if (const auto mask = std::exchange(_mask, nullptr)) {
        mask->removeFromParent(true);
    }
}

void BossActionsDecoration::destroy() {
    removeMask();
    _config = nullptr;
    _actionAnimationCompleteHandler = nullptr;
}

} // namespace skyrowan
