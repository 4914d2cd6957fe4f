#pragma once

#include "game/player/contracts/ReplyContracts.h"

namespace skyrowan {

/// Runs the time-bonus chest.
// TODO(map): everything.
class TimeBonusManager {
public:
    static Ref<TimeBonusRespondContract> generateTimeBonusRespond(bool /*isFree*/) {
        return make<TimeBonusRespondContract>(Value::map({{"success", false}}));
    }
};

} // namespace skyrowan
