#pragma once

#include "engine/core/Value.h"
#include "game/records/save/SharedList.h"
#include "game/shell/Realms.h"

#include <string>
#include <string_view>

namespace skyrowan {

class StartGameContract;

/// Reconciles the server's copy of the save with the device's: progress only grows, what is timed or counted on the
/// device stays, and the server decides the rest.
class MergeManager {
public:
    MergeManager() = delete;

    /// Empty while nobody is logged in through the social network.
    static const std::string& userSocialId();
    /// Announces SOCIAL_ID_CHANGED when the id is another.
    static void setUserSocialId(std::string id);
    /// An answer other than the save itself has been merged.
    static bool hasExternalData();

    /// Takes a plain reply or an answer record, and gives the new live save, already stored. With `mergeCurrency` the
    /// larger of each balance stands, and otherwise the answer's. `fSync` has no effect.
    static Ref<StartGameContract> mergeData(const Value& data, bool fSync = false, bool mergeCurrency = false);
    /// Keeps the best score of each level, with the stars that it earns in that realm, and opens the level after a won
    /// last one. When one list is none, the other is itself the result.
    static History mergeHistory(const History& incoming, const History& stored,
                                std::string_view realm = Realms::REGULAR, bool isOptional = false);
    /// Adds the helpers that the history has earned; the next write of the save keeps them.
    static void checkGameHelpersUnlock(StartGameContract* contract);
    /// Gives the save the chest that a merge would: one for a player who has come far enough, none for the others. A
    /// player whom no server settles gets it so, at each answer that the device gives.
    static void keepTimeBonus(StartGameContract& save);

private:
};

} // namespace skyrowan
