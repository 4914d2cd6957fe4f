#pragma once

#include "game/session/AnswerSlot.h"

namespace skyrowan {

/// What the realms' managers hand on to the folders above them as a realm ends. The quests answer it; until they do,
/// these harmless answers stand, and a realm ends without them.
class RealmAnswers : public AnswerSlot<RealmAnswers> {
public:
    virtual ~RealmAnswers() = default;

    /// A realm's end was settled with the server: the quests check whether it passes one.
    virtual void checkQuestPass() {}
};

} // namespace skyrowan
