/*
 * Edits the optional-level history inside the player's saved start-game contract. The constructor
 * fills the command table, whose entries turn the typed words into calls of the two static
 * methods. Both change the history in place and then pass the contract to storeAndAnnounce(),
 * which saves it, refreshes the levels manager and has the map updated.
 */
#include "game/console/tools/OptionalLevelsDebugTool.h"

#include "engine/core/Error.h"
#include "game/console/commands/ConsoleWords.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/realms/managers/OptionalLevelsManager.h"
#include "game/records/save/OptionalLevelsUserData.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <algorithm>

namespace skyrowan {
namespace {

// The manager gets the new data before the event goes out, so a listener that asks it about a
// level finds the change.
void storeAndAnnounce(StartGameContract& save) {
    context().get<GameSave>().updateStartGameContract(&save);
    context().one<OptionalLevelsManager>().update(Value(save.optionalLevels));
    context().bus().dispatch(GameEvents::UPDATE_MAP);
}

// A word that was not typed counts as 0. So "setLevelScores 12" calls setLevelScores(12, 0), which
// takes level 12 out of the history.
int wordAsWholeNumber(const std::vector<std::string>& words, std::size_t index) {
    return index < words.size() ? ConsoleWords::wholeNumberOf(words[index]) : 0;
}

} // namespace

OptionalLevelsDebugTool::OptionalLevelsDebugTool() : ConsoleTool(Derived{}) {
    _toolName = "optionalLevels";
    _config = {
        {"clearHistory",
         {" - clears user's optional levels history.", 0, 0, [](const auto&) { return clearHistory(); }}},
        {"setLevelScores",
         {"%levelId(int)% %scores(int)% - sets user's optional level scores.", 1, 2,
          [](const std::vector<std::string>& words) {
              return setLevelScores(wordAsWholeNumber(words, 0), wordAsWholeNumber(words, 1));
          }}},
    };
}

std::string OptionalLevelsDebugTool::clearHistory() {
    const Ref<StartGameContract> save = context().get<GameSave>().startGameContract();
    // With nothing to clear, neither the save nor the map is touched, though the reply is the
    // same.
    if (save && save->optionalLevels && save->optionalLevels->history && !save->optionalLevels->history->empty()) {
        save->optionalLevels->history->clear();
        storeAndAnnounce(*save);
    }
    return "Optional levels progress removed.";
}

std::string OptionalLevelsDebugTool::setLevelScores(int levelId, int scores) {
    const Ref<StartGameContract> save = context().get<GameSave>().startGameContract();
    if (!save || !save->optionalLevels || !save->optionalLevels->history) {
        return "There is no optional levels history.";
    }
    History& history = save->optionalLevels->history;
    Ref<HistoryItemContract> entry = HistoryItemContract::find(history, levelId);
    if (!entry) {
        entry = HistoryItemContract::of(levelId);
        history->add(entry);
    }
    // Only the score changes; the entry's stars are passed back as they were.
    entry->setResult(scores, entry->stars());
    // This also takes out an entry that was added just above, so a score of 0 for an unknown level
    // leaves no trace of it.
    if (scores == 0) {
        history->remove(entry);
    }
    storeAndAnnounce(*save);
    return fmt::format("Optional level: id={} scores={}", levelId, scores);
}

} // namespace skyrowan
