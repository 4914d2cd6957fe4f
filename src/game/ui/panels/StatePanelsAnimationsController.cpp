/*
 * Plays one animation at a time and lets the clock call for the next. update stops the animations
 * it finds and collects them as turns; playNext plays one turn, moves the index on and schedules
 * itself after that entry's duration, until destroy cancels the pending call.
 */
#include "game/ui/panels/StatePanelsAnimationsController.h"

#include "engine/time/Clock.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/shell/states/StatePanelsConfig.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

void StatePanelsAnimationsController::construct(std::vector<Ref<StatePanelsAnimationConfig>> entries) {
    _entries = std::move(entries);
    std::erase(_entries, nullptr);
}

void StatePanelsAnimationsController::update(const StatePanels& panels) {
    _turns.clear();
    _next = 0;
    for (const auto& entry : _entries) {
        const PanelController* panel = panels.getPanelController(entry->name.value_or(""));
        if (!panel || !panel->isActive() || !panel->view()) {
            continue;
        }
        if (IBoneAnimation* animation = panel->view()->getAnimationByName(entry->animationName)) {
            animation->gotoAndStop(animation->currentAnimationName());
            _turns.push_back({entry, animation});
        }
    }
    playNext();
}

void StatePanelsAnimationsController::playNext() {
    // update may arrive in the middle of a turn; without the cancel, the earlier call would go on
    // as a second chain.
    _pending.cancel();
    if (_turns.empty()) {
        return;
    }
    // With three turns, _next runs 0, 1, 2, 3 and the remainder gives 0, 1, 2, 0.
    const Turn turn = _turns[_next++ % _turns.size()];
    turn.animation->playAnimation(turn.animation->currentAnimationName(), turn.entry->repeatCount);
    _pending.hold(
        Clock::main().delayCall(callback(this, &StatePanelsAnimationsController::playNext), turn.entry->duration));
}

void StatePanelsAnimationsController::destroy() {
    _pending.cancel();
    _turns.clear();
    _entries.clear();
}

} // namespace skyrowan
