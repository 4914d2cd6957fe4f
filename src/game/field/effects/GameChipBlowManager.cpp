#include "game/field/effects/GameChipBlowManager.h"

#include "engine/display/Quad.h"
#include "foundation/config/Config.h"
#include "game/board/BlastTimes.h"
#include "game/board/Blasts.h"
#include "game/board/BlowSequence.h"
#include "game/board/ChipGrid.h"
#include "game/board/TurnState.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/chips/BallBombMobile.h"
#include "game/field/effects/GameChipBlowAnimationManager.h"
#include "game/field/effects/blasts/BlastKinds.h"
#include "game/field/effects/blasts/BlowData.h"
#include "game/field/match/FieldMatchChecker.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/assets/IngameAnimationsConfig.h"
#include "game/shell/sound/SoundManager.h"

#include <algorithm>
#include <map>

namespace skyrowan {

namespace {

constexpr std::string_view SKINNED_TYPES[] = {
    ChipTypes::SIMPLE,
    ChipTypes::TIMEBOMB,
    ChipTypes::WRAPPED,
    ChipTypes::WRAPPED_LIMITED,
    ChipTypes::COMB_4X_HORIZONTAL,
    ChipTypes::COMB_4X_VERTICAL,
    ChipTypes::DIAGONAL,
    ChipTypes::LINE_DESTROYER_HORIZONTAL,
    ChipTypes::LINE_DESTROYER_VERTICAL,
};

/// Which blasts show, which wait and which merge, by their balls' chip ids, and what they hold of the turn: the
/// board's, for the level in play.
BlowSequence& sequence() {
    return BlowSequence::ofLevel();
}

/// The turn that the blasts count in, while there is a field.
TurnState* turnOfField() {
    return context().level().field ? &TurnState::ofLevel() : nullptr;
}
/// The level's blasts as the field shows them, which the next level begins without.
struct Blows {
    /// Seconds for each whole cell between the blast and a chip that it hits.
    double blowAnimDelay = 0;
    /// All by the ball's chip id: the balls that wait their turn, the blasts that show, whose balls the sequence reads,
    /// and those handed in that have not yet cost their ball a blow.
    std::map<Chip::Id, Ref<BallMobile>> waiting;
    std::map<Chip::Id, BlowData> shown;
    std::map<Chip::Id, BlowData> unconsumed;
    /// Keeps beams on the field; it clips, being an upright rectangle, and is never drawn.
    Ref<Quad> beamClip;
};

Blows& blows() {
    return context().level().one<Blows>();
}

void letFieldSettle() {
    context().bus().dispatch(GameEvents::BALL_REMOVED);
}

// The queue's balls

void wait(BallMobile* ball) {
    sequence().wait(ball->record().chipId);
    blows().waiting.try_emplace(ball->record().chipId, ball);
}

void leave(BallMobile* ball) {
    sequence().leave(ball->record().chipId);
    blows().waiting.erase(ball->record().chipId);
}

BallMobile* head() {
    const auto id = sequence().head();
    return id ? blows().waiting.at(*id).get() : nullptr;
}

// The hits

/// The view that takes a hit, and what the board says of it.
struct Dealt {
    Ref<GameChip> view;
    Blasts::Hit hit;
};

/// A hit ball's cell no longer holds a match; an armed bomb's view learns the colour that it spares, and any other
/// ball's view is blown.
void hitBall(BallMobile* ball, Blasts::Does does, const BlowData& blast) {
    FieldMatchChecker::matrix().set(ball->position(), 0);
    if (does == Blasts::Does::BLOWS) {
        ball->blow();
    } else if (auto* bomb = as<BallBombMobile>(ball)) {
        bomb->setBlowerColor(blast.ball->colorId());
    }
}

/// The board deals the blast's hits in their order, each with its wait, and decides as it deals each what it does to
/// its record; the views that stand on their cells, taken before any is hit, show them.
void createBlow(const BlowData& blast) {
    FieldMobile& field = *context().level().field;
    std::vector<Dealt> dealt;
    for (const Blasts::Hit& hit :
         Blasts::hits(chipsOf(field.balls), chipsOf(field.blockers), blast.area(), blows().blowAnimDelay)) {
        const GridPoint cell = hit.target.cell;
        dealt.push_back(
            {hit.target.blocker ? Ref<GameChip>(field.blockers[cell]) : Ref<GameChip>(field.balls[cell]), hit});
    }
    if (dealt.empty()) {
        field.animationClock().delayCall(callback(letFieldSettle), Blasts::EMPTY_SETTLE_SECONDS);
    }
    for (const auto& [view, hit] : dealt) {
        view->setBlower(blast.type);
        view->setBlowAnimDelay(hit.delay);
        const Blasts::Does does = Blasts::deal(hit);
        if (auto* ball = as<BallMobile>(view)) {
            hitBall(ball, does, blast);
        } else {
            view->blow();
        }
    }
    BlowSequence::armAfterHits(blast.ball->record());
}

// The animation

DisplayObject* clipOf(const BlowData& blast) {
    FieldMobile* field = context().level().field;
    if (!field || !Blasts::firesBeams(blast.type)) {
        return nullptr;
    }
    Ref<Quad>& beamClip = blows().beamClip;
    if (!beamClip || beamClip->parent() != field->layerForeground) {
        beamClip = make<Quad>(1, 1);
        beamClip->setVisible(false);
        field->layerForeground->addChild(beamClip);
    }
    const Rectangle cells = field->layerCells->getBounds(field->layerForeground);
    beamClip->moveTo(cells.x, cells.y);
    beamClip->setWidth(cells.width);
    beamClip->setHeight(cells.height);
    return beamClip;
}

void clearAnimation(Chip::Id ball) {
    const bool wasLast = sequence().end(ball, turnOfField());
    blows().shown.erase(ball);
    if (!wasLast) {
        return;
    }
    if (context().level().endGameInitialized) {
        FieldMatchChecker::checkThreeInLineMobile(false);
    } else {
        letFieldSettle();
    }
}

/// The blast ends on the board's clock once its animation's length has passed, whatever becomes of its view; one that
/// shows nothing, or whose length is not known, ends when its view does, but on the board's clock too and never within
/// the call that starts it: its chip is spent only after that, and an end that let the field settle at once would have
/// the queue fire the same chip again, and so on for ever.
void endAfter(Chip::Id ball, double seconds, Callback<DisplayObject*>& viewEnd) {
    const Callback<> end = callback([ball] { clearAnimation(ball); });
    const auto endLater = [end](double delay) {
        if (FieldMobile* field = context().level().field) {
            field->animationClock().delayCall(end, delay);
        } else {
            end();
        }
    };
    if (seconds > 0) {
        endLater(seconds);
    } else {
        viewEnd = callback([endLater] { endLater(0); });
    }
}

void createAnimation(const BlowData& blast) {
    const Chip::Id ball = blast.ball->record().chipId;
    blows().shown.insert_or_assign(ball, blast);
    sequence().start(ball, blast.ball->record(), blast.position,
                     context().level().endGameInitialized ? nullptr : turnOfField());

    GameChipBlowAnimationProperties request;
    request.animName = blast.customAnimType.empty() ? BlastKinds::getAnimationName(blast) : blast.customAnimType;
    if (request.animName.empty() || !blast.positionAnimation) {
        clearAnimation(ball);
        return;
    }
    request.skinTypeId = GameChipBlowManager::getColorAnimation(blast.ball);
    Callback<DisplayObject*> viewEnd;
    endAfter(ball, GameChipBlowAnimationManager::explosionLength(request.animName, request.skinTypeId), viewEnd);
    if (request.animName == IngameAnimationsConfig::CUSTOM) {
        blast.ball->createBlowAnimation(Value::list({Value::box(blast)}), callback([viewEnd] { viewEnd(nullptr); }));
    } else {
        request.position = blast.positionAnimation;
        request.playCallback = callback([rotation = blast.rotation, clip = Ref(clipOf(blast))](DisplayObject* view) {
            view->setRotation(rotation);
            view->setMask(clip);
        });
        request.completeCallback = viewEnd;
        request.chipView = blast.ball;
        request.chip = blast.ball;
        GameChipBlowAnimationManager::createBlowAnimation(request);
    }
}

// The ball that fires

/// A ball loses at most one blow between two falls.
void blowSourceBall(const BlowData& blast) {
    BallMobile& ball = *blast.ball;
    blows().unconsumed.erase(ball.record().chipId);
    if (BlowSequence::spend(ball.record())) {
        SoundManager::playSound(blast.soundName);
    }
}

void removeSourceBlow(BallMobile* ball) {
    if (!BlowSequence::isSpent(ball->record())) {
        ball->activate();
        return;
    }
    leave(ball);
    context().level().field->taskBallBlow(ball, ChipTypes::isBallColoringAndCombinatingByType(ball->type()));
}

void startBlow(const BlowData& blast) {
    createAnimation(blast);
    blowSourceBall(blast);
    if (blast.delay > 0) {
        context().level().field->animationClock().delayCall(callback([blast] { createBlow(blast); }), blast.delay);
    } else {
        createBlow(blast);
    }
}

// The queue

void blowWaitingChip() {
    while (BallMobile* next = head()) {
        if (next->blowEnabled()) {
            next->blow();
            return;
        }
        next->activate();
        leave(next);
    }
}

void queueOrStart(const BlowData& blast, bool force) {
    BallMobile* ball = blast.ball;
    wait(ball);
    if (!force && sequence().isFull()) {
        ball->activate();
    } else if (force || sequence().isHead(ball->record().chipId)) {
        if (!ball->destroyed()) {
            startBlow(blast);
        }
        leave(ball);
    } else {
        blowWaitingChip();
    }
}

void onAllBallsFell() {
    // The bound shrinks as blasts start.
    for (int step = 0; step < sequence().freeSlots(); ++step) {
        blowWaitingChip();
    }
}

} // namespace

void GameChipBlowManager::initialize() {
    context().bus().addEventListener(GameEvents::ALL_BALLS_FELLDOWN_3, callback(onAllBallsFell));
    blows().blowAnimDelay = BlastTimes::perCell(Config::getAnimationConfig(BLOW_ANIM_DELAY_CONFIG_NAME));
}

void GameChipBlowManager::destroy() {
    context().bus().removeEventListener(GameEvents::ALL_BALLS_FELLDOWN_3, callback(onAllBallsFell));
    sequence().clear();
    Blows& state = blows();
    state.shown.clear();
    state.unconsumed.clear();
    state.waiting.clear();
    state.beamClip.reset();
}

void GameChipBlowManager::blowChip(const BlowData& blast, bool force) {
    blows().unconsumed.insert_or_assign(blast.ball->record().chipId, blast);
    if (force || !sequence().merges(blast.ball->record().chipId, blast.ball->type(), blast.position)) {
        queueOrStart(blast, force);
    } else {
        blowSourceBall(blast);
    }
    removeSourceBlow(blast.ball);
    context().bus().dispatch(Blasts::FIRED, blast.ball->record());
}

void GameChipBlowManager::forceBlow(BallMobile* ball) {
    std::map<Chip::Id, BlowData>& unconsumed = blows().unconsumed;
    if (const auto waiting = unconsumed.find(ball->record().chipId); waiting != unconsumed.end()) {
        blowChip(BlowData(waiting->second), true);
    }
}

int GameChipBlowManager::getColorAnimation(const GameChip* chip) {
    return chip && std::ranges::count(SKINNED_TYPES, chip->type()) > 0 ? chip->colorId() : GameChip::DEFAULT_COLOR_ID;
}

int GameChipBlowManager::activeCount() {
    return sequence().running();
}

} // namespace skyrowan
