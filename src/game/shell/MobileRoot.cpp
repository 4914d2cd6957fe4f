/*
 * Switches the game's screens through a `StateMachine` and keeps the tutorial and locker
 * containers above them. `construct` makes the containers, `onHeld` adds the layers once the
 * context holds the root, and `start` builds the machine, registers the screens and may start the
 * first. The root dispatches the machine's started and stopped events again under its own name,
 * and its handlers listen to the root itself. What is specific to the game, such as making a
 * screen by its id, is asked of the context's `RootAssembly`.
 */
#include "game/shell/MobileRoot.h"

#include "engine/core/Error.h"
#include "foundation/Log.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/RootAssembly.h"
#include "game/shell/assets/AssetsDescriptor.h"
#include "game/shell/states/State.h"
#include "game/shell/states/StateView.h"

namespace skyrowan {
namespace {

RootAssembly& assembly() {
    return context().get<RootAssembly>();
}

} // namespace

MobileRoot& MobileRoot::instance() {
    if (MobileRoot* root = context().find<MobileRoot>()) {
        return *root;
    }
    throw Error("Init GameMobileRoot first");
}

bool MobileRoot::hasInstance() {
    return context().find<MobileRoot>() != nullptr;
}

bool MobileRoot::isReady() {
    const MobileRoot* root = context().find<MobileRoot>();
    return root && root->_isReady;
}

// Differs in name from the member `currentStateId` only by the case of the last letter; this one
// also answers, with an empty id, when there is no root.
std::string MobileRoot::currentStateID() {
    const MobileRoot* root = context().find<MobileRoot>();
    return root ? root->currentStateId() : "";
}

// Looks for the names anywhere in the id, so a longer id that contains "game" or "Jigsaw" counts
// too, and case matters. An empty id matches neither, so no game is reported before the first
// screen.
bool MobileRoot::isGameStateId(std::string_view id) {
    return id.find(GAME_STATE) != std::string_view::npos || id.find(JIGSAW_STATE) != std::string_view::npos;
}

void MobileRoot::construct() {
    Sprite::construct();
    _tutorialContainer = make<Sprite>();
    _loadingLockerContainer = make<Sprite>();
}

void MobileRoot::onHeld() {
    // The dialog manager looks for the root's locker container while it is being made.
    assembly().addOverlays(*this);
    // Added after the assembly's layers, so the tutorial lies over them and the locker over
    // everything.
    addChild(_tutorialContainer);
    addChild(_loadingLockerContainer);
}

void MobileRoot::start(Callback<> onStarted) {
    _isReady = false;
    _rootStartedHandler = std::move(onStarted);
    initStates();
    chooseInitialState();
    // Listens before the first switch begins, so that a screen which starts at once is not missed.
    addEventListener(StateMachine::STATE_STARTED, callback(this, &MobileRoot::onFirstStateStarted));
    if (_rootStartedHandler) {
        startState(_initialStateId, Value::list({"bar"}));
    }
}

void MobileRoot::initStates() {
    const auto canvas = make<Sprite>();
    // Goes to the bottom of the child list, because `onHeld` has already added the layers that
    // must cover the screens.
    addChildAt(canvas, 0);
    _machine = make<StateMachine>();
    for (const EventName name : {StateMachine::STATE_STARTED, StateMachine::STATE_STOPPED}) {
        _machine->addEventListener(name,
                                   callback(this, [this](Event& event) { dispatch(event.name(), event.data()); }));
    }
    _machine->setCanvas(canvas);
    for (const char* id : {LOBBY_STATE, GAME_STATE, FARM_STATE, JIGSAW_STATE}) {
        registerState(id);
    }
    for (const std::string& id : assembly().realmStateIds()) {
        registerState(id);
    }
}

void MobileRoot::registerState(const std::string& id) {
    // An empty or unknown id is logged and skipped, so the remaining screens are still registered.
    const Ref<State> state = id.empty() ? nullptr : assembly().createState(id);
    if (!state) {
        Log::log("MobileRoot - createState | invalid state id " + id);
        return;
    }
    state->setNecessaryAssets(DisplayManager::getStateAssetsDescriptor(id));
    _machine->addState(state);
}

void MobileRoot::chooseInitialState() {
    // An empty answer leaves the initial screen as it was, which is the lobby by default.
    if (std::string invitation = assembly().chooseInitialState(); !invitation.empty()) {
        _initialStateId = std::move(invitation);
    }
}

void MobileRoot::startState(const std::string& id, const Value& arguments, const ExtraStateAssets& extras) {
    // Restarting in place takes three things: a game is asked for, a game is shown, and no switch
    // is under way. During a switch the request goes to the machine instead, which must exist by
    // then, so `initStates` has to have run.
    if ((id == GAME_STATE || id == JIGSAW_STATE) && isInGameState() && !_machine->isSwitching()) {
        getCurrentState()->start(callback(this, &MobileRoot::restartInPlace), arguments);
    } else {
        // A realm switched on after the launch, as the developers' episode mode does, has its map made as it is
        // first entered.
        if (!_machine->getStateByID(id)) {
            registerState(id);
        }
        _machine->startState(id, arguments, extras);
    }
}

void MobileRoot::restartInPlace() {
    // Tested again because this runs as a callback: if the game has been left in the meantime,
    // there is nothing to restart.
    if (isInGameState()) {
        getCurrentState()->init();
        getCurrentState()->restart(callback([] { assembly().hideLoadingLocker(); }));
    }
}

void MobileRoot::restartGame(Callback<> onComplete) {
    _machine->restartState(std::move(onComplete));
}

void MobileRoot::endGame(Callback<> onStopped) {
    assembly().showLoadingLocker();
    if (onStopped) {
        _endGameHandler = std::move(onStopped);
        // Registered before the switch below, which is what stops the game's screen.
        addEventListener(StateMachine::STATE_STOPPED, callback(this, &MobileRoot::onGameStopped));
    }
    // A realm's key serves as the id of its map's screen; with no realm set, the lobby is used.
    _machine->startState(context().flags().realm.empty() ? LOBBY_STATE : context().flags().realm);
}

State* MobileRoot::getCurrentState() const {
    return _machine ? _machine->currentState() : nullptr;
}

StateView* MobileRoot::getCurrentStateView() const {
    return getCurrentState() ? getCurrentState()->view() : nullptr;
}

std::string MobileRoot::currentStateId() const {
    return getCurrentState() ? getCurrentState()->stateID() : "";
}

std::string MobileRoot::prevStateId() const {
    return _machine ? _machine->prevStateId() : "";
}

void MobileRoot::setStateStartedHandler(Callback<> handler) {
    _stateStartedHandler = std::move(handler);
    // An empty handler takes the listener off again.
    listenWhile(_machine && _stateStartedHandler, StateMachine::STATE_STARTED,
                callback(this, &MobileRoot::onNextStateStarted));
}

void MobileRoot::setStateStoppedHandler(Callback<> handler) {
    _stateStoppedHandler = std::move(handler);
    listenWhile(_machine && _stateStoppedHandler, StateMachine::STATE_STOPPED,
                callback(this, &MobileRoot::onNextStateStopped));
}

void MobileRoot::listenWhile(bool isWanted, EventName name, const Listener& listener) {
    if (isWanted) {
        addEventListener(name, listener);
    } else {
        // The caller passes a newly made callback, not the one that was added, so removal depends
        // on callbacks to the same object and method comparing equal.
        removeEventListener(name, listener);
    }
}

void MobileRoot::onFirstStateStarted(State* state) {
    // With a start callback, only the chosen first screen counts: if that is "Lobby", a start of
    // "Farm" is passed over and the listener stays. Without one, whichever screen the caller
    // starts first will do.
    if (_rootStartedHandler && state->stateID() != _initialStateId) {
        return;
    }
    removeEventListener(StateMachine::STATE_STARTED, callback(this, &MobileRoot::onFirstStateStarted));
    // Set before the assembly and the handler are called, so that `shown` already works inside
    // them.
    _isReady = true;
    assembly().onFirstStateStarted();
    _rootStartedHandler.callOnce();
}

void MobileRoot::onGameStopped(State* state) {
    // Another screen's stop leaves the handler waiting for the game's.
    if (isGameStateId(state->stateID())) {
        removeEventListener(StateMachine::STATE_STOPPED, callback(this, &MobileRoot::onGameStopped));
        _endGameHandler.callOnce();
    }
}

void MobileRoot::onNextStateStarted() {
    removeEventListener(StateMachine::STATE_STARTED, callback(this, &MobileRoot::onNextStateStarted));
    // Set here as well, so a screen that `onFirstStateStarted` passed over also makes the root
    // ready.
    _isReady = true;
    _stateStartedHandler.callOnce();
}

void MobileRoot::onNextStateStopped() {
    // The listener goes before the handler runs. A handler that sets a new one through
    // `setStateStoppedHandler` would otherwise lose the listener it has just added.
    removeEventListener(StateMachine::STATE_STOPPED, callback(this, &MobileRoot::onNextStateStopped));
    _stateStoppedHandler.callOnce();
}

} // namespace skyrowan
