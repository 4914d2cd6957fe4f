/*
 * Turns reports of levels, boosters, tutorials, quests, extra episodes and bonus levels into event
 * records, as named fields, a positional list or both. track sends both under one name and action
 * type; where these differ, trackMobile and trackAction are called separately. One value is kept
 * between reports: playLevel stores the unlimited mode, and looseLevel and exitLevel read it, so
 * playLevel has to come first for each level played.
 */
#include "game/tracking/LevelTracks.h"

#include "game/tracking/TrackEventType.h"

namespace skyrowan {

using enum TrackActionType;
using Name = TrackEventType;

void LevelTracks::clickLevelOnMap(unsigned level, Text realm, Text levelType) {
    // Only the positional form is sent, with number, realm and type joined in one text. The two
    // window reports below do the same.
    trackAction(Name::CLICK_LEVEL_ON_MAP, NEW_LEVEL, {levelText(level, realm, levelType)});
}

void LevelTracks::showPreGameWindow(unsigned level, Text realm, Text levelType) {
    trackAction(Name::SHOW_PRE_GAME_WINDOW, NEW_LEVEL, {levelText(level, realm, levelType)});
}

void LevelTracks::showPreLooseWindow(unsigned level, Text realm, Text levelType) {
    trackAction(Name::SHOW_PRE_LOOSE_WINDOW, NEW_LEVEL, {levelText(level, realm, levelType)});
}

void LevelTracks::startFromPanel(unsigned level, Text /*levelType*/) {
    // The level type is not recorded; both forms carry just the level number.
    track({Name::START_FROM_PANEL, CLICK, {{"level", unique(level)}}}, {unique(level)});
}

void LevelTracks::playLevel(unsigned level, Text unlimitedMode, Text levelType) {
    // looseLevel and exitLevel have no mode parameter, so the mode is kept here for them. It is
    // overwritten at each start, not cleared when a level ends, and is not part of the record sent
    // below.
    _unlimitedTypeOnPlay = unlimitedMode;
    track({Name::PLAY_LEVEL, NEW_LEVEL, {{"level", unique(level)}, {"difficulty", orDefault(levelType)}}},
          {convert({unique(level), orDefault(levelType)})});
}

void LevelTracks::playOn(unsigned level, Text unlimitedMode, Text levelType, Text reason, int cost, Text addMoves,
                         int /*helperChargePercent*/) {
    // The two forms have different names, hence two calls. addMoves goes only into the named
    // fields, unlimitedMode and cost only into the list, and helperChargePercent into neither. The
    // mode is taken from the argument, not from the one playLevel stored.
    trackMobile(
        {Name::PLAY_ON_SHORT,
         NEW_LEVEL,
         {{"level", unique(level)}, {"difficulty", orDefault(levelType)}, {"reason", reason}, {"addMoves", addMoves}}});
    trackAction(Name::PLAY_ON_LEVEL, NEW_LEVEL,
                {convert({unique(level), unlimitedMode, orDefault(levelType)}), reason, cost});
}

// Builds the named record shared by looseLevel and exitLevel, so the two differ there by event
// name only. A key changed here changes in both.
TrackParams LevelTracks::unwonLevel(Text name, unsigned level, Text levelType, int missChips, Text needCollect,
                                    int helperActions, int activeHelpers) const {
    return {name,
            NEW_LEVEL,
            {{"level", unique(level)},
             {"difficulty", orDefault(levelType)},
             {"missChips", missChips},
             {"needCollect", needCollect},
             {"helperActionsCnt", helperActions},
             {"activeHelperCnt", activeHelpers}}};
}

void LevelTracks::looseLevel(unsigned level, Text levelType, int missChips, Text needCollect, int helperActions,
                             int activeHelpers) {
    // The level part of the list uses the mode stored by playLevel. If this level was not reported
    // through playLevel, the mode is whatever the member held before.
    track(unwonLevel(Name::LOOSE_LEVEL, level, levelType, missChips, needCollect, helperActions, activeHelpers),
          {convert({unique(level), _unlimitedTypeOnPlay, orDefault(levelType)}), missChips, needCollect, helperActions,
           activeHelpers});
}

void LevelTracks::exitLevel(unsigned level, Text levelType, int missChips, Text needCollect, double benefits,
                            int helperActions, int activeHelpers) {
    // benefits is not among the shared named fields, so it appears only in the list, as the
    // integer made by toInt32. It stands before the helper counts and moves them one place further
    // than in the list of looseLevel.
    track(unwonLevel(Name::EXIT_LEVEL, level, levelType, missChips, needCollect, helperActions, activeHelpers),
          {convert({unique(level), _unlimitedTypeOnPlay, orDefault(levelType)}), missChips, needCollect,
           toInt32(benefits), helperActions, activeHelpers});
}

void LevelTracks::looseLevelScore(unsigned level, Text levelType, double score, double benefits) {
    // benefits goes unchanged into "spentAmount" but through toInt32 into the list; score is the
    // same in both.
    track(
        {Name::LOOSE_LEVEL_SCORE,
         NEW_LEVEL,
         {{"level", unique(level)}, {"difficulty", orDefault(levelType)}, {"score", score}, {"spentAmount", benefits}}},
        {convert({unique(level), orDefault(levelType)}), score, toInt32(benefits)});
}

void LevelTracks::winLevel(unsigned level, Text levelType, int missChips, int movesLeft, int stars, int helperActions,
                           int activeHelpers) {
    // The money figures are read during this call, so a change booked after it is not in the
    // record.
    const StorageData& money = storageData();
    // The list gives the earned money as a sum: 300 from the server and 50 earned otherwise make
    // 350. This sum and the spent and bought figures have no named field; the balance after the
    // win is in both forms.
    track({Name::WIN_LEVEL,
           NEW_LEVEL,
           {{"level", unique(level)},
            {"difficulty", orDefault(levelType)},
            {"missChips", missChips},
            {"balanceAfterWin", money.balanceAfterWin()},
            {"movesLeft", movesLeft},
            {"stars", stars},
            {"activeHelperCnt", activeHelpers},
            {"helperActionsCnt", helperActions}}},
          {convert({unique(level), orDefault(levelType)}), missChips, movesLeft, money.balanceAfterWin(), money.spend(),
           money.earnedBalanceFromServer() + money.earned(), money.bougth(), stars, helperActions, activeHelpers});
}

void LevelTracks::winLevelScore(unsigned level, Text levelType, double score, double benefits) {
    track(
        {Name::WIN_LEVEL_SCORE,
         NEW_LEVEL,
         {{"level", unique(level)}, {"difficulty", orDefault(levelType)}, {"score", score}, {"spentAmount", benefits}}},
        {convert({unique(level), orDefault(levelType)}), score, benefits});
}

void LevelTracks::match(unsigned level, int number) {
    // The level goes out unconverted in both forms, while the win and loss reports pass it through
    // unique.
    track({Name::MATCH, OTHER, {{"level", level}, {"number", number}}}, {level, number});
}

void LevelTracks::useBooster(unsigned level, Text realm, Text levelType, Text name, Text place) {
    // realm and place are found only in the list; the named fields hold the level number,
    // difficulty and booster name.
    track({Name::USE_BOOSTER,
           NEW_LEVEL,
           {{"level", unique(level)}, {"difficulty", orDefault(levelType)}, {"name", name}}},
          {levelText(level, realm, orDefault(levelType)), name, place});
}

void LevelTracks::completeTutorial(unsigned level, Text realm, Text levelType, Text step) {
    // Finished and skipped tutorials share the name TUTORIAL here and are told apart by the
    // "complete" field, which holds "complete" or "skip". The list form has a name for each case,
    // so two calls are needed.
    trackMobile({Name::TUTORIAL, NEW_LEVEL, {{"level", unique(level)}, {"step", step}, {"complete", "complete"}}});
    trackAction(Name::COMPLETED_TUTORIAL, NEW_LEVEL, {levelText(level, realm, orDefault(levelType)), step});
}

void LevelTracks::skipTutorial(unsigned level, Text realm, Text levelType, Text step) {
    trackMobile({Name::TUTORIAL, NEW_LEVEL, {{"level", unique(level)}, {"step", step}, {"complete", "skip"}}});
    trackAction(Name::SKIP_TUTORIAL, NEW_LEVEL, {levelText(level, realm, orDefault(levelType)), step});
}

void LevelTracks::winJigsawLevel(unsigned level, Text levelType) {
    track({Name::WIN_JIGSAW, NEW_LEVEL, {{"level", unique(level)}}}, {convert({unique(level), orDefault(levelType)})});
}

void LevelTracks::exitJigsawLevel(unsigned level, Text levelType, int totalCount, int notPlaced) {
    // With a total of 24 and 5 not placed, the list ends in 24, 5, and "needToBeCollectedCount"
    // holds 5.
    track({Name::EXIT_JIGSAW,
           NEW_LEVEL,
           {{"level", unique(level)}, {"needToBeCollectedCount", notPlaced}, {"totalCount", totalCount}}},
          {convert({unique(level), orDefault(levelType)}), totalCount, notPlaced});
}

void LevelTracks::trackQuestOpen(unsigned level, int questId, Text reason) {
    // Opening and completing a quest build the same fields and differ only in the event name.
    track({Name::QUEST_DIALOG_OPEN, EMPTY, {{"level", unique(level)}, {"questNumber", questId}, {"reason", reason}}},
          {unique(level), questId, reason});
}

void LevelTracks::trackQuestCompleted(unsigned level, int questId, Text reason) {
    track({Name::QUEST_COMPLETED, EMPTY, {{"level", unique(level)}, {"questNumber", questId}, {"reason", reason}}},
          {unique(level), questId, reason});
}

void LevelTracks::extraEpisodeStarted(Text episode, unsigned level, Text realm, Text levelType) {
    // The episode reports hand convert the level as it came, without unique. This one has no named
    // form.
    trackAction(Name::EXTRA_EPISODE_STARTED, NEW_LEVEL, {episode, convert({level, realm, levelType})});
}

void LevelTracks::extraEpisodeEnter(Text episode, Text place, unsigned level, Text realm, Text levelType) {
    // "mode" holds the place of entry here and the fixed words "finish" and "closed" in the next
    // two reports, so a reader of that field must expect both kinds of value.
    track({Name::EXTRA_EPISODE_ENTER, NEW_LEVEL, {{"episode", episode}, {"mode", place}}},
          {episode, place, convert({level, realm, levelType})});
}

void LevelTracks::extraEpisodeFinished(Text episode) {
    track({Name::EXTRA_EPISODE_FINISHED, NEW_LEVEL, {{"episode", episode}, {"mode", "finish"}}}, {episode});
}

void LevelTracks::extraEpisodeClosed(Text episode, unsigned level, Text realm, Text levelType) {
    track({Name::EXTRA_EPISODE_CLOSED, NEW_LEVEL, {{"episode", episode}, {"mode", "closed"}}},
          {episode, convert({level, realm, levelType})});
}

void LevelTracks::playBonusLevel(unsigned level, Text realm, Text levelType, Text predRate, Text rate, Text place,
                                 int realmLevel, Text currentRealm, Text realmLevelType, unsigned mainLevel) {
    // Two level numbers are needed: the bonus level, made with no realm and the bonus flag set,
    // and the level reached in the current realm, made with the flag off.
    const unsigned bonusLevel = unique(level, {}, true);
    const unsigned maxLevel = unique(realmLevel, currentRealm, false, false);
    // mainLevel travels under the key "mainRealm" and is not in the list. The list ends instead
    // with a second level part, built from maxLevel and the current realm.
    track({Name::PLAY_BONUS_LEVEL,
           NEW_LEVEL,
           {{"level", bonusLevel},
            {"predRate", predRate},
            {"rate", rate},
            {"mainRealm", mainLevel},
            {"place", place},
            {"maxLevel", maxLevel}}},
          {convert({bonusLevel, realm, orDefault(levelType)}), predRate, rate, place,
           convert({maxLevel, currentRealm, orDefault(realmLevelType)})});
}

void LevelTracks::winBonusLevel(unsigned level, Text realm, Text levelType, double score, unsigned movesLeft, Text rate,
                                double prize) {
    // Wins and losses share score and rate; a win adds the moves left and the prize, a loss what
    // was still to be collected.
    track({Name::WIN_BONUS_LEVEL,
           NEW_LEVEL,
           {{"level", unique(level)}, {"scores", score}, {"movesLeft", movesLeft}, {"rate", rate}, {"prize", prize}}},
          {levelText(level, realm, orDefault(levelType)), score, movesLeft, rate, prize});
}

void LevelTracks::looseBonusLevel(unsigned level, Text realm, Text levelType, double score, Text rate,
                                  Text needCollect) {
    track({Name::LOOSE_BONUS_LEVEL,
           NEW_LEVEL,
           {{"level", unique(level)}, {"scores", score}, {"rate", rate}, {"needCollect", needCollect}}},
          {levelText(level, realm, orDefault(levelType)), score, rate, needCollect});
}

void LevelTracks::bonusLevelPpShow(Text place, int realmLevel, Text currentRealm, Text realmLevelType) {
    const unsigned maxLevel = unique(realmLevel, currentRealm, false, false);
    // The named form is a NEW_LEVEL action and the list an OTHER one, so a single track call could
    // not carry both.
    trackMobile({Name::BONUS_LEVEL_PP_SHOW, NEW_LEVEL, {{"place", place}, {"maxLevel", maxLevel}}});
    trackAction(Name::BONUS_LEVEL_PP_SHOW, OTHER,
                {place, convert({maxLevel, currentRealm, orDefault(realmLevelType)})});
}

void LevelTracks::bonusLevelLobbyClick(unsigned level, Text realm, Text levelType, int realmLevel, Text currentRealm,
                                       Text realmLevelType) {
    const unsigned maxLevel = unique(realmLevel, currentRealm, false, false);
    trackMobile({Name::BONUS_LEVEL_LOBBY_CLICK, NEW_LEVEL, {{"level", unique(level, realm)}, {"maxLevel", maxLevel}}});
    // The list holds two level parts, first the level clicked, then the one reached in the current
    // realm. Their order alone tells them apart. The action types differ here too, hence the
    // separate calls.
    trackAction(Name::BONUS_LEVEL_LOBBY_CLICK, CLICK,
                {convert({unique(level, realm), realm, orDefault(levelType)}),
                 convert({maxLevel, currentRealm, realmLevelType})});
}

} // namespace skyrowan
