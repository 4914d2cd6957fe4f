#pragma once

#include "game/player/contracts/ReplyContracts.h"
#include "game/player/contracts/StartGameContract.h"

namespace skyrowan {

/// Runs the time-bonus chest.
// TODO(map): everything.
class TimeBonusManager {
public:
    static Ref<TimeBonusRespondContract> generateTimeBonusRespond(bool /*isFree*/) {
        return make<TimeBonusRespondContract>(Value::map({{"success", false}}));
    }
    static Ref<GiftContract> getGiftData(StartGameContract* save = nullptr) { return save ? save->gift : nullptr; }
};

} // namespace skyrowan
