#pragma once

namespace skyrowan {

class StartGameContract;

/// Joins the server's quest lists with the device's: the server decides which quests exist, and the device owns the
/// player's progress in them.
class QuestMerge {
public:
    QuestMerge() = delete;

    /// Changes the eight lists of `incoming` in place.
    static void mergeAll(StartGameContract& incoming, const StartGameContract& stored);
};

} // namespace skyrowan
