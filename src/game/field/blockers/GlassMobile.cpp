/*
 * Turns the blow of a ball into the break of the glass beneath it. Each layer listens on the
 * game's bus for blown balls and blows itself when the board says that the ball's record hits its
 * own. The blow goes to `Glasses::hit`, which is given the timeline and this object as its hands,
 * through which it can ask for the sound and animation, the flight to the goal and the change of
 * layer. That change takes this object off the field and puts a new one in its cell while layers
 * are left.
 */
#include "game/field/blockers/GlassMobile.h"

#include "engine/display/Image.h"
#include "engine/time/Chance.h"
#include "game/board/Blockers.h"
#include "game/board/Glasses.h"
#include "game/board/HiddenObjects.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/effects/GameChipBlowAnimationManager.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/assets/IngameAnimationsConfig.h"
#include "game/shell/assets/SubTexturesConfig.h"
#include "game/shell/sound/Sounds.h"

#include <cmath>

namespace skyrowan {

namespace {

constexpr double ENLARGEMENT = 1.2;

/// By the number of layers.
constexpr struct {
    std::string_view plainType;
    const char* plainTexture;
    const char* specialTexture;
} LOOKS[] = {
    {ChipTypes::GLASS, SubTexturesConfig::BLOCKER_GLASS_TEXTURE, SubTexturesConfig::BLOCKER_GLASS_SPECIAL_TEXTURE},
    {ChipTypes::GLASS_MEDIUM, SubTexturesConfig::BLOCKER_GLASS_MEDIUM_TEXTURE,
     SubTexturesConfig::BLOCKER_GLASS_SPECIAL_MEDIUM_TEXTURE},
    {ChipTypes::GLASS_HARD, SubTexturesConfig::BLOCKER_GLASS_HARD_TEXTURE,
     SubTexturesConfig::BLOCKER_GLASS_SPECIAL_HARD_TEXTURE},
};

} // namespace

void GlassMobile::construct(int layers, Sort sort) {
    GameChip::construct();
    record().charges = layers;
    _sort = sort;
    // `layers` must be 1 to 3, as it picks the row by `layers - 1`: 2 reads the medium glass.
    // Special glass takes its texture from the same row but has one type for every thickness.
    const auto& look = LOOKS[layers - 1];
    const bool isPlain = sort == Sort::Plain;
    setType(isPlain ? look.plainType : ChipTypes::SPECIAL_GLASS);
    setTypeId(isPlain ? DESTROY_MODE_TARGET_GLASS : HELPER_TARGET_SPECIAL_GLASS);
    setAnimationType(isPlain ? IngameAnimationsConfig::BLOCKER_GLASS : IngameAnimationsConfig::BLOCKER_GLASS_SPECIAL);
    // `destroy()` takes this listener off again with the same object and method.
    context().bus().addEventListener(GameEvents::BALL_BLOWED, callback(this, &GlassMobile::onBallBlow));
    showSprite(ImageManagerMobile::createImage(isPlain ? look.plainTexture : look.specialTexture));
    setTaskAvailable();
}

void GlassMobile::setTaskAvailable() {
    const auto& level = context().flags().currentLevel;
    // Without a current level there is no goal, and only the last special layer still counts as a
    // task.
    const bool isGoal = level && (level->glassTurn() > 0 || level->bossModeConditions().has(DESTROY_MODE_TARGET_GLASS));
    setIsTaskAvailable(isGoal || isLastSpecialLayer());
}

void GlassMobile::correctSize(double sideMargin) {
    GameChip::correctSize(sideMargin);
    // Widens what the base's fit has left: an origin scale of 0.5 becomes 0.6.
    setOriginScale(originScale() * ENLARGEMENT);
    reset();
}

Point GlassMobile::centerPosition() const {
    // Half sizes are rounded down, so a sprite 75 wide has its centre 37 from `x()`.
    return {x() + std::floor(sprite()->width() / 2), y() + std::floor(sprite()->height() / 2)};
}

void GlassMobile::onBallBlow(BallMobile* ball) {
    if (ball && Blockers::isHitBy(record(), ball->record())) {
        blow();
    }
}

void GlassMobile::blow() {
    FieldMobile& field = *context().level().field;
    const auto& blocker = field.blockers[position()];
    const auto& ball = field.balls[position()];
    // Made at the first blow and kept for later ones.
    if (!_timeline) {
        _timeline.emplace(field, *this);
    }
    // The cell's blocker and ball may each be absent, and the board then gets null for it.
    Glasses::hit(record(), Glasses::isHeld(blocker ? &blocker->record() : nullptr, ball ? &ball->record() : nullptr),
                 *_timeline, *this);
}

void GlassMobile::showBreak(double delay) {
    context().get<Sounds>().playSound(isLastSpecialLayer() ? "sound_glass_special_destroyed" : "sound_glass_destroyed");
    // The sound starts at once, while the animation waits for the delay on the field's clock.
    context().level().field->animationClock().delayCall(callback(this, &GlassMobile::animateRemove), delay);
}

void GlassMobile::flyToGoal() {
    context().level().field->taskMarkerBlow(this);
}

void GlassMobile::animateRemove() {
    if (playBlowAnimation()) {
        GameChipBlowAnimationProperties request;
        request.animName = animationType();
        request.position = centerPosition();
        // The number of layers serves as the skin, so each thickness can have its own animation.
        request.skinTypeId = typeGlass();
        GameChipBlowAnimationManager::createBlowAnimation(request);
    }
}

void GlassMobile::change(int thinner) {
    // Special glass with layers left shows its break here, after a delay drawn by chance.
    if (_sort == Sort::Special && thinner > 0) {
        const double delay = ShowChance::between(0, Glasses::LONGEST_BREAK_DELAY);
        context().level().field->animationClock().delayCall(callback(this, &GlassMobile::animateRemove), delay);
    }
    // The old layer leaves the field before the new one goes into the same cell. With `thinner` 2
    // a layer of two charges and the same sort follows; with 0 the cell gets none.
    destroy();
    if (thinner > 0) {
        const auto layer = make<GlassMobile>(thinner, _sort);
        layer->setPosition(position());
        context().level().field->addGlass(layer);
    }
}

bool GlassMobile::isLastSpecialLayer() const {
    return HiddenObjects::baresItsCell(record());
}

void GlassMobile::destroy() {
    EventDispatcher& bus = context().bus();
    // Sent before the glass is taken off, so listeners still find it on the field.
    if (isLastSpecialLayer()) {
        bus.dispatch(GameEvents::SPECIAL_GLASS_BLOWED,
                     Value::map({{"type", type()}, {"position", Value::box(position())}}));
    }
    keepTexture();
    if (context().level().field) {
        context().level().field->removeGlass(this);
    }
    bus.removeEventListener(GameEvents::BALL_BLOWED, callback(this, &GlassMobile::onBallBlow));
}

} // namespace skyrowan
