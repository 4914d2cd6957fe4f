#pragma once

#include "game/player/contracts/Answer.h"

#include <string>

namespace skyrowan {

/// The requests that the save and the player's model send, which the server's front (`ServerAPI`) answers. Start-up
/// fills them in; while one is empty its call does nothing, and no answer comes.
class PlayerRequests {
public:
    using Text = const std::string&;

    /// Answers with null when it cannot be paid.
    static inline void (*exchangeHC)(Text itemId, AnswerCallback done) = nullptr;
    /// The friends' scores in an episode; the ids have commas between.
    static inline void (*getFriends)(AnswerCallback done, Text sids, int level, Text type, int episodeId) = nullptr;
    static inline void (*getInfoLevels)(AnswerCallback done, Text realm) = nullptr;
    // Each reports balances that the caller has written to the save, with the changes that led to them.
    static inline void (*updateBalance)(double balance, double delta, AnswerCallback done) = nullptr;
    static inline void (*updateSoftBalance)(double balance, double delta, AnswerCallback done) = nullptr;
    static inline void (*updateHardAndSoftBalance)(double hcBalance, double hcDelta, double scBalance, double scDelta,
                                                   AnswerCallback done) = nullptr;

    PlayerRequests() = delete;
};

} // namespace skyrowan
