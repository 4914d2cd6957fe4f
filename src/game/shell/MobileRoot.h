#pragma once

#include "engine/display/Sprite.h"
#include "game/shell/states/StateMachine.h"

#include <functional>
#include <string>
#include <vector>

namespace skyrowan {

class StateView;

/// The root of the game's display tree: the current screen, and above it dialogs, tooltips, tutorial and locker.
/// It sends on its machine's `STATE_STARTED` and `STATE_STOPPED`.
class MobileRoot : public Sprite {
public:
    static constexpr auto CLASS = ClassName{"gameMobile::MobileRoot"};

    static constexpr auto LOBBY_STATE = "Lobby";
    static constexpr auto GAME_STATE = "game";
    static constexpr auto FARM_STATE = "Farm";
    static constexpr auto JIGSAW_STATE = "Jigsaw";

    /// The context's root; throws before start-up has made it (`Context::one`).
    static MobileRoot& instance();
    static bool hasInstance();
    /// Whether the first screen has started.
    static bool isReady();
    /// Empty before the first switch.
    static std::string currentStateID();
    static bool isInGameState() { return isGameStateId(currentStateID()); }
    static bool isGameStateId(std::string_view id);
    /// The screen shown, if it is of that kind; none before the first screen has started.
    template <class Screen>
    static Screen* shown() {
        return isReady() ? as<Screen>(instance().getCurrentState()) : nullptr;
    }

    void construct();
    /// Puts the dialogs and tooltips over the screens, once the context holds the root.
    void onHeld();

    /// Registers the screens. With a callback it starts the first; without one that is left to the caller.
    void start(Callback<> onStarted);
    void initStates();
    /// Asked for a game during a game, it restarts the running one in place.
    void startState(const std::string& id, const Value& arguments = {}, const ExtraStateAssets& extras = {});
    void restartGame(Callback<> onComplete);
    /// Leaves for the current realm's map, and calls back when the game's screen has stopped.
    void endGame(Callback<> onStopped = {});

    State* getCurrentState() const;
    StateView* getCurrentStateView() const;
    std::string currentStateId() const;
    std::string prevStateId() const;

    /// Each is called once, at the next such event.
    void setStateStartedHandler(Callback<> handler);
    void setStateStoppedHandler(Callback<> handler);

    Sprite* tutorialContainer() const { return _tutorialContainer; }
    Sprite* loadingLockerContainer() const { return _loadingLockerContainer; }

private:
    void registerState(const std::string& id);
    void chooseInitialState();
    void restartInPlace();
    void listenWhile(bool isWanted, EventName name, const Listener& listener);
    void onFirstStateStarted(State* state);
    void onGameStopped(State* state);
    void onNextStateStarted();
    void onNextStateStopped();

    Ref<Sprite> _tutorialContainer;
    Ref<Sprite> _loadingLockerContainer;
    Ref<StateMachine> _machine;
    std::string _initialStateId = LOBBY_STATE;
    Callback<> _rootStartedHandler;
    Callback<> _stateStartedHandler;
    Callback<> _stateStoppedHandler;
    Callback<> _endGameHandler;
    bool _isReady = false;
};

} // namespace skyrowan
