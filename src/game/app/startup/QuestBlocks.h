#pragma once

namespace skyrowan {

class ReplyPart;

/// Decides from a reply's quest lists which server episode of each kind the player is in.
class QuestBlocks {
public:
    QuestBlocks() = delete;

    /// Says whether a conditional slot put the player into an episode.
    static bool apply(const ReplyPart& reply);
};

} // namespace skyrowan
