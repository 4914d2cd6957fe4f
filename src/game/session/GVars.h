/*
 * Forwards static calls to the two parts of the context in play: the level session, which has the
 * field, the turn state and the random generator, and the play flags, which have the realm, the
 * current level and the boosters. The class stores nothing itself, so every call acts on whatever
 * context `context()` gives at that moment.
 */
#pragma once

#include "game/session/Context.h"

#include <optional>
#include <string_view>

namespace skyrowan {

/// What is left of the static front over the context: the folders that still call it move to `context().bus()`,
/// `context().flags()` and `context().level()`, and then it goes.
class GVars {
public:
    GVars() = delete;

    /// The bus; its names are in `GameEvents`.
    static EventDispatcher& eventDispatcherMobile() { return context().bus(); }

    // Refers to the session's own slot, so a later `setField` shows through a reference kept from
    // here. Copy the `Ref` to hold on to this field.
    static const Ref<FieldMobile>& field() { return level().field; }
    static void setField(Ref<FieldMobile> field) { level().field = std::move(field); }
    static const Ref<DisplayObjectContainer>& globalLayerMobile() { return level().globalLayerMobile; }
    static void setGlobalLayerMobile(Ref<DisplayObjectContainer> layer) {
        level().globalLayerMobile = std::move(layer);
    }
    // Lies with the play flags, not with the level session as the field does.
    static const Ref<LevelInfo>& currentLevel() { return flags().currentLevel; }
    // The parameter hides the private `level()` inside this body, which therefore reaches its
    // target through `flags()`.
    static void setCurrentLevel(Ref<LevelInfo> level) { flags().currentLevel = std::move(level); }

    static GameStates state() { return level().state(); }
    // Goes through the session's own method, unlike the plain flags below, which are written
    // directly.
    static void setState(GameStates state) { level().setState(state); }
    static bool inputBlocked() { return level().inputBlocked(); }

    static const Ref<MathRandom>& rand() { return level().rand(); }
    static void setRand(Ref<MathRandom> generator) { level().setRand(std::move(generator)); }

    static const std::string& realm() { return flags().realm; }
    static void setRealm(std::string realm) { flags().realm = std::move(realm); }
    static const std::string& realmBackground() { return flags().realmBackground; }
    static void setRealmBackground(std::string realm) { flags().realmBackground = std::move(realm); }
    static const std::string& effectiveRealm() { return flags().effectiveRealm(); }
    // May be empty, so check it before use.
    static std::optional<std::string> realmLevelKey() { return flags().realmLevelKey(); }
    // Works from its arguments alone and needs no context.
    static std::string levelKey(std::string_view realm, int levelId) { return PlayFlags::levelKey(realm, levelId); }

    static bool endGameInitialized() { return level().endGameInitialized; }
    static void setEndGameInitialized(bool value) { level().endGameInitialized = value; }
    static bool initialized() { return level().initialized; }
    static void setInitialized(bool value) { level().initialized = value; }
    static bool bombBlowing() { return level().bombBlowing; }
    static void setBombBlowing(bool value) { level().bombBlowing = value; }
    static bool isNewLevelComplete() { return flags().isNewLevelComplete; }
    static void setIsNewLevelComplete(bool value) { flags().isNewLevelComplete = value; }
    static bool isBonusLevel() { return flags().isBonusLevel; }
    static void setIsBonusLevel(bool value) { flags().isBonusLevel = value; }
    static bool isOptionalLevel() { return flags().isOptionalLevel; }
    static void setIsOptionalLevel(bool value) { flags().isOptionalLevel = value; }
    static bool isFirstPlay() { return flags().isFirstPlay; }
    static void setIsFirstPlay(bool value) { flags().isFirstPlay = value; }
    static bool isUnicCondition() { return flags().isUnicCondition; }
    static void setIsUnicCondition(bool value) { flags().isUnicCondition = value; }
    static bool firstLevelFailed() { return flags().firstLevelFailed; }
    static void setFirstLevelFailed(bool value) { flags().firstLevelFailed = value; }
    static bool isFreeBonusUsed() { return flags().isFreeBonusUsed; }
    static void setIsFreeBonusUsed(bool value) { flags().isFreeBonusUsed = value; }
    static int levelEasingBoughtPrice() { return flags().levelEasingBoughtPrice; }
    static void setLevelEasingBoughtPrice(int value) { flags().levelEasingBoughtPrice = value; }

    // A list by value: editing it leaves the flags as they are. `chosenBoosters()` hands out the
    // stored vector itself, so edits there stay.
    static std::vector<int> startBoosters() { return flags().startBoosters(); }
    static std::vector<int>& chosenBoosters() { return flags().chosenBoosters; }

    // Clears this one flag; the realm, the boosters and the level session keep their values.
    static void reset() { flags().isNewLevelComplete = false; }

private:
    // Asked for anew at each call and not cached, so a change of context is followed at once.
    static LevelSession& level() { return context().level(); }
    static PlayFlags& flags() { return context().flags(); }
};

} // namespace skyrowan
