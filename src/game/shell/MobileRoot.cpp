#include "game/shell/MobileRoot.h"

#include "engine/core/Error.h"
#include "foundation/Log.h"
#include "game/farm/map/FarmState.h"
#include "game/field/model/LevelInfo.h"
#include "game/jigsaw/screen/JigsawState.h"
#include "game/level/screen/GameState.h"
#include "game/map/MapState.h"
#include "game/player/AppUserModel.h"
#include "game/player/levels/WinProgress.h"
#include "game/realms/AESManager.h"
#include "game/realms/EEManager.h"
#include "game/realms/EESManager.h"
#include "game/realms/EpisodeManagersFactory.h"
#include "game/realms/SEManager.h"
#include "game/realms/STEESManager.h"
#include "game/realms/map/MapStateExtraEpisode.h"
#include "game/session/GVars.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shell/assets/AssetsDescriptor.h"
#include "game/tracking/TrackGame.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/tooltips/TooltipManager.h"

namespace skyrowan {
namespace {

Weak<MobileRoot> root;

bool hasOwnMap(const std::string& realm) {
    return Realms::isExtraEpisode(realm) || Realms::isStoryEpisode(realm) || Realms::isExtraEpisodeServer(realm) ||
           Realms::isAdditionalEpisodeServer(realm) || Realms::isSingleTimerEpisodeServer(realm);
}

Ref<State> createState(const std::string& id) {
    if (id == MobileRoot::LOBBY_STATE) {
        return make<MapState>();
    }
    if (id == MobileRoot::GAME_STATE) {
        return make<GameState>();
    }
    if (id == MobileRoot::FARM_STATE) {
        return make<FarmState>();
    }
    if (id == MobileRoot::JIGSAW_STATE) {
        return make<JigsawState>();
    }
    return hasOwnMap(id) ? make<MapStateExtraEpisode>(id) : nullptr;
}

void standAtEndOfHistory(const std::string& realm) {
    GVars::setCurrentLevel(LevelInfo::getLevelInfoByObject());
    if (const History history = Main::userModel()->getHistoryByRealm(realm)) {
        GVars::currentLevel()->setIdLevel(static_cast<int>(history->size()));
    }
}

} // namespace

MobileRoot& MobileRoot::instance() {
    if (!root) {
        throw Error("Init GameMobileRoot first");
    }
    return *root;
}

bool MobileRoot::hasInstance() {
    return root != nullptr;
}

bool MobileRoot::isReady() {
    return root && root->_isReady;
}

std::string MobileRoot::currentStateID() {
    return root ? root->currentStateId() : "";
}

bool MobileRoot::isGameStateId(std::string_view id) {
    return id.find(GAME_STATE) != std::string_view::npos || id.find(JIGSAW_STATE) != std::string_view::npos;
}

void MobileRoot::construct() {
    if (root) {
        throw Error("Double initialization");
    }
    Sprite::construct();
    root = this;
    // The dialog manager looks for the locker's container while it is being made.
    _tutorialContainer = make<Sprite>();
    _loadingLockerContainer = make<Sprite>();
    addChild(&DialogManager::instance());
    addChild(&TooltipManager::instance());
    addChild(_tutorialContainer);
    addChild(_loadingLockerContainer);
}

void MobileRoot::start(Callback<> onStarted) {
    _isReady = false;
    _rootStartedHandler = std::move(onStarted);
    initStates();
    chooseInitialState();
    addEventListener(StateMachine::STATE_STARTED, callback(this, &MobileRoot::onFirstStateStarted));
    if (_rootStartedHandler) {
        startState(_initialStateId, Value::list({"bar"}));
    }
}

void MobileRoot::initStates() {
    const auto canvas = make<Sprite>();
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
    const AbstractEpisodeManager* managers[] = {&EEManager::instance(), &EESManager::instance(), &SEManager::instance(),
                                                &AESManager::instance(), &STEESManager::instance()};
    for (const AbstractEpisodeManager* manager : managers) {
        for (const std::string& key : manager->getExtraEpisodesKeys()) {
            registerState(key);
        }
    }
}

void MobileRoot::registerState(const std::string& id) {
    const Ref<State> state = id.empty() ? nullptr : createState(id);
    if (!state) {
        Log::log("MobileRoot - createState | invalid state id " + id);
        return;
    }
    state->setNecessaryAssets(DisplayManager::getStateAssetsDescriptor(id));
    _machine->addState(state);
}

void MobileRoot::chooseInitialState() {
    const std::string invitation = EpisodeManagersFactory::getEEKeyToInvite();
    if (invitation.empty()) {
        return;
    }
    _initialStateId = invitation;
    TrackGame::instance().ts1().extraEpisodeEnter(invitation, Variables::Place::EXTRA_EPISODE_START_GAME,
                                                  WinProgress::getLastWinLevelId(Realms::REGULAR), GVars::realm(),
                                                  GVars::currentLevel()->levelType());
    standAtEndOfHistory(invitation);
}

void MobileRoot::startState(const std::string& id, const Value& arguments, const ExtraStateAssets& extras) {
    if ((id == GAME_STATE || id == JIGSAW_STATE) && isInGameState() && !_machine->isSwitching()) {
        getCurrentState()->start(callback(this, &MobileRoot::restartInPlace), arguments);
    } else {
        _machine->startState(id, arguments, extras);
    }
}

void MobileRoot::restartInPlace() {
    if (isInGameState()) {
        getCurrentState()->init();
        getCurrentState()->restart(callback(&DialogManager::hideLoadingLocker));
    }
}

void MobileRoot::restartGame(Callback<> onComplete) {
    _machine->restartState(std::move(onComplete));
}

void MobileRoot::endGame(Callback<> onStopped) {
    DialogManager::showLoadingLockerWithMoblieRoot(true);
    if (onStopped) {
        _endGameHandler = std::move(onStopped);
        addEventListener(StateMachine::STATE_STOPPED, callback(this, &MobileRoot::onGameStopped));
    }
    _machine->startState(GVars::realm().empty() ? LOBBY_STATE : GVars::realm());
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
        removeEventListener(name, listener);
    }
}

void MobileRoot::onFirstStateStarted(State* state) {
    if (_rootStartedHandler && state->stateID() != _initialStateId) {
        return;
    }
    removeEventListener(StateMachine::STATE_STARTED, callback(this, &MobileRoot::onFirstStateStarted));
    _isReady = true;
    TooltipManager::instance().initConfig();
    _rootStartedHandler.callOnce();
}

void MobileRoot::onGameStopped(State* state) {
    if (isGameStateId(state->stateID())) {
        removeEventListener(StateMachine::STATE_STOPPED, callback(this, &MobileRoot::onGameStopped));
        _endGameHandler.callOnce();
    }
}

void MobileRoot::onNextStateStarted() {
    removeEventListener(StateMachine::STATE_STARTED, callback(this, &MobileRoot::onNextStateStarted));
    _isReady = true;
    _stateStartedHandler.callOnce();
}

void MobileRoot::onNextStateStopped() {
    removeEventListener(StateMachine::STATE_STOPPED, callback(this, &MobileRoot::onNextStateStopped));
    _stateStoppedHandler.callOnce();
}

} // namespace skyrowan
