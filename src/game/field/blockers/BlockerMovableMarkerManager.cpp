#include "game/field/blockers/BlockerMovableMarkerManager.h"

#include "game/field/blockers/BlockerMovableMarker.h"
#include "game/field/match/FieldMobile.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/session/QueueEvent.h"

#include <algorithm>

namespace skyrowan {

namespace {

EventDispatcher& bus() {
    return context().bus();
}

bool isStanding(const BlockerMobile* carrier) {
    return carrier && !carrier->blowed() && !carrier->removed() && !carrier->destroyed();
}

} // namespace

const Ref<BlockerMovableMarkerManager>& BlockerMovableMarkerManager::instance() {
    if (!_instance) {
        _instance = make<BlockerMovableMarkerManager>();
    }
    return _instance;
}

void BlockerMovableMarkerManager::construct() {
    Object::construct();
    const auto& level = context().flags().currentLevel;
    _moveInterval = level ? level->blMovableMarkerTurn() : 0;
    _moveIntervalCountDown = _moveInterval;
    bus().addEventListener(GameEvents::NEW_GAME_STARTED, callback(this, &BlockerMovableMarkerManager::onGameStarted));
    bus().addEventListener(QueueEvent::BLOCKER_MOVABLE_MARKER_START,
                           callback(this, &BlockerMovableMarkerManager::onQueueStep));
}

void BlockerMovableMarkerManager::destroy() {
    if (const auto manager = std::exchange(_instance, nullptr)) {
        manager->stopListening();
        manager->_markers.clear();
    }
}

void BlockerMovableMarkerManager::stopListening() {
    bus().removeEventListener(GameEvents::NEW_GAME_STARTED,
                              callback(this, &BlockerMovableMarkerManager::onGameStarted));
    bus().removeEventListener(QueueEvent::BLOCKER_MOVABLE_MARKER_START,
                              callback(this, &BlockerMovableMarkerManager::onQueueStep));
    if (const auto& field = context().level().field) {
        field->animationClock().removeDelayedCalls(callback(this, &BlockerMovableMarkerManager::onJumped));
    }
}

void BlockerMovableMarkerManager::addMarker(BlockerMovableMarker* marker) {
    _markers.emplace_back(marker);
}

void BlockerMovableMarkerManager::removeMarker(BlockerMovableMarker* marker) {
    if (_instance) {
        std::erase(_instance->_markers, Ref(marker));
    }
}

void BlockerMovableMarkerManager::onGameStarted() {
    bus().removeEventListener(GameEvents::NEW_GAME_STARTED,
                              callback(this, &BlockerMovableMarkerManager::onGameStarted));
    if (_markers.empty()) {
        destroy();
        return;
    }
    for (const auto& marker : std::vector(_markers)) {
        BlockerMobile* carrier = context().level().field->blockers[marker->position()];
        if (carrier && std::ranges::count(TARGET_BLOCKERS, carrier->type()) > 0) {
            marker->setTargetBlocker(carrier);
        } else {
            marker->destroy();
        }
    }
}

void BlockerMovableMarkerManager::onQueueStep() {
    // The queue's own answer has moved it on already; a level without markers left needs nothing more.
    if (_markers.empty() || --_moveIntervalCountDown >= 0) {
        return;
    }
    FieldMobile::Blockers ridden;
    for (const auto& marker : _markers) {
        if (marker->targetBlocker()) {
            ridden.push_back(marker->targetBlocker());
        }
    }
    auto candidates = FieldMobile::getBlockersByType(ridden, {std::begin(TARGET_BLOCKERS), std::end(TARGET_BLOCKERS)});
    std::ranges::stable_sort(candidates, std::greater{}, [](const auto& carrier) { return carrier->charges(); });
    FieldMobile& field = *context().level().field;
    for (std::size_t i = 0; i < std::min(candidates.size(), _markers.size()); ++i) {
        const auto& marker = _markers[i];
        if (!isStanding(marker->targetBlocker())) {
            continue;
        }
        const auto& carrier = candidates[i];
        marker->playStartMoveAnimation();
        field.markerFly(marker, std::nullopt, {carrier->x(), carrier->y()}, MOVE_SECONDS,
                        callback(marker.get(), &BlockerMovableMarker::playStopMoveAnimation));
        marker->setTargetBlocker(carrier);
        field.moveMarker(marker, carrier->position());
    }
    field.animationClock().delayCall(callback(this, &BlockerMovableMarkerManager::onJumped), MOVE_SECONDS);
    _moveIntervalCountDown = _moveInterval;
}

void BlockerMovableMarkerManager::onJumped() {
    bus().dispatch(QueueEvent::ACTION_COMPLETE);
}

} // namespace skyrowan
