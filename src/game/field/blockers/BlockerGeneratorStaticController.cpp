/*
 * Gathers generators as they announce themselves and runs their step of the queue. Until the first
 * one comes it listens for `ADD_ELEMENT` alone, and the queue's step is left as it was. From then
 * on a step ends in one of two ways: at once when no generator is charged, or when the count of
 * running animations, raised and lowered by two bus events, comes back to 0.
 */
#include "game/field/blockers/BlockerGeneratorStaticController.h"

#include "game/field/blockers/BlockerGeneratorStatic.h"
#include "game/session/QueueEvent.h"

namespace skyrowan {

void BlockerGeneratorStaticController::construct(EventDispatcher& eventTarget) {
    Object::construct();
    _eventTarget = &eventTarget;
    eventTarget.addEventListener(BlockerGeneratorStaticEvent::ADD_ELEMENT,
                                 callback(this, &BlockerGeneratorStaticController::onAddElement));
}

void BlockerGeneratorStaticController::onAddElement(GameChip* generator) {
    EventDispatcher& bus = *_eventTarget;
    // Only the first generator hooks up the step; doing it again for a later one would register
    // the handlers twice.
    if (_generatorStaticList.empty()) {
        // The queue's own answer to the step goes, so that the step waits for the generators.
        bus.removeEventListeners(QueueEvent::GENERATOR_STATIC_START);
        bus.addEventListener(QueueEvent::GENERATOR_STATIC_START,
                             callback(this, &BlockerGeneratorStaticController::onQueueStep));
        bus.addEventListener(BlockerGeneratorStaticEvent::ADD_ANIMATED_COUNT,
                             callback(this, &BlockerGeneratorStaticController::onAddAnimatedCount));
        bus.addEventListener(BlockerGeneratorStaticEvent::REMOVE_ANIMATED_COUNT,
                             callback(this, &BlockerGeneratorStaticController::onRemoveAnimatedCount));
    }
    // Held weakly: the list keeps no generator alive, and the step passes over an entry that no
    // longer leads to one.
    _generatorStaticList.emplace_back(generator);
}

void BlockerGeneratorStaticController::onQueueStep() {
    // Reset before any generator starts, since a start may already raise the count.
    _animatedCount = 0;
    bool isAnyCharged = false;
    // Walks a copy, because a generator built meanwhile would be appended to the list and could
    // invalidate the iteration.
    for (const auto& entry : std::vector(_generatorStaticList)) {
        auto* generator = as<BlockerGeneratorStatic>(entry.get());
        if (generator && generator->isCharged()) {
            isAnyCharged = true;
            generator->startGeneration();
        }
    }
    if (!isAnyCharged) {
        _eventTarget->dispatch(QueueEvent::DEFAULT_COMLETE);
    }
}

void BlockerGeneratorStaticController::onAddAnimatedCount() {
    ++_animatedCount;
}

// Two departures and two arrivals run 1, 2, 1, 0, and the queue is answered at the last. A
// departure therefore has to be counted before the arrivals that would bring the count to 0.
void BlockerGeneratorStaticController::onRemoveAnimatedCount() {
    if (--_animatedCount == 0) {
        _eventTarget->dispatch(QueueEvent::ACTION_COMPLETE);
    }
}

void BlockerGeneratorStaticController::destroy() {
    // The dispatcher may be gone first; then there is nothing to unhook, and only the list is
    // cleared.
    if (EventDispatcher* bus = _eventTarget.get()) {
        bus->removeEventListener(BlockerGeneratorStaticEvent::ADD_ELEMENT,
                                 callback(this, &BlockerGeneratorStaticController::onAddElement));
        bus->removeEventListener(QueueEvent::GENERATOR_STATIC_START,
                                 callback(this, &BlockerGeneratorStaticController::onQueueStep));
        bus->removeEventListener(BlockerGeneratorStaticEvent::ADD_ANIMATED_COUNT,
                                 callback(this, &BlockerGeneratorStaticController::onAddAnimatedCount));
        bus->removeEventListener(BlockerGeneratorStaticEvent::REMOVE_ANIMATED_COUNT,
                                 callback(this, &BlockerGeneratorStaticController::onRemoveAnimatedCount));
    }
    _generatorStaticList.clear();
}

} // namespace skyrowan
