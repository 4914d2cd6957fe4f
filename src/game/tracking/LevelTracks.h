#pragma once

#include "game/tracking/TrackRecorder.h"

#include <string>

namespace skyrowan {

/// The records of levels, boosters used, the tutorial, quests, the realms and the bonus level.
class LevelTracks : public TrackPart {
public:
    using TrackPart::TrackPart;

    // Levels
    void clickLevelOnMap(unsigned level, Text realm, Text levelType);
    void showPreGameWindow(unsigned level, Text realm, Text levelType);
    void showPreLooseWindow(unsigned level, Text realm, Text levelType);
    void startFromPanel(unsigned level, Text levelType);
    void playLevel(unsigned level, Text unlimitedMode, Text levelType);
    void playOn(unsigned level, Text unlimitedMode, Text levelType, Text reason, int cost = 0, Text addMoves = "",
                int helperChargePercent = -1);
    void looseLevel(unsigned level, Text levelType, int missChips, Text needCollect, int helperActions,
                    int activeHelpers);
    void exitLevel(unsigned level, Text levelType, int missChips, Text needCollect, double benefits, int helperActions,
                   int activeHelpers);
    void looseLevelScore(unsigned level, Text levelType, double score, double benefits);
    void winLevel(unsigned level, Text levelType, int missChips, int movesLeft, int stars, int helperActions = 0,
                  int activeHelpers = 0);
    void winLevelScore(unsigned level, Text levelType, double score, double benefits);
    void match(unsigned level, int number);
    void useBooster(unsigned level, Text realm, Text levelType, Text name, Text place);
    void unlimLivesEnabled(unsigned level);
    void completeTutorial(unsigned level, Text realm, Text levelType, Text step);
    void skipTutorial(unsigned level, Text realm, Text levelType, Text step);
    void winJigsawLevel(unsigned level, Text levelType);
    void exitJigsawLevel(unsigned level, Text levelType, int totalCount, int notPlaced);
    void trackQuestOpen(unsigned level, int questId, Text reason);
    void trackQuestCompleted(unsigned level, int questId, Text reason);
    // Realms and the bonus level
    void extraEpisodeStarted(Text episode, unsigned level, Text realm, Text levelType);
    void extraEpisodeEnter(Text episode, Text place, unsigned level, Text realm, Text levelType);
    void extraEpisodeFinished(Text episode);
    void extraEpisodeClosed(Text episode, unsigned level, Text realm, Text levelType);
    void playBonusLevel(unsigned level, Text realm, Text levelType, Text predRate, Text rate, Text place,
                        int realmLevel, Text currentRealm, Text realmLevelType, unsigned mainLevel);
    void winBonusLevel(unsigned level, Text realm, Text levelType, double score, unsigned movesLeft, Text rate,
                       double prize);
    void looseBonusLevel(unsigned level, Text realm, Text levelType, double score, Text rate, Text needCollect);
    void bonusLevelPpShow(Text place, int realmLevel, Text currentRealm, Text realmLevelType);
    void bonusLevelLobbyClick(unsigned level, Text realm, Text levelType, int realmLevel, Text currentRealm,
                              Text realmLevelType);

private:
    /// The record of a level left unwon, lost or quit, with what was left to do and what the helpers did.
    TrackParams unwonLevel(Text name, unsigned level, Text levelType, int missChips, Text needCollect,
                           int helperActions, int activeHelpers) const;

    std::string _unlimitedTypeOnPlay;
};

} // namespace skyrowan
