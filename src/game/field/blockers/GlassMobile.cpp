#include "game/field/blockers/GlassMobile.h"

#include "engine/display/Image.h"
#include "engine/time/Chance.h"
#include "game/board/Blockers.h"
#include "game/board/HiddenObjects.h"
#include "game/board/ScoresManager.h"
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

/// Every break of a glass but the game's first scores double, whatever its level.
struct FirstBreak {
    bool isPast = false;
};

constexpr double ENLARGEMENT = 1.2;
constexpr double LONGEST_BREAK_DELAY = 0.2;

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

bool isLicorice(const BallMobile* ball) {
    return ball && ball->type().starts_with(ChipTypes::LICORICE);
}

void sendType(EventName name, std::string_view type) {
    context().bus().dispatch(name, Value::map({{"type", type}}));
}

} // namespace

void GlassMobile::construct(int layers, Sort sort) {
    GameChip::construct();
    record().charges = layers;
    _sort = sort;
    const auto& look = LOOKS[layers - 1];
    const bool isPlain = sort == Sort::Plain;
    setType(isPlain ? look.plainType : ChipTypes::SPECIAL_GLASS);
    setTypeId(isPlain ? DESTROY_MODE_TARGET_GLASS : HELPER_TARGET_SPECIAL_GLASS);
    setAnimationType(isPlain ? IngameAnimationsConfig::BLOCKER_GLASS : IngameAnimationsConfig::BLOCKER_GLASS_SPECIAL);
    context().bus().addEventListener(GameEvents::BALL_BLOWED, callback(this, &GlassMobile::onBallBlow));
    showSprite(ImageManagerMobile::createImage(isPlain ? look.plainTexture : look.specialTexture));
    setTaskAvailable();
}

void GlassMobile::setTaskAvailable() {
    const auto& level = context().flags().currentLevel;
    const bool isGoal = level && (level->glassTurn() > 0 || level->bossModeConditions().has(DESTROY_MODE_TARGET_GLASS));
    setIsTaskAvailable(isGoal || isLastSpecialLayer());
}

void GlassMobile::correctSize(double sideMargin) {
    GameChip::correctSize(sideMargin);
    setOriginScale(originScale() * ENLARGEMENT);
    reset();
}

Point GlassMobile::centerPosition() const {
    return {x() + std::floor(sprite()->width() / 2), y() + std::floor(sprite()->height() / 2)};
}

void GlassMobile::onBallBlow(BallMobile* ball) {
    if (ball && Blockers::isHitBy(record(), ball->record())) {
        blow();
    }
}

void GlassMobile::blow() {
    FieldMobile& field = *context().level().field;
    if (blowed() || (!field.blockers[position()] && isLicorice(field.balls[position()]))) {
        return;
    }
    setBlowed(true);
    context().get<Sounds>().playSound(isLastSpecialLayer() ? "sound_glass_special_destroyed" : "sound_glass_destroyed");
    // The rules' source: the thinner layer takes this one's place only after the delay.
    const double delay = Chance::between(0, LONGEST_BREAK_DELAY);
    field.animationClock().delayCall(callback(this, &GlassMobile::animateRemove), delay);
    ScoresManager::addScores(type(), std::exchange(context().one<FirstBreak>().isPast, true));
    reportToGoals();
    field.animationClock().delayCall(callback(this, &GlassMobile::changeGlass), delay);
}

void GlassMobile::reportToGoals() {
    if (!isTaskAvailable()) {
        sendType(GameEvents::BLOCKER_BLOWED, type());
        return;
    }
    sendType(GameEvents::BLOCKER_BLOWED_TASK, type());
    if (type() == ChipTypes::GLASS) {
        context().level().field->taskMarkerBlow(this);
        setIsTaskAvailable(false);
    } else {
        sendType(GameEvents::FLYING_BLOCKER_BLOWED, typeId());
    }
}

void GlassMobile::animateRemove() {
    if (playBlowAnimation()) {
        GameChipBlowAnimationProperties request;
        request.animName = animationType();
        request.position = centerPosition();
        request.skinTypeId = typeGlass();
        GameChipBlowAnimationManager::createBlowAnimation(request);
    }
}

void GlassMobile::changeGlass() {
    if (_sort == Sort::Special && typeGlass() > 1) {
        const double delay = ShowChance::between(0, LONGEST_BREAK_DELAY);
        context().level().field->animationClock().delayCall(callback(this, &GlassMobile::animateRemove), delay);
    }
    destroy();
    if (const auto thinner = lowerGlass()) {
        thinner->setPosition(position());
        context().level().field->addGlass(thinner);
    }
}

bool GlassMobile::isLastSpecialLayer() const {
    return HiddenObjects::baresItsCell(record());
}

Ref<GlassMobile> GlassMobile::lowerGlass() const {
    return typeGlass() > 1 ? make<GlassMobile>(typeGlass() - 1, _sort) : nullptr;
}

void GlassMobile::destroy() {
    EventDispatcher& bus = context().bus();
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
