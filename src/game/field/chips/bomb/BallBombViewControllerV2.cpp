/*
 * Moves the bomb into the field for its action state, then plays its blast under a darkening mask.
 * showBlast has to come before the flights: it stores the blower and builds the flying settings
 * that createSpallAnimation and playSpallTween read. The mask and the visibility of the foreground
 * layer are shared state, set up by showBlast and undone by removeFadeMask, which delayed calls, a
 * new action state and destroy all run.
 */
#include "game/field/chips/bomb/BallBombViewControllerV2.h"

#include "engine/display/Image.h"
#include "foundation/utils/Mathf.h"
#include "game/animation/actions/TweenPackage.h"
#include "game/board/Bombs.h"
#include "game/field/chips/BallBombMobile.h"
#include "game/field/chips/bomb/BallBombConfig.h"
#include "game/field/chips/view/ChipViewConfig.h"
#include "game/field/chips/view/DialogViewLocked.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/ui/views/SubstrateConfig.h"
#include "game/ui/widgets/Spotlight.h"

#include <algorithm>

namespace skyrowan {

namespace {

constexpr std::string_view STATE_TWO_BOMBS = "state1";
// The name lets removeFadeMask find masks on the layer that this controller no longer holds.
constexpr auto FADE_MASK_NAME = "BallBombFadeMask";
constexpr double FADE_MASK_MARGIN = 50;
constexpr double FADE_OUT_SECONDS = 0.2;
/// Where converted chips come from, in the bomb view's own space at a text scale of 1.
constexpr Point THROW_ORIGIN{-300, -350};

FieldMobile& field() {
    return *context().level().field;
}

bool isAvailableToBlow5x5x(const GameChip* target) {
    return is<BallMobile>(target) && ChipTypes::isBallColoringByType(target->type());
}

void hideImage(GameChip* target) {
    if (const auto image = target->sprite()) {
        image->setVisible(false);
    }
}

double numberOr(const Value& value, double fallback) {
    // A configured 0 counts as missing, just like text that is no number: a jump scale of 0 leaves
    // the bomb at its own scale.
    return zeroIfNaN(value.toNumber()) == 0 ? fallback : value.toNumber();
}

} // namespace

void BallBombViewControllerV2::destroy() {
    BallBombViewController::destroy();
    removeFadeMask();
    if (context().level().field) {
        // A mute still waiting on the clock would hide the foreground after removeFadeMask has
        // just shown it, with nobody left to bring it back.
        field().animationClock().removeById(_muteCall);
    }
    _blower.reset();
}

void BallBombViewControllerV2::setActionState(Callback<> onDue) {
    removeFadeMask();
    BallBombViewController::setActionState(std::move(onDue));
    jumpToCenter();
}

// Once a blast has stored its blower, the view takes the blower's colour, with 0 standing for a
// second bomb.
int BallBombViewControllerV2::getChipColorId() const {
    if (!_blower) {
        return BallBombViewController::getChipColorId();
    }
    return _blower->type() == ChipTypes::BOMB ? 0 : _blower->colorId();
}

// The jump

bool BallBombViewControllerV2::addObjectToNewParent(DisplayObject* object, DisplayObjectContainer* newParent) {
    if (!BallBombViewController::addObjectToNewParent(object, newParent)) {
        return false;
    }
    // The new parent's scale is multiplied in after the move: an object at 0.5 that enters a
    // parent at 2 ends up at 1.
    object->setScale(object->scale() * newParent->scale());
    return true;
}

void BallBombViewControllerV2::jumpToCenter() {
    DialogViewLocked* bomb = view();
    if (!bomb || !context().level().field) {
        return;
    }
    // Tweens left on either clock or in a package would go on writing the bomb's place and scale
    // against the jump.
    field().animationClock().removeTweens(bomb);
    Clock::main().removeTweens(bomb);
    TweenPackage::removeTweens(bomb);
    addObjectToNewParent(bomb, field().layerFadeMask);

    // Without jump settings the bomb only changes its layer and stays where it is.
    const Value jump = getStateParams(STATE_ACTION)["jump"];
    if (jump.isNull()) {
        return;
    }
    const Sprite& cells = *field().layerCells;
    // The corner of the cells in the space of the bomb's new layer; the places below are shares of
    // the cells' size added to it.
    const Point origin = cells.localToSpace({}, field().layerFadeMask);
    // A missing key means the middle and a 0 means the near edge. With the origin at 10, a width
    // of 400 and x at 0.25, the bomb lands at 110.
    const auto share = [&jump](std::string_view key) { return jump.has(key) ? numberOr(jump[key], 0) : 0.5; };
    // Each start coordinate is set only when configured, so otherwise the jump begins from where
    // the bomb stands on that axis.
    if (jump.has("startX")) {
        bomb->setX(origin.x + cells.width() * share("startX"));
    }
    if (jump.has("startY")) {
        bomb->setY(origin.y + cells.height() * share("startY"));
    }
    bomb->setLocked(true);
    field()
        .animationClock()
        .tween(bomb, numberOr(jump["duration"], 0))
        .animate("xValue", origin.x + cells.width() * share("x"))
        .animate("yValue", origin.y + cells.height() * share("y"))
        .animate("scaleValue", bomb->scale() * numberOr(jump["scale"], 1));
}

// The blast

double BallBombViewControllerV2::blastStateSeconds(bool colored) const {
    const ChipViewStateConfig* state = getStateConfig(colored ? STATE_BLOW : STATE_TWO_BOMBS);
    return state ? state->callbackDelay : 0;
}

void BallBombViewControllerV2::showBlast(const BombBlast& blast, const BombStrikes::Plan& plan) {
    // Clears the mask of an earlier blast and shows the foreground again before this blast decides
    // whether to hide it.
    removeFadeMask();
    if (!context().level().field) {
        return;
    }
    // Stored before the state changes and before any flight, since getChipColorId and
    // createSpallAnimation read it.
    _blower = blast.blower;
    const std::string_view stateName = blast.colored ? STATE_BLOW : STATE_TWO_BOMBS;
    const Value params = getStateParams(stateName);
    // Only a conversion cuts holes for its targets; in a blast that blows them the mask covers
    // them too.
    initFadeMask(params, blast.fromBomb ? std::vector<Ref<GameChip>>() : blast.targets);
    initFlyingConfig(params, blast.fromBomb);
    if (!blast.colored) {
        muteForeground(numberOr(params["layerForegroundMuteDelay"], 0));
        // Once all are struck together, the darkening goes and the foreground stays hidden until the blast is over.
        later(callback(this, [this] { removeFadeMask(false); }), Bombs::rhythm().unit(false));
    }
    // This call shows the foreground again. For two bombs the mask has its own earlier call above,
    // so here the foreground is what remains to be restored.
    later(callback(this, [this] { removeFadeMask(); }), blast.fromBomb ? plan.end : plan.latest);
    // The state to play follows the blower's type, while the settings above follow blast.colored;
    // without a blower it is STATE_BLOW.
    updateState(_blower && _blower->type() == ChipTypes::BOMB ? STATE_TWO_BOMBS : STATE_BLOW);
}

void BallBombViewControllerV2::showFlight(GameChip* target, const BombBlast& blast) {
    if (blast.colored) {
        BallBombViewController::showFlight(target, blast);
        return;
    }
    // Every target gives up its own blow animation, but only balls of a colouring type lose their
    // picture; the others stay in sight.
    target->setPlayBlowAnimation(false);
    if (isAvailableToBlow5x5x(target)) {
        hideImage(target);
    }
}

void BallBombViewControllerV2::muteForeground(double delay) {
    const Callback<> mute = callback([] { field().layerForeground->setVisible(false); });
    if (delay > 0) {
        // The id is kept so that destroy can take the call off the clock.
        _muteCall = field().animationClock().delayCall(mute, delay).id();
    } else {
        mute();
    }
}

// Flights

bool BallBombViewControllerV2::hasFlight(const GameChip* target) {
    return is<BallMobile>(target) && target->type() != ChipTypes::WRAPPED &&
           !ChipTypes::isBallNotBlowedByType(target->type());
}

Point BallBombViewControllerV2::cellsCenter() {
    return {field().layerCells->width() / 2, field().layerCells->height() / 2};
}

Point BallBombViewControllerV2::getStartPoint(const GameChip& target, bool fromBomb) const {
    // Without a view there is nothing to throw from, so the picture starts on the target itself.
    if (fromBomb || !view()) {
        return centerOf(target);
    }
    // The offset grows with the text scale: at 2 the chips leave from (-600, -700) in the view's
    // space.
    return view()->localToSpace(THROW_ORIGIN * DisplayManager::textScale(), field().layerFadeMask);
}

Point BallBombViewControllerV2::getEndPoint(const GameChip& target, bool colored) const {
    return colored ? centerOf(target) : cellsCenter();
}

void BallBombViewControllerV2::createSpallAnimation(GameChip* target, bool fromBomb, bool colored) {
    if (!hasFlight(target) || !isAvailableToBlow5x5x(target)) {
        return;
    }
    // A conversion flies the blower's picture towards a target that stays visible; otherwise the
    // target's own picture flies.
    const GameChip* pictured = !fromBomb && _blower ? _blower.get() : target;
    // The flying picture takes the chip's place, so the chip is hidden and must not play its blow
    // as well.
    if (pictured == target) {
        target->setPlayBlowAnimation(false);
        hideImage(target);
    }
    if (const auto texture = pictured->texture()) {
        // Sized by the target even when the picture is the blower's, so that it fits the cell it
        // flies to.
        const auto spall = createSpall(texture, {target->width(), target->height()}, getStartPoint(*target, fromBomb));
        (colored ? field().layerFadeMask : field().layerForeground)->addChildAt(spall, 0);
        playSpallTween(spall, getEndPoint(*target, colored));
    }
}

void BallBombViewControllerV2::initFlyingConfig(const Value& params, bool fromBomb) {
    const Value flight = params[fromBomb ? "flyChipsParams" : "flyBoostersParams"];
    // Built even from null settings, which leaves the flights an object to read; the defaults
    // below then fill in the duration and the curve.
    _flyingConfig = make<FlyingScalableObjectParams>(flight);
    if (flight.isNull()) {
        _flyingConfig->duration = Bombs::rhythm().flight;
        _flyingConfig->setCurve(BallBombMobile::config()->curve);
    }
}

double BallBombViewControllerV2::flightSeconds() const {
    return _flyingConfig->duration;
}

void BallBombViewControllerV2::playSpallTween(Image* spall, Point end) const {
    const FlyingScalableObjectParams& flight = *_flyingConfig;
    // A copy, because the loop below rewrites the numbers while the settings serve every flight of
    // the blast.
    std::vector<double> curve = flight.curve();
    if (!flight.useUnitCurveCoords) {
        // Offsets from both ends, as shares of the field's size and with y upwards.
        const double anchors[] = {spall->x(), spall->y(), end.x, end.y};
        // With cells of 400 by 500, a start at (100, 600) and an end at (300, 200), the curve 0.5,
        // 0.2, -0.25, 0 becomes 300, 500, 200, 200: the first pair counts from the start, the
        // second from the end.
        const double spans[] = {field().layerCells->width(), -field().layerCells->height()};
        // Anchors exist for two control points only, so further numbers are dropped before the
        // loop indexes them.
        curve.resize(std::min(curve.size(), std::size(anchors)));
        for (std::size_t index = 0; index < curve.size(); ++index) {
            curve[index] = anchors[index] + curve[index] * spans[index % 2];
        }
    }
    Tween& moving = fly(spall, end, flight.duration, flight.transition, std::move(curve), !flight.useUnitCurveCoords);
    // Without an ease of its own the scaling rides on the tween that moves the picture; otherwise
    // a second tween of the same length runs beside it.
    Tween& scaling = flight.scaleTransition.empty()
                         ? moving
                         : field().animationClock().tween(spall, flight.duration, flight.scaleTransition);
    scaling.scaleTo(spall->scale() * flight.scale);
}

// The darkening

void BallBombViewControllerV2::initFadeMask(const Value& params, const std::vector<Ref<GameChip>>& holes) {
    // The old mask goes at once rather than fading, so two darkenings never add up. With the
    // pointer already empty, removeFadeMask then just cancels the scope, sweeps up leftovers and
    // shows the foreground.
    if (const auto old = std::exchange(_fadeMask, nullptr)) {
        old->removeFromParent(true);
    }
    removeFadeMask();
    const auto look = make<SubstrateConfig>(params["mask"]);
    const Rectangle bounds = fadeMaskBounds();
    _fadeMask = make<Spotlight>(bounds.width, bounds.height, look->color, look->alpha);
    _fadeMask->setName(FADE_MASK_NAME);
    _fadeMask->moveTo(bounds.x, bounds.y);
    _fadeMask->setTouchable(false);
    // Starts unseen and is faded in to 1 below; the darkness itself comes from the look's own
    // alpha, given to the Spotlight.
    _fadeMask->setAlpha(0);
    field().layerBallsDecorations->addChild(_fadeMask);
    if (!holes.empty()) {
        _fadeMask->update(Spotlight::Objects(holes.begin(), holes.end()), _fadeMask);
    }
    // The scope holds both the fade-in and the listener, so its cancel ends them together: the
    // fade-in cannot work against a later fade-out, and onOrientationChanged finds a mask whenever
    // it runs.
    _maskScope.hold(field().animationClock().tween(_fadeMask, look->delay)).fadeTo(1);
    _maskScope.listen(context().bus(), GameEvents::ORIENTATION_CHANGED,
                      callback(this, &BallBombViewControllerV2::onOrientationChanged));
}

/// The whole screen and a margin, in the space of the layer that holds the mask.
Rectangle BallBombViewControllerV2::fadeMaskBounds() const {
    // Inverts the layer's shift and scale: with a scale of 2, a shift of 100 and a stage 800 wide,
    // the screen starts at -50 and is 400 wide. Only a, d, tx and ty are used, so the layer must
    // not be rotated.
    const Matrix toStage = field().layerBallsDecorations->getTransformationMatrix(nullptr);
    const Rectangle screen{-toStage.tx / toStage.a, -toStage.ty / toStage.d, DisplayManager::stageWidth() / toStage.a,
                           DisplayManager::stageHeight() / toStage.d};
    return screen.inflated(FADE_MASK_MARGIN, FADE_MASK_MARGIN);
}

void BallBombViewControllerV2::onOrientationChanged() {
    const Rectangle bounds = fadeMaskBounds();
    _fadeMask->moveTo(bounds.x, bounds.y);
    _fadeMask->updateSize(bounds.width, bounds.height);
}

void BallBombViewControllerV2::removeFadeMask(bool restoreForeground) {
    // Cancelled before the pointer is emptied, because the orientation listener uses _fadeMask
    // without a check.
    _maskScope.cancel();
    Spotlight* mask = std::exchange(_fadeMask, nullptr);
    const Callback<> drop = mask ? callback(mask, [mask] { mask->removeFromParent(true); }) : Callback<>();
    // With no field there is no clock to fade on, so the mask is dropped at once.
    if (!context().level().field) {
        drop();
        return;
    }
    if (mask) {
        field().animationClock().tween(mask, FADE_OUT_SECONDS).fadeTo(0).setOnComplete(drop);
    }
    // Walks over a copy, since removing a child changes the layer's own list. A second call within
    // the fade finds the pointer empty, so the mask still fading is removed here by its name.
    for (const auto& child : std::vector(field().layerBallsDecorations->children())) {
        if (child != mask && child->name() == FADE_MASK_NAME) {
            child->removeFromParent(true);
        }
    }
    if (restoreForeground) {
        field().layerForeground->setVisible(true);
    }
}

} // namespace skyrowan
