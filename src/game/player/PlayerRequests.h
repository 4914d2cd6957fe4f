#pragma once

#include "game/player/contracts/Answer.h"
#include "game/session/Service.h"

#include <string>

namespace skyrowan {

/// The requests that the save and the player's model send, which the server's front answers in the context
/// (`ServerAPI::answerPlayerRequests`). Unanswered, a request goes nowhere and no answer comes.
class PlayerRequests : public Service {
public:
    using Text = const std::string&;

    /// Answers with null when it cannot be paid.
    virtual void exchangeHC(Text /*itemId*/, AnswerCallback /*done*/) {}
    /// The friends' scores in an episode; the ids have commas between.
    virtual void getFriends(AnswerCallback /*done*/, Text /*sids*/, int /*level*/, Text /*type*/, int /*episodeId*/) {}
    virtual void getInfoLevels(AnswerCallback /*done*/, Text /*realm*/) {}
    // Each reports balances that the caller has written to the save, with the changes that led to them.
    virtual void updateBalance(double /*balance*/, double /*delta*/, AnswerCallback /*done*/) {}
    virtual void updateSoftBalance(double /*balance*/, double /*delta*/, AnswerCallback /*done*/) {}
    virtual void updateHardAndSoftBalance(double /*hcBalance*/, double /*hcDelta*/, double /*scBalance*/,
                                          double /*scDelta*/, AnswerCallback /*done*/) {}
};

} // namespace skyrowan
