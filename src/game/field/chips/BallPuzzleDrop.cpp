/*
 * Builds a puzzle drop's picture, which depends on how many pieces the level's puzzle has. That
 * number may arrive after the drop is made, so the picture is tried in `init` and, failing that,
 * again when the count is announced. Once made, the piece is placed inside a glow decoration that
 * may come later through a callback. The collection is the base drop's, with its own sound and
 * goal.
 */
#include "game/field/chips/BallPuzzleDrop.h"

#include "engine/display/Image.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/AnimationCreateHelper.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/field/effects/GameChipBlowAnimationManager.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/FieldConfig.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

namespace {

// Differs from 0, which is a count that is known.
constexpr int UNKNOWN = -1;
constexpr double GLOW_SCALE = 0.75;

/// How many pieces the level's puzzle drops make up; unknown until the level tells.
struct Pieces {
    int count = UNKNOWN;
};

int& components() {
    return context().level().one<Pieces>().count;
}

} // namespace

int BallPuzzleDrop::componentsCount() {
    return components();
}

// Without a field only the reset to unknown is accepted, and other counts are dropped. Waiting
// drops are told of a count above 0 only.
void BallPuzzleDrop::setComponentsCount(int count) {
    if (!context().level().field && count != UNKNOWN) {
        return;
    }
    components() = count;
    if (count > 0) {
        context().bus().dispatch(GameEvents::PUZZLE_DROP_COUNT_INIT);
    }
}

// The base class calls the overridden `init`, which already tries the picture. Only a drop still
// without a piece needs to wait for the count.
void BallPuzzleDrop::construct(int id, bool fromChild) {
    BallIngradientMobile::construct(id, fromChild);
    _soundRemove = "sound_down_puzzle";
    if (!_piece) {
        context().bus().addEventListener(GameEvents::PUZZLE_DROP_COUNT_INIT,
                                         callback(this, &BallPuzzleDrop::createPieceImage));
    }
}

// Shows no sprite of its own accord: until the count is known the drop has none, and the base
// class's removal animation then skips it.
void BallPuzzleDrop::init() {
    setColorId(drawColor());
    setAnimationType("");
    setType(ChipTypes::PUZZLE_DROP);
    createGlowAnimation();
    createPieceImage();
    context().bus().dispatch(GameEvents::DROP_CHIP_CREATED, this);
}

void BallPuzzleDrop::destroy() {
    context().bus().removeEventListener(GameEvents::PUZZLE_DROP_COUNT_INIT,
                                        callback(this, &BallPuzzleDrop::createPieceImage));
    if (_glowAnimation) {
        std::exchange(_glowAnimation, nullptr)->removeFromParent(true);
    }
    BallIngradientMobile::destroy();
}

Ref<Texture> BallPuzzleDrop::texture() const {
    return ImageManagerMobile::getTexture(clipName());
}

void BallPuzzleDrop::createGlowAnimation() {
    const Value config = Config::getAnimationConfig(GLOW_NAME);
    if (!config.isMap()) {
        return;
    }
    _glowAnimation = AnimationCreateHelper::createAnimation(config);
    _glowAnimation->init(callback(this, &BallPuzzleDrop::onGlowReady));
}

void BallPuzzleDrop::onGlowReady(IBoneAnimation* glow) {
    // The glow may become ready after the drop has been destroyed or has let go of it, so a late
    // or foreign one is ignored.
    if (destroyed() || glow != _glowAnimation || !glow->isReady()) {
        return;
    }
    glow->playAnimation(Config::getAnimationConfig(GLOW_NAME)["animationName"].toString());
    glow->setTouchable(false);
    glow->setScale(GLOW_SCALE);
    const Point half = FieldConfig::ofGame()->halfCell();
    // Whole numbers only: a half cell of 40.5 places the glow at 40.
    glow->moveTo(toInt32(half.x), toInt32(half.y));
    addChildAt(glow, 0);
}

void BallPuzzleDrop::createPieceImage() {
    // An existing piece stops a second build when the count is announced again.
    if (components() == UNKNOWN || _piece) {
        return;
    }
    context().bus().removeEventListener(GameEvents::PUZZLE_DROP_COUNT_INIT,
                                        callback(this, &BallPuzzleDrop::createPieceImage));
    // For 4 pieces and id 2 the name is the prefix followed by "_4_2".
    setClipName(fmt::format("{}_{}_{}", CLIP_PREFIX, components(), id()));
    _piece = ImageManagerMobile::createImage(clipName());
    showSprite(_piece);
    if (_decorationLayer || !context().level().field) {
        return;
    }
    _decorationLayer = make<Sprite>();
    GameChipBlowAnimationProperties request;
    request.animName = GLOW_NAME;
    request.animType = "";
    request.position = Point{0, 0};
    request.animContainer = _decorationLayer;
    request.chip = this;
    request.onAddToStage = callback(this, &BallPuzzleDrop::onGlowDecoration);
    GameChipBlowAnimationManager::createBlowAnimation(request);
}

void BallPuzzleDrop::onGlowDecoration(DisplayObject* decoration) {
    // Can be called after the drop is gone, or with no piece to frame.
    if (destroyed() || !_piece) {
        return;
    }
    addChildAt(_decorationLayer, 0);
    decoration->moveTo(_piece->x(), _piece->y());
    auto* view = as<DialogView>(decoration);
    const auto frame = view ? view->getSpriteByName("sprite") : nullptr;
    if (!frame) {
        return;
    }
    // Hides what the frame came with before the piece is added, so that only the piece shows in
    // it.
    for (int i = 0; i < frame->numChildren(); ++i) {
        frame->getChildAt(i)->setVisible(false);
    }
    // The smaller ratio keeps the whole piece inside the frame without stretching it: a piece of
    // 120 by 100 in a frame of 60 by 80 gives min(0.5, 0.8) = 0.5.
    const double fit = std::min(frame->width() / _piece->width(), frame->height() / _piece->height());
    _piece->setScale(_piece->scaleX() * fit);
    _piece->moveTo(frame->width() / 2, frame->height() / 2);
    frame->addChild(_piece);
    // The piece now belongs to the frame, so an empty sprite takes its place. It must not be null,
    // since the base class starts neither the wobble nor the flight without a sprite.
    setSprite(make<Sprite>());
}

void BallPuzzleDrop::onCompleteRemove(DisplayObject* copy) {
    // Flies to one goal shared by all the pieces and passes the id along as data, where the base
    // drop uses the id itself as the goal.
    context().level().field->startFly(copy, std::string(GOAL_KEY), FieldMobile::NO_TASK_FLAG, false, false, nullptr,
                                      Value::map({{"id", id()}}));
}

} // namespace skyrowan
