#pragma once

#include "game/session/Service.h"

namespace skyrowan {

/// What the realms' managers hand on to the folders above them as a realm ends. The quests answer it; in a context not
/// given its answer, these harmless answers stand, and a realm ends without them.
class RealmAnswers : public Service {
public:
    virtual ~RealmAnswers() = default;

    /// A realm's end was settled with the server: the quests check whether it passes one.
    virtual void checkQuestPass() {}
};

} // namespace skyrowan
