#pragma once

#include "game/session/Service.h"

namespace skyrowan {

/// What the booking of a won level asks of the reward quests: the soft currency of the quest that a rise of the main
/// map's last unlocked level passes, which the win brings into the balance as a server's answer does. The quests'
/// manager answers it; in a context not given its answer, no rise passes a quest.
class QuestPrizes : public Service {
public:
    virtual ~QuestPrizes() = default;

    /// The prize of the quest applying at `from` when `to` passes it; 0 when the rise passes none.
    virtual double prizePassedBetween(int /*from*/, int /*to*/) { return 0; }
};

} // namespace skyrowan
