/*
 * Manages the layout and panels that a screen's view shows, from the queued steps of its building
 * to their removal when the screen is left. The panels are made only when first asked for, and
 * `initLayout` fills them only if they exist by then.
 */
#include "game/shell/states/StateView.h"

#include "engine/core/Error.h"
#include "foundation/Log.h"
#include "game/session/Context.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/states/ScreenPanels.h"
#include "game/shell/states/State.h"
#include "game/shell/states/StateLayout.h"
#include "game/shell/states/StateViewHelper.h"

namespace skyrowan {

void StateView::onRemoveFromStage() {
    removeLayout();
    // Leaving in the middle of a tween must not leave the view marked as still playing.
    _effectsPlaying = false;
}

// Each call drops the front step, whichever step has finished, so only the count matters: with two
// queued, the first call logs a length of 1 and the second calls `_initComplete`. An empty queue
// is allowed, for a building with no delayed steps.
void StateView::initQueueStepComplete() {
    if (!_initQueue.empty()) {
        _initQueue.erase(_initQueue.begin());
    }
    if (_initQueue.empty() && _initComplete) {
        Log::info(fmt::format("{} init complete", className().name()));
        _initComplete.callOnce();
    } else {
        Log::info(fmt::format("{} init: queue length={}", className().name(), _initQueue.size()));
    }
}

ScreenPanels* StateView::screenPanels() {
    if (!_panels) {
        // A maker that gives none is asked again at the next call.
        _panels = context().get<ScreenPanelsMaker>().makePanels();
    }
    return _panels;
}

void StateView::initLayout(const State* state, const std::string& postfix) {
    if (!state) {
        throw Error("Invalid state value");
    }
    if (state->stateID().empty()) {
        throw Error("Invalid stateID");
    }
    const StateViewHelper helper(state->stateID(), postfix);
    if (!_layout) {
        _layout = make<StateLayout>();
    }
    _layout->init(helper.stateViewLayoutName());
    if (!_layout->rootBlock()) {
        return;
    }
    if (_panels && helper.stateViewConfig()) {
        _panels->init(_layout, helper.stateViewConfig());
    }
    addChild(_layout->rootBlock());
}

void StateView::updateLayout(bool isLandscape) {
    if (!_layout || !_layout->rootBlock()) {
        return;
    }
    _layout->updateOrientation(isLandscape);
    if (_panels) {
        // The panels may hide blocks, whose room the second pass closes.
        _panels->updateOrientation(isLandscape);
        _layout->updateOrientation(isLandscape);
    }
    addChild(_layout->rootBlock());
}

void StateView::removeLayout() {
    // The panels go first, as they were initialised with this layout.
    removePanels();
    if (_layout) {
        std::exchange(_layout, nullptr)->remove();
    }
}

void StateView::removePanels() {
    if (_panels) {
        _panels->remove();
        _panels = nullptr;
    }
}

void StateView::playEffects(const std::string& groupName, Callback<> onComplete) {
    if (!screenPanels()) {
        onComplete();
        return;
    }
    // Set before the tweens start, because a callback that came at once would otherwise have its
    // false overwritten.
    _effectsPlaying = true;
    _panels->startPanelsTweens(groupName, callback(this, [this, onComplete] {
                                   _effectsPlaying = false;
                                   onComplete();
                               }));
}

} // namespace skyrowan
