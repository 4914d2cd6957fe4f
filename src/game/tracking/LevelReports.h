#pragma once

#include "game/session/Service.h"

#include <string_view>

namespace skyrowan {

/// What the game reports of its levels, the boosters used, the tutorial, the quests, the realms and the
/// bonus level. Tracking answers it (`LevelTracks`, named by `TrackGame::answerReports`);
/// in a context not given its answer, these harmless answers stand, and nothing is reported.
class LevelReports : public Service {
public:
    /// An empty realm or level type stands for none.
    using Text = std::string_view;

    virtual ~LevelReports() = default;

    // Levels
    virtual void clickLevelOnMap(unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void showPreGameWindow(unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void showPreLooseWindow(unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void startFromPanel(unsigned /*level*/, Text /*levelType*/) {}
    virtual void playLevel(unsigned /*level*/, Text /*unlimitedMode*/, Text /*levelType*/) {}
    virtual void playOn(unsigned /*level*/, Text /*unlimitedMode*/, Text /*levelType*/, Text /*reason*/,
                        int /*cost*/ = 0, Text /*addMoves*/ = "", int /*helperChargePercent*/ = -1) {}
    virtual void looseLevel(unsigned /*level*/, Text /*levelType*/, int /*missChips*/, Text /*needCollect*/,
                            int /*helperActions*/, int /*activeHelpers*/) {}
    virtual void exitLevel(unsigned /*level*/, Text /*levelType*/, int /*missChips*/, Text /*needCollect*/,
                           double /*benefits*/, int /*helperActions*/, int /*activeHelpers*/) {}
    virtual void looseLevelScore(unsigned /*level*/, Text /*levelType*/, double /*score*/, double /*benefits*/) {}
    virtual void winLevel(unsigned /*level*/, Text /*levelType*/, int /*missChips*/, int /*movesLeft*/, int /*stars*/,
                          int /*helperActions*/ = 0, int /*activeHelpers*/ = 0) {}
    virtual void winLevelScore(unsigned /*level*/, Text /*levelType*/, double /*score*/, double /*benefits*/) {}
    virtual void match(unsigned /*level*/, int /*number*/) {}
    virtual void useBooster(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*name*/, Text /*place*/) {}
    virtual void completeTutorial(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*step*/) {}
    virtual void skipTutorial(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*step*/) {}
    virtual void winJigsawLevel(unsigned /*level*/, Text /*levelType*/) {}
    virtual void exitJigsawLevel(unsigned /*level*/, Text /*levelType*/, int /*totalCount*/, int /*notPlaced*/) {}
    virtual void trackQuestOpen(unsigned /*level*/, int /*questId*/, Text /*reason*/) {}
    virtual void trackQuestCompleted(unsigned /*level*/, int /*questId*/, Text /*reason*/) {}

    // Realms and the bonus level
    virtual void extraEpisodeStarted(Text /*episode*/, unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void extraEpisodeEnter(Text /*episode*/, Text /*place*/, unsigned /*level*/, Text /*realm*/,
                                   Text /*levelType*/) {}
    virtual void extraEpisodeFinished(Text /*episode*/) {}
    virtual void extraEpisodeClosed(Text /*episode*/, unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void playBonusLevel(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*predRate*/,
                                Text /*rate*/, Text /*place*/, int /*realmLevel*/, Text /*currentRealm*/,
                                Text /*realmLevelType*/, unsigned /*mainLevel*/) {}
    virtual void winBonusLevel(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, double /*score*/,
                               unsigned /*movesLeft*/, Text /*rate*/, double /*prize*/) {}
    virtual void looseBonusLevel(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, double /*score*/,
                                 Text /*rate*/, Text /*needCollect*/) {}
    virtual void bonusLevelPpShow(Text /*place*/, int /*realmLevel*/, Text /*currentRealm*/, Text /*realmLevelType*/) {}
    virtual void bonusLevelLobbyClick(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, int /*realmLevel*/,
                                      Text /*currentRealm*/, Text /*realmLevelType*/) {}
};

} // namespace skyrowan
