/*
 * Carries a switch of screens through a chain of callbacks: `startState` locks the dialogs and
 * releases the old screen's assets, then come the loading, the old screen's stop, the new screen's
 * preload and its start, and `onStarted` ends the switch. The new screen is already `_current`
 * during all of this, while the old one stays in `_previous` until it has been stopped.
 * `_isSwitching` spans the chain and refuses a second switch. Each stage runs inside
 * `duringSwitch`, so an exception ends the switch.
 */
#include "game/shell/states/StateMachine.h"

#include "engine/assets/TextureAtlas.h"
#include "engine/core/Error.h"
#include "engine/display/Display.h"
#include "engine/time/SystemTime.h"
#include "foundation/Log.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/session/Tracking.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/assets/AssetsDescriptor.h"
#include "game/shell/states/State.h"
#include "game/shell/states/StateDialogs.h"
#include "game/shell/states/StateView.h"

namespace skyrowan {
namespace {

// Disposal comes first, while the descriptor still lists this start's extras. `loadAssets`
// overwrites only the atlases and skeletons, so extra fonts, sounds and music would carry over to
// the screen's next start if they were not cleared here.
void releaseAssets(AssetsDescriptor* assets) {
    if (!assets) {
        return;
    }
    DisplayManager::disposeStateAssets(assets);
    assets->additionalAtlases.clear();
    assets->additionalFonts.clear();
    assets->additionalSkeletons.clear();
    assets->additionalSounds.clear();
    assets->additionalMusic.clear();
}

} // namespace

void StateMachine::setCanvas(DisplayObjectContainer* canvas) {
    _canvas = canvas;
}

// A second screen with the same id replaces the first.
void StateMachine::addState(State* state) {
    _states[state->stateID()] = state;
}

State* StateMachine::getStateByID(const std::string& id) const {
    const auto found = _states.find(id);
    return found == _states.end() ? nullptr : found->second.get();
}

template <class Step>
void StateMachine::duringSwitch(const Step& step) {
    try {
        step();
    } catch (...) {
        // Without this, a failed stage would leave the flag set and every later switch to another
        // screen would be refused.
        _isSwitching = false;
        throw;
    }
}

void StateMachine::startState(const std::string& id, const Value& arguments, const ExtraStateAssets& extras) {
    // Since `_current` changes at the beginning of a switch, asking again for the screen that is
    // being loaded ends here, without the warning below.
    if (_current && _current->stateID() == id) {
        return;
    }
    if (_isSwitching) {
        Log::warning("StateMachine | refused to switch to", id, "while switching to", _current->stateID());
        return;
    }
    State* next = getStateByID(id);
    // The lookup comes before the locker and the flag, so an unknown id leaves the machine as it
    // was.
    if (!next) {
        throw Error(id);
    }
    context().get<StateDialogs>().lock(_current != nullptr);
    _isSwitching = true;
    // Going from "map" to "level" makes `_previous` the map and `_current` the level, and the
    // arguments move along in the same way.
    _previous = std::exchange(_current, next);
    _previousArguments = std::exchange(_arguments, arguments);
    duringSwitch([&] {
        clearPreviousState();
        loadAssets(extras);
    });
}

// Loads nothing and sets no switching flag; a screen must be current.
void StateMachine::restartState(Callback<> onComplete) {
    _current->restart(std::move(onComplete));
}

void StateMachine::clearPreviousState() {
    if (!_previous) {
        return;
    }
    _previousId = _previous->stateID();
    // Only the view and the assets go at this point; the screen's own `stop` waits until the next
    // screen's assets are loaded.
    _previous->view()->removeFromParent(true);
    releaseAssets(_previous->necessaryAssets());
    // Pictures kept for every screen that only the screen gone drew let go of their textures, which would otherwise
    // stand beside the next screen's; those that the next draws as it comes stay.
    if (Display* display = Display::current()) {
        std::vector<const Texture*> kept;
        for (const std::string& name : _current->startAtlasesDrawnAtOnce()) {
            if (const Ref<TextureAtlas> atlas = DisplayManager::getTextureAtlas(name)) {
                kept.push_back(atlas->texture().get());
            }
        }
        display->letGoUnusedTextures(kept);
    }
    context().get<StateDialogs>().hide("SettingsDialogMobile");
}

void StateMachine::loadAssets(const ExtraStateAssets& extras) {
    if (DebugSwitches::isIntegrationMode()) {
        // In this mode the descriptor is fetched anew at each start, replacing the one that the
        // screen held.
        _current->setNecessaryAssets(DisplayManager::getStateAssetsDescriptor(_current->stateID()));
    }
    AssetsDescriptor* assets = _current->necessaryAssets();
    if (assets) {
        assets->additionalAtlases = extras.atlases;
        assets->additionalSkeletons = extras.skeletons;
        // A screen that adds atlases of its own, as the map does for its episodes, adds them to this start's.
        assets = _current->necessaryAssets();
    }
    DisplayManager::loadStateAssets(assets, callback(this, &StateMachine::onAssetsLoaded), extras.parameters);
}

void StateMachine::onAssetsLoaded() {
    duringSwitch([this] {
        if (_previous) {
            _previous->stop();
            // Listeners can still read `prevState` and `prevArgs`, which are cleared only after
            // the event.
            dispatch(STATE_STOPPED, _previous);
            _previous = nullptr;
            _previousArguments = {};
        } else {
            // No previous screen means the game's first start; a running time of 2500 is reported
            // as 2.5.
            context().get<Tracking>().trackCompleteLoad(SystemTime::runningTime() / 1000.0);
        }
        _current->preload(callback(this, &StateMachine::onPreloaded));
    });
}

void StateMachine::onPreloaded() {
    duringSwitch([this] { _current->start(callback(this, &StateMachine::onStarted), _arguments); });
}

void StateMachine::onStarted() {
    duringSwitch([this] {
        _current->onEnter();
        // Index 0 puts the screen behind whatever else the canvas holds.
        _canvas->addChildAt(_current->view(), 0);
    });
    // Cleared before the event, so that a listener can start the next switch at once.
    _isSwitching = false;
    dispatch(STATE_STARTED, _current);
    // A listener may have begun the next switch, which the locker now covers.
    if (!_isSwitching) {
        context().get<StateDialogs>().unlock();
    }
}

} // namespace skyrowan
