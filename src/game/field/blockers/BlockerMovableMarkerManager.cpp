/*
 * Keeps the markers of a level, pairs each with a carrier when the game starts, and has them leap
 * when their queue step comes due. On such a step it passes the carriers to the board, which
 * chooses the jumps and calls `jump` back for each. A jump names its marker by its index in
 * `_markers`, so that order links the question to the answers.
 */
#include "game/field/blockers/BlockerMovableMarkerManager.h"

#include "game/board/BoardRecords.h"
#include "game/board/Chip.h"
#include "game/field/blockers/BlockerMovableMarker.h"
#include "game/field/match/FieldMobile.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/session/QueueEvent.h"

#include <algorithm>
#include <utility>

namespace skyrowan {

namespace {

EventDispatcher& bus() {
    return context().bus();
}

} // namespace

const Ref<BlockerMovableMarkerManager>& BlockerMovableMarkerManager::ofLevel() {
    Ref<BlockerMovableMarkerManager>& manager = context().level().markerManager;
    if (!manager) {
        manager = make<BlockerMovableMarkerManager>();
    }
    return manager;
}

void BlockerMovableMarkerManager::construct() {
    Object::construct();
    const auto& level = context().flags().currentLevel;
    // A turn of 2 lets two runs of the step pass and jumps on the third; without a level the turn
    // is 0, which jumps on each run.
    _countdown = Markers::Countdown(level ? level->blMovableMarkerTurn() : 0);
    bus().addEventListener(GameEvents::NEW_GAME_STARTED, callback(this, &BlockerMovableMarkerManager::onGameStarted));
    bus().addEventListener(QueueEvent::BLOCKER_MOVABLE_MARKER_START,
                           callback(this, &BlockerMovableMarkerManager::onQueueStep));
}

void BlockerMovableMarkerManager::destroy() {
    // The level's slot is emptied first, while the local `Ref` keeps the manager alive for the
    // cleanup. A `removeMarker` that arrives meanwhile finds no manager and does nothing.
    if (const auto manager = std::exchange(context().level().markerManager, nullptr)) {
        manager->stopListening();
        manager->_markers.clear();
    }
}

void BlockerMovableMarkerManager::stopListening() {
    bus().removeEventListener(GameEvents::NEW_GAME_STARTED,
                              callback(this, &BlockerMovableMarkerManager::onGameStarted));
    bus().removeEventListener(QueueEvent::BLOCKER_MOVABLE_MARKER_START,
                              callback(this, &BlockerMovableMarkerManager::onQueueStep));
    if (_timeline) {
        // The pending answer would call back into this manager, so it is cancelled and its id
        // reset to 0.
        _timeline->cancel(std::exchange(_answer, 0));
    }
}

void BlockerMovableMarkerManager::addMarker(BlockerMovableMarker* marker) {
    _markers.emplace_back(marker);
}

void BlockerMovableMarkerManager::removeMarker(BlockerMovableMarker* marker) {
    if (const auto& manager = context().level().markerManager) {
        std::erase(manager->_markers, Ref(marker));
    }
}

void BlockerMovableMarkerManager::onGameStarted() {
    bus().removeEventListener(GameEvents::NEW_GAME_STARTED,
                              callback(this, &BlockerMovableMarkerManager::onGameStarted));
    if (_markers.empty()) {
        destroy();
        return;
    }
    // The loop runs over a copy because `destroy` on a marker without a carrier erases it from
    // `_markers` through `removeMarker`.
    for (const auto& marker : std::vector(_markers)) {
        BlockerMobile* carrier = context().level().field->blockers[marker->position()];
        if (carrier && Markers::isCarrier(&carrier->record())) {
            marker->setTargetBlocker(carrier);
        } else {
            marker->destroy();
        }
    }
}

void BlockerMovableMarkerManager::onQueueStep() {
    // The queue's own answer has moved it on already; a level without markers left needs nothing more.
    if (_markers.empty() || !Markers::jumpsNow(_countdown)) {
        return;
    }
    std::vector<const Chip*> carriers;
    for (const auto& marker : _markers) {
        // A marker that stands alone gets a null entry instead of being skipped, which keeps the
        // indices in step with `_markers`.
        carriers.push_back(marker->targetBlocker() ? &marker->targetBlocker()->record() : nullptr);
    }
    FieldMobile& field = *context().level().field;
    if (!_timeline) {
        _timeline.emplace(field, *this);
    }
    _answer = Markers::carryOut(Markers::jumps(carriers, field.board->blockers()), *_timeline, *this);
}

void BlockerMovableMarkerManager::jump(const Markers::Jump& jump) {
    FieldMobile& field = *context().level().field;
    const auto& marker = _markers[jump.marker];
    const Ref<BlockerMobile> carrier = field.blockers[jump.onto];
    // The start animation places the particle at the marker's present spot, so it has to come
    // before the flight.
    marker->playStartMoveAnimation();
    field.markerFly(marker, std::nullopt, {carrier->x(), carrier->y()}, Markers::JUMP_SECONDS,
                    callback(marker.get(), &BlockerMovableMarker::playStopMoveAnimation));
    // The ride and the grid change at once, while the view is still on its way; only the stop
    // animation waits for the landing.
    marker->setTargetBlocker(carrier);
    field.moveMarker(marker, carrier->position());
}

} // namespace skyrowan
