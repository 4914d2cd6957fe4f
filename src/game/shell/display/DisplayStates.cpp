#include "game/shell/display/DisplayStates.h"

#include "engine/core/Error.h"
#include "engine/display/Stage.h"
#include "foundation/Log.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"

namespace skyrowan {
namespace {

/// Whether the game in play shows its screen full.
struct DisplayState {
    bool isFullscreenState = false;
};

DisplayState& displayState() {
    return context().one<DisplayState>();
}

/// The host's window keeps the state that it was opened in, as a phone's screen does.
void apply(const std::string& state) {
    if (state != DisplayManager::DISPLAY_NORMAL) {
        throw Error("the window can only be shown {}", DisplayManager::DISPLAY_NORMAL);
    }
}

/// Once, at the next resize of the host's screen after a change of the display state.
void resizeAfterChange() {
    DisplayManager::stage()->removeEventListener(Stage::RESIZE, callback(&resizeAfterChange));
    DisplayManager::checkStageResize();
}

} // namespace

bool DisplayStates::isFullscreen() {
    return displayState().isFullscreenState;
}

void DisplayStates::onChange(const std::string& state) {
    displayState().isFullscreenState =
        state == DisplayManager::DISPLAY_FULL_SCREEN || state == DisplayManager::DISPLAY_FULL_SCREEN_INTERACTIVE;
    context().bus().dispatch(GameEvents::FULLSCREEN_TOGGLED, displayState().isFullscreenState);
    DisplayManager::checkStageResize();
    if (DisplayObjectContainer* native = DisplayManager::stage()) {
        native->addEventListener(Stage::RESIZE, callback(&resizeAfterChange));
    }
}

void DisplayStates::set(const std::string& state) {
    try {
        apply(state);
    } catch (const std::exception& error) {
        Log::warning("Try to set displayState to '" + state + "': " + error.what());
    }
}

} // namespace skyrowan
