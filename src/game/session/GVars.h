#pragma once

#include "engine/core/EventDispatcher.h"
#include "game/session/GameStates.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class DisplayObjectContainer;
class FieldMobile;
class LevelInfo;
class MathRandom;

/// The state of the level in play, a few flags that outlive screens, and the global event bus.
class GVars {
public:
    /// The soft currency that `softSubtracted` holds while no reward waits for its presentation.
    static constexpr double NO_PENDING_REWARD = -1;

    GVars() = delete;

    /// The bus; its names are in `GameEvents`.
    static EventDispatcher& eventDispatcherMobile();

    /// Empty outside a level.
    static const Ref<FieldMobile>& field() { return _field; }
    static void setField(Ref<FieldMobile> field) { _field = std::move(field); }
    /// The level screen's view.
    static const Ref<DisplayObjectContainer>& globalLayerMobile() { return _globalLayerMobile; }
    static void setGlobalLayerMobile(Ref<DisplayObjectContainer> layer) { _globalLayerMobile = std::move(layer); }
    /// The level that is being prepared or played.
    static const Ref<LevelInfo>& currentLevel() { return _currentLevel; }
    static void setCurrentLevel(Ref<LevelInfo> level) { _currentLevel = std::move(level); }

    static GameStates state() { return _state; }
    /// A change sends `STATE_CHANGE`; if the state is then ready for a turn, the move is reported as complete to the
    /// answer that the rules set here.
    static void setState(GameStates state);
    static void setMoveCompleteAnswer(void (*answer)()) { _moveCompleteAnswer = answer; }
    /// Input is blocked while the level is busy or ending, and once the player has neither moves nor time left; the
    /// player's moves are asked of the source that the application sets here, and without one there are none.
    static bool inputBlocked();
    static void setMovesLeftSource(int (*movesLeft)()) { _movesLeft = movesLeft; }

    /// Draws the starting colours; each field replaces it.
    static const Ref<MathRandom>& rand();
    static void setRand(Ref<MathRandom> generator) { _rand = std::move(generator); }

    /// Set these two through `Realms`, which validates them.
    static const std::string& realm() { return _realm; }
    static void setRealm(std::string realm) { _realm = std::move(realm); }
    /// The background episode whose level is being played; empty when there is none.
    static const std::string& realmBackground() { return _realmBackground; }
    static void setRealmBackground(std::string realm) { _realmBackground = std::move(realm); }
    /// The background realm if there is one, else the realm.
    static const std::string& effectiveRealm() { return _realmBackground.empty() ? _realm : _realmBackground; }
    /// Such as "Lobby12"; none without a current level.
    static std::optional<std::string> realmLevelKey();
    /// The key of a realm's level, such as "Lobby12".
    static std::string levelKey(std::string_view realm, int levelId);

    /// The sequence of winning or losing has begun.
    static bool endGameInitialized() { return _endGameInitialized; }
    static void setEndGameInitialized(bool value) { _endGameInitialized = value; }
    /// The goals banner has closed.
    static bool initialized() { return _initialized; }
    static void setInitialized(bool value) { _initialized = value; }
    /// A colour bomb's blast is running.
    static bool bombBlowing() { return _bombBlowing; }
    static void setBombBlowing(bool value) { _bombBlowing = value; }
    /// The level just won had not been won before.
    static bool isNewLevelComplete() { return _isNewLevelComplete; }
    static void setIsNewLevelComplete(bool value) { _isNewLevelComplete = value; }
    static bool isBonusLevel() { return _isBonusLevel; }
    static void setIsBonusLevel(bool value) { _isBonusLevel = value; }
    static bool isOptionalLevel() { return _isOptionalLevel; }
    static void setIsOptionalLevel(bool value) { _isOptionalLevel = value; }
    /// The game that start-up began by itself is running.
    static bool isFirstPlay() { return _isFirstPlay; }
    static void setIsFirstPlay(bool value) { _isFirstPlay = value; }
    /// The installation's very first game has not been counted yet.
    static bool isUnicCondition() { return _isUnicCondition; }
    static void setIsUnicCondition(bool value) { _isUnicCondition = value; }
    static bool firstLevelFailed() { return _firstLevelFailed; }
    static void setFirstLevelFailed(bool value) { _firstLevelFailed = value; }
    /// Today's free spin has been used.
    static bool isFreeBonusUsed() { return _isFreeBonusUsed; }
    static void setIsFreeBonusUsed(bool value) { _isFreeBonusUsed = value; }
    /// The soft currency without the level's reward, which is shown until the reward has been presented.
    static double softSubtracted() { return _softSubtracted; }
    static void setSoftSubtracted(double balance) { _softSubtracted = balance; }
    /// What was paid to weaken the level's boss, or 0.
    static int levelEasingBoughtPrice() { return _levelEasingBoughtPrice; }
    static void setLevelEasingBoughtPrice(int value) { _levelEasingBoughtPrice = value; }

    /// The boosters chosen in the start dialog, which the field puts on the board and the goals count; a bonus level
    /// takes none of them.
    static std::vector<int> startBoosters() { return _isBonusLevel ? std::vector<int>() : _chosenBoosters; }
    /// The start dialog's choice itself, whatever the level.
    static std::vector<int>& chosenBoosters() { return _chosenBoosters; }

    static void reset() { _isNewLevelComplete = false; }

private:
    static inline Ref<FieldMobile> _field;
    static inline Ref<DisplayObjectContainer> _globalLayerMobile;
    static inline Ref<LevelInfo> _currentLevel;
    static inline Ref<MathRandom> _rand;
    static inline GameStates _state = GameStates::IDLE;
    static inline void (*_moveCompleteAnswer)() = nullptr;
    static inline int (*_movesLeft)() = nullptr;
    static inline std::string _realm = "Lobby";
    static inline std::string _realmBackground;
    static inline bool _endGameInitialized = false;
    static inline bool _initialized = false;
    static inline bool _bombBlowing = false;
    static inline bool _isNewLevelComplete = false;
    static inline bool _isBonusLevel = false;
    static inline bool _isOptionalLevel = false;
    static inline bool _isFirstPlay = false;
    static inline double _softSubtracted = NO_PENDING_REWARD;
    static inline bool _isUnicCondition = false;
    static inline bool _firstLevelFailed = true;
    static inline bool _isFreeBonusUsed = false;
    static inline int _levelEasingBoughtPrice = 0;
    static inline std::vector<int> _chosenBoosters;
};

} // namespace skyrowan
