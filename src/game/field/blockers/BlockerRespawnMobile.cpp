/*
 * Spreads a blocker over neighbouring balls, by at most one cell in each pass. Every instance
 * listens for the end of a move and adds a candidate cell to a pool shared through the level; the
 * one that Spreaders::lastOfPass picks out then grows a single new blocker and ends the pass. The
 * pass belongs to the level, while the flag for a spent move belongs to the game context and so
 * outlasts a level.
 */
#include "game/field/blockers/BlockerRespawnMobile.h"

#include "engine/display/Image.h"
#include "engine/time/Chance.h"
#include "game/board/BoardRecords.h"
#include "game/board/FreeBalls.h"
#include "game/board/TurnState.h"
#include "game/field/effects/GameChipBlowAnimationManager.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/sound/Sounds.h"

#include <algorithm>

namespace skyrowan {

namespace {

EventDispatcher& bus() {
    return context().bus();
}

} // namespace

Spreaders::Pass& BlockerRespawnMobile::pass() {
    return context().level().one<Spreaders::Pass>();
}

BlockerRespawnMobile::MoveSpent& BlockerRespawnMobile::moveSpent() {
    return context().one<MoveSpent>();
}

// Sets the count to zero as well, so it belongs before the level's spreaders are constructed: each
// adds itself to that count only once.
void BlockerRespawnMobile::resetSharedState() {
    pass() = {};
}

void BlockerRespawnMobile::construct(bool fromChild) {
    BlockerMobile::construct(fromChild);
    ++pass().count;
    setType(ChipTypes::RESPAWN);
    setTypeId(TYPE_ID);
    setAnimationType("BlockerRespawnDestroy");
    showSprite(ImageManagerMobile::createImage("respawn"));
    setTaskAvailable();
    bus().addEventListener(GameEvents::MOVE_END, callback(this, &BlockerRespawnMobile::onMoveEnd));
}

void BlockerRespawnMobile::onMoveEnd() {
    const auto& field = context().level().field;
    // MOVE_END can come while the field is still moving, so nothing is offered until the turn is
    // idle, no ball is active and a move has been spent.
    if (!field || TurnState::ofLevel().state() != GameStates::IDLE || TurnState::ofLevel().activeBallsCount() != 0 ||
        !context().level().initialized || !moveSpent().isSpent) {
        return;
    }
    if (Spreaders::offers(pass(), removed())) {
        respawn();
    }
    if (Spreaders::lastOfPass(pass())) {
        // Growth comes before endPass because it draws on the pool and flags of the pass that is
        // ending.
        respawnOneBlock();
        Spreaders::endPass(pass());
    }
}

bool BlockerRespawnMobile::canOvergrow(GridPoint cell) {
    const BoardRecords& board = *context().level().field->board;
    return FreeBalls::canOvergrow(board.ball(cell), board.blocker(cell), board.cell(cell));
}

// Adds nothing when no cell beside this one can be overgrown. Two spreaders next to the same ball
// may both add its cell; duplicates are not filtered here.
void BlockerRespawnMobile::respawn() {
    const FieldMobile& field = *context().level().field;
    if (const auto cell =
            FreeBalls::growthOf(position(), field.board->balls(), field.board->blockers(), field.board->cells())) {
        pass().pool.push_back(*cell);
    }
}

void BlockerRespawnMobile::respawnOneBlock() {
    // Each cell can be tested again through canOvergrow as it is chosen, against the board as it
    // is now and not as it was when the pool was filled.
    if (const auto cell = Spreaders::growth(pass(), &canOvergrow, context().level().bombBlowing, &Chance::random)) {
        FieldMobile& field = *context().level().field;
        const auto grown = make<BlockerRespawnMobile>();
        grown->setPosition(*cell);
        // The ball is held by reference before the blocker takes its cell, so it can still be
        // destroyed and cleared afterwards.
        const Ref<BallMobile> overgrown = field.balls[*cell];
        field.addBlocker(grown);
        grown->playCreationAnimation();
        context().get<Sounds>().playSound("sound_jam_respawn");
        overgrown->destroy();
        field.balls.set(*cell, nullptr);
    }
    // Cleared even when nothing grew, so further MOVE_END events do nothing until another move is
    // spent. A spreader just created is held back by it too.
    moveSpent().isSpent = false;
}

void BlockerRespawnMobile::blow() {
    if (checkBlow()) {
        Spreaders::hit(record(), pass(), *this);
    }
}

// Calls the base directly, as this class's own blow would go back into Spreaders::hit.
void BlockerRespawnMobile::go() {
    BlockerMobile::blow();
}

void BlockerRespawnMobile::animateRemove() {
    if (!playBlowAnimation()) {
        context().get<Sounds>().playSound("sound_fly_ladybird");
        return;
    }
    auto request = blowAnimationRequest();
    // With an animation, the sound waits until the animation starts to play; without one, it plays
    // at once.
    request.playCallback = callback([](DisplayObject*) { context().get<Sounds>().playSound("sound_fly_ladybird"); });
    GameChipBlowAnimationManager::createBlowAnimation(request);
}

void BlockerRespawnMobile::playCreationAnimation() {
    const auto picture = sprite();
    // The sprite stays transparent while the creation animation stands in for it, and shows again
    // on completion.
    picture->setAlpha(0);
    GameChipBlowAnimationProperties request;
    request.animName = "BlockerRespawnCreate";
    request.animType = GameChipBlowAnimationProperties::RESPAWN_ANIM_NAME;
    request.position = centerPosition();
    request.completeCallback = callback(this, [picture](DisplayObject*) { picture->setAlpha(1); });
    GameChipBlowAnimationManager::createBlowAnimation(request);
}

void BlockerRespawnMobile::destroy() {
    bus().removeEventListener(GameEvents::MOVE_END, callback(this, &BlockerRespawnMobile::onMoveEnd));
    BlockerMobile::destroy();
}

} // namespace skyrowan
