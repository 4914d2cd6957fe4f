/*
 * Declares the part of tracking that answers the game's reports on levels, quests, episodes and
 * the bonus level. It overrides the LevelReports interface, which reaches it through TrackPart,
 * and as no report returns a value, a caller learns nothing of what became of a record. A private
 * helper builds the parameters shared by the records of an unwon level, and one string is held in
 * the object between calls.
 */
#pragma once

#include "game/tracking/LevelReports.h"
#include "game/tracking/TrackRecorder.h"

#include <string>

namespace skyrowan {

/// The records of levels, boosters used, the tutorial, quests, the realms and the bonus level.
class LevelTracks final : public TrackPart<LevelReports> {
public:
    // Levels
    void clickLevelOnMap(unsigned level, Text realm, Text levelType) override;
    void showPreGameWindow(unsigned level, Text realm, Text levelType) override;
    void showPreLooseWindow(unsigned level, Text realm, Text levelType) override;
    void startFromPanel(unsigned level, Text levelType) override;
    void playLevel(unsigned level, Text unlimitedMode, Text levelType) override;
    void playOn(unsigned level, Text unlimitedMode, Text levelType, Text reason, int cost, Text addMoves,
                int helperChargePercent) override;
    void looseLevel(unsigned level, Text levelType, int missChips, Text needCollect, int helperActions,
                    int activeHelpers) override;
    // Unlike looseLevel, this takes benefits, a double, between needCollect and helperActions.
    // Numbers convert silently between int and double, so check the order of arguments here
    // whenever a call is changed.
    void exitLevel(unsigned level, Text levelType, int missChips, Text needCollect, double benefits, int helperActions,
                   int activeHelpers) override;
    void looseLevelScore(unsigned level, Text levelType, double score, double benefits) override;
    // Five int arguments stand in a row, and the compiler can't notice two of them swapped. With
    // 2, 5, 3, 1, 0 after the level type, missChips is 2, movesLeft 5, stars 3, helperActions 1
    // and activeHelpers 0.
    void winLevel(unsigned level, Text levelType, int missChips, int movesLeft, int stars, int helperActions,
                  int activeHelpers) override;
    void winLevelScore(unsigned level, Text levelType, double score, double benefits) override;
    void match(unsigned level, int number) override;
    void useBooster(unsigned level, Text realm, Text levelType, Text name, Text place) override;
    void completeTutorial(unsigned level, Text realm, Text levelType, Text step) override;
    void skipTutorial(unsigned level, Text realm, Text levelType, Text step) override;
    void winJigsawLevel(unsigned level, Text levelType) override;
    void exitJigsawLevel(unsigned level, Text levelType, int totalCount, int notPlaced) override;
    void trackQuestOpen(unsigned level, int questId, Text reason) override;
    void trackQuestCompleted(unsigned level, int questId, Text reason) override;
    // Realms and the bonus level
    void extraEpisodeStarted(Text episode, unsigned level, Text realm, Text levelType) override;
    // The place comes before the level here, whereas in playBonusLevel it follows the rates.
    void extraEpisodeEnter(Text episode, Text place, unsigned level, Text realm, Text levelType) override;
    void extraEpisodeFinished(Text episode) override;
    void extraEpisodeClosed(Text episode, unsigned level, Text realm, Text levelType) override;
    // Two levels are passed: level comes first with its own realm and type, mainLevel last, after
    // the current realm's values.
    void playBonusLevel(unsigned level, Text realm, Text levelType, Text predRate, Text rate, Text place,
                        int realmLevel, Text currentRealm, Text realmLevelType, unsigned mainLevel) override;
    void winBonusLevel(unsigned level, Text realm, Text levelType, double score, unsigned movesLeft, Text rate,
                       double prize) override;
    void looseBonusLevel(unsigned level, Text realm, Text levelType, double score, Text rate,
                         Text needCollect) override;
    void bonusLevelPpShow(Text place, int realmLevel, Text currentRealm, Text realmLevelType) override;
    void bonusLevelLobbyClick(unsigned level, Text realm, Text levelType, int realmLevel, Text currentRealm,
                              Text realmLevelType) override;

private:
    /// The record of a level left unwon, lost or quit, with what was left to do and what the helpers did.
    TrackParams unwonLevel(Text name, unsigned level, Text levelType, int missChips, Text needCollect,
                           int helperActions, int activeHelpers) const;

    // An owned string and not a view, so its text stays valid after the call that set it has
    // returned. unwonLevel is const and can't change it.
    std::string _unlimitedTypeOnPlay;
};

} // namespace skyrowan
