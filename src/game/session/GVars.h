#pragma once

#include "game/session/Context.h"

#include <optional>
#include <string_view>

namespace skyrowan {

/// The state of the level in play, a few flags that outlive screens, and the bus, as the context in use holds them.
class GVars {
public:
    GVars() = delete;

    /// The bus; its names are in `GameEvents`.
    static EventDispatcher& eventDispatcherMobile();

    /// Empty outside a level.
    static const Ref<FieldMobile>& field() { return level().field; }
    static void setField(Ref<FieldMobile> field) { level().field = std::move(field); }
    /// The level screen's view.
    static const Ref<DisplayObjectContainer>& globalLayerMobile() { return level().globalLayerMobile; }
    static void setGlobalLayerMobile(Ref<DisplayObjectContainer> layer) {
        level().globalLayerMobile = std::move(layer);
    }
    /// The level that is being prepared or played.
    static const Ref<LevelInfo>& currentLevel() { return level().currentLevel; }
    static void setCurrentLevel(Ref<LevelInfo> level) { GVars::level().currentLevel = std::move(level); }

    static GameStates state() { return level().state; }
    /// A change sends `STATE_CHANGE`; if the state is then ready for a turn, the move is reported as complete
    /// (`Turns`).
    static void setState(GameStates state);
    /// Input is blocked while the level is busy or ending, and once the player has neither moves (`Turns`) nor time
    /// left.
    static bool inputBlocked();

    /// Draws the starting colours; each field replaces it.
    static const Ref<MathRandom>& rand();
    static void setRand(Ref<MathRandom> generator) { level().rand = std::move(generator); }

    /// Set these two through `Realms`, which validates them.
    static const std::string& realm() { return flags().realm; }
    static void setRealm(std::string realm) { flags().realm = std::move(realm); }
    /// The background episode whose level is being played; empty when there is none.
    static const std::string& realmBackground() { return flags().realmBackground; }
    static void setRealmBackground(std::string realm) { flags().realmBackground = std::move(realm); }
    /// The background realm if there is one, else the realm.
    static const std::string& effectiveRealm() {
        return flags().realmBackground.empty() ? flags().realm : flags().realmBackground;
    }
    /// Such as "Lobby12"; none without a current level.
    static std::optional<std::string> realmLevelKey();
    /// The key of a realm's level, such as "Lobby12".
    static std::string levelKey(std::string_view realm, int levelId);

    /// The sequence of winning or losing has begun.
    static bool endGameInitialized() { return level().endGameInitialized; }
    static void setEndGameInitialized(bool value) { level().endGameInitialized = value; }
    /// The goals banner has closed.
    static bool initialized() { return level().initialized; }
    static void setInitialized(bool value) { level().initialized = value; }
    /// A colour bomb's blast is running.
    static bool bombBlowing() { return level().bombBlowing; }
    static void setBombBlowing(bool value) { level().bombBlowing = value; }
    /// The level just won had not been won before.
    static bool isNewLevelComplete() { return flags().isNewLevelComplete; }
    static void setIsNewLevelComplete(bool value) { flags().isNewLevelComplete = value; }
    static bool isBonusLevel() { return flags().isBonusLevel; }
    static void setIsBonusLevel(bool value) { flags().isBonusLevel = value; }
    static bool isOptionalLevel() { return flags().isOptionalLevel; }
    static void setIsOptionalLevel(bool value) { flags().isOptionalLevel = value; }
    /// The game that start-up began by itself is running.
    static bool isFirstPlay() { return flags().isFirstPlay; }
    static void setIsFirstPlay(bool value) { flags().isFirstPlay = value; }
    /// The installation's very first game has not been counted yet.
    static bool isUnicCondition() { return flags().isUnicCondition; }
    static void setIsUnicCondition(bool value) { flags().isUnicCondition = value; }
    static bool firstLevelFailed() { return flags().firstLevelFailed; }
    static void setFirstLevelFailed(bool value) { flags().firstLevelFailed = value; }
    /// Today's free spin has been used.
    static bool isFreeBonusUsed() { return flags().isFreeBonusUsed; }
    static void setIsFreeBonusUsed(bool value) { flags().isFreeBonusUsed = value; }
    /// What was paid to weaken the level's boss, or 0.
    static int levelEasingBoughtPrice() { return level().levelEasingBoughtPrice; }
    static void setLevelEasingBoughtPrice(int value) { level().levelEasingBoughtPrice = value; }

    /// The boosters chosen in the start dialog, which the field puts on the board and the goals count; a bonus level
    /// takes none of them.
    static std::vector<int> startBoosters() {
        return flags().isBonusLevel ? std::vector<int>() : flags().chosenBoosters;
    }
    /// The start dialog's choice itself, whatever the level.
    static std::vector<int>& chosenBoosters() { return flags().chosenBoosters; }

    static void reset() { flags().isNewLevelComplete = false; }

private:
    static LevelSession& level() { return context().level(); }
    static PlayFlags& flags() { return context().flags(); }
};

} // namespace skyrowan
