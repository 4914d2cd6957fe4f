/*
 * Shows a basket on the field and turns hits and ended moves into calls on Baskets, which drives
 * the basket back through the private overrides. The basket's number, 1 to 4, picks its type and
 * still picture; a bone view replaces the picture once it is ready. On a change of state
 * showChange makes the successor and gives it the bone view, and putNext then puts it into the
 * cell, so the two run in that order. The mark of a spent move is shared by the level's baskets,
 * not kept in each.
 */
#include "game/field/blockers/BlockerBasketFullMobile.h"

#include "engine/display/Image.h"
#include "foundation/config/Config.h"
#include "game/animation/actions/TweenPackage.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/field/chips/view/BlockerBasketAnimation.h"
#include "game/field/effects/GameChipBlowAnimationManager.h"
#include "game/field/match/CreateManager.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/sound/Sounds.h"

#include <algorithm>

namespace skyrowan {

namespace {

constexpr auto VIEW_ENTRY = "BlockerBasketAnimation";
constexpr auto SHAKE = "BlockerBasketFullMobile";

/// By `basketId`, from 1.
constexpr struct {
    std::string_view type;
    const char* texture;
} STATES[] = {
    {ChipTypes::BASKET_EMTY, "blockerBasketEmpty"},
    {ChipTypes::BASKET_HALF_FULL, "blockerBasketHalfFull"},
    {ChipTypes::BASKET_ALLMOST_FULL, "blockerBasketAllmostFull"},
    {ChipTypes::BASKET_FULL, "blockerBasketFull"},
};

EventDispatcher& bus() {
    return context().bus();
}

} // namespace

void BlockerBasketFullMobile::setMovesDecrased(bool value) {
    Baskets::ofLevel().spent = value;
}

void BlockerBasketFullMobile::construct(bool fromChild, int basketId) {
    BlockerMobile::construct(fromChild, basketId);
    // Keeps the index into STATES in range: 0 becomes 1 and reads entry 0, 9 becomes 4 and reads
    // entry 3.
    _basketId = std::clamp(basketId, EMPTY, FULL);
    setType(STATES[_basketId - 1].type);
    setTypeId("tb");
    setAnimationType("BlockerBasket");
    const auto& level = context().flags().currentLevel;
    _idle = Baskets::IdleMoves(level ? level->basketTurn() : 0);
    showPicture();
    setTaskAvailable();
    // A full basket does not hear the end of a move, so being left alone neither shakes nor
    // empties it.
    if (_basketId != FULL) {
        bus().addEventListener(GameEvents::MOVE_END, callback(this, &BlockerBasketFullMobile::onMoveEnd));
    }
    if (!fromChild) {
        initView();
    }
}

void BlockerBasketFullMobile::showPicture() {
    showSprite(ImageManagerMobile::createImage(STATES[_basketId - 1].texture));
}

void BlockerBasketFullMobile::initView() {
    if (!Config::getAnimationConfig(VIEW_ENTRY)) {
        return;
    }
    _animation = make<BlockerBasketAnimation>();
    _animation->setAnimationsNameByKey(_basketId);
    _animation->init(callback(this, [this](IBoneAnimation*) { onViewReady(); }));
}

void BlockerBasketFullMobile::onViewReady() {
    // The view can be ready after the basket was destroyed, or after showChange took the view
    // away; in neither case may it become this basket's sprite.
    if (!_animation || destroyed()) {
        return;
    }
    _animation->startIdleAnimation();
    replaceSprite(_animation->animation());
}

void BlockerBasketFullMobile::replaceSprite(Ref<DisplayObject> view) {
    if (!view) {
        if (const auto old = sprite()) {
            old->removeFromParent();
        }
        showPicture();
        return;
    }
    const auto picture = sprite();
    // Measured before the picture leaves, since the new view is fitted to this place.
    const Rectangle bounds = picture ? picture->getBounds(this) : Rectangle{};
    if (picture) {
        picture->removeFromParent(true);
    }
    setSprite(view);
    addChild(view);
    const Rectangle own = view->getBounds(view.get());
    if (!own.isEmpty() && !bounds.isEmpty()) {
        // Fills the picture's place, cropping rather than leaving a border.
        const double ratio = std::max(bounds.width / own.width, bounds.height / own.height) * _animation->scale();
        // A picture of 80 by 80 and a view of 100 by 160 at scale 1 give the larger of 0.8 and
        // 0.5, so the view becomes 80 by 128. The scale comes from _animation, which must be set
        // before a view is passed in.
        view->setScale(ratio);
        view->moveTo(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
    setPosSprite(Point{view->x(), view->y()});
    setOriginScale(view->scaleX());
}

void BlockerBasketFullMobile::setAnimation(Ref<BlockerBasketAnimation> animation) {
    if (!animation || !animation->isViewReady()) {
        initView();
        return;
    }
    _animation = std::move(animation);
    replaceSprite(_animation->animation());
}

Ref<Texture> BlockerBasketFullMobile::texture() const {
    if (is<Image>(sprite()) || !sprite()) {
        return BlockerMobile::texture();
    }
    return ImageManagerMobile::getTexture(STATES[_basketId - 1].texture);
}

void BlockerBasketFullMobile::onBallBlow(BallMobile* ball) {
    if (!isHitBy(ball)) {
        return;
    }
    blow();
    // Cleared only after a hit that counts; a blow that does not come through this method leaves
    // the mark alone.
    Baskets::ofLevel().spent = false;
}

void BlockerBasketFullMobile::blow() {
    if (_basketId == FULL) {
        blowFull();
    } else if (checkBlow()) {
        replaceBallAfterBlow(true);
    }
}

void BlockerBasketFullMobile::onMoveEnd() {
    Baskets::afterMove(record(), _basketId, _idle, timeline(), *this);
}

void BlockerBasketFullMobile::shake() {
    if (_basketId == EMPTY || !sprite()) {
        return;
    }
    stopShake();
    _shake = TweenPackage::tween(sprite(), SHAKE);
}

void BlockerBasketFullMobile::stopShake() {
    if (const auto shake = std::exchange(_shake, nullptr)) {
        shake->stop(false, true);
    }
}

void BlockerBasketFullMobile::replaceBallAfterBlow(bool fill) {
    Baskets::change(record(), _basketId, fill, *this);
}

void BlockerBasketFullMobile::showChange(int state, bool fill) {
    _next = make<BlockerBasketFullMobile>(true, state);
    // Stopped before the view changes hands, or the tween would go on running on a sprite that now
    // belongs to the successor.
    stopShake();
    if (const auto view = std::exchange(_animation, nullptr); view && view->isViewReady()) {
        view->view()->removeFromParent();
        // The view is the sprite too, so this basket lets go of it before the successor shows it.
        setSprite(nullptr);
        view->setAnimationsNameByKey(state);
        _next->setAnimation(view);
        if (playBlowAnimation()) {
            view->actionRemove();
        }
    }
    GameChipBlowAnimationProperties request;
    // Named by the state being left: filling from 2 plays BlockerBasketFill2, emptying from 3
    // plays BlockerBasketEmpty3.
    request.animName = fmt::format("BlockerBasket{}{}", fill ? "Fill" : "Empty", _basketId);
    request.animType = "";
    request.position = centerPosition();
    request.delay = blowAnimDelay();
    GameChipBlowAnimationManager::createBlowAnimation(request);
    context().get<Sounds>().playSound(fill ? "sound_busket_fill" : "sound_busket_empty");
    _next->setPosition(position());
    _next->moveTo(x(), y());
}

void BlockerBasketFullMobile::handToGoals() {
    BlockerMobile::handToGoals();
}

void BlockerBasketFullMobile::putNext(bool hit) {
    // Needs the successor from showChange. The local reference keeps it alive for the strike after
    // the swap.
    const auto next = std::exchange(_next, nullptr);
    CreateManager::replaceBlocker(next, this);
    if (hit) {
        next->strikeOnBoard();
    }
}

void BlockerBasketFullMobile::blowFull() {
    if (checkBlow()) {
        Baskets::blowFull(record(), timeline(), *this);
    }
}

void BlockerBasketFullMobile::playSoundFill() {
    context().get<Sounds>().playSound("sound_busket_fill");
}

void BlockerBasketFullMobile::setBusyState() {
    changeFlyChipsCount(1);
}

double BlockerBasketFullMobile::blowAnimation() {
    // It goes once its burst has played, on the board's clock, whatever the view does.
    if (!_animation || !playBlowAnimation()) {
        return 0;
    }
    const double seconds = _animation->burstLength();
    _animation->actionRemove();
    return seconds;
}

void BlockerBasketFullMobile::setIdleState() {
    if (_animation) {
        _animation->startIdleAnimation();
    }
    // Outside the check, so the count that setBusyState raised comes down even without a view.
    changeFlyChipsCount(-1);
}

void BlockerBasketFullMobile::go() {
    // The base's blow, because this class's own would lead a full basket into blowFull again.
    BlockerMobile::blow();
}

void BlockerBasketFullMobile::destroy() {
    stopShake();
    bus().removeEventListener(GameEvents::MOVE_END, callback(this, &BlockerBasketFullMobile::onMoveEnd));
    // Empty after showChange has handed the view on, so the successor's view is not released here.
    if (const auto view = std::exchange(_animation, nullptr)) {
        view->release();
    }
    BlockerMobile::destroy();
}

} // namespace skyrowan
