#pragma once

#include "engine/core/Callback.h"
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
    static void awake() {}
    static void showTimeBonusDialog() {}
    static bool isTimeBonusDialogAvailable() { return false; }
    /// Seconds until the chest opens; 0 without a chest, or below its level.
    static double timeToBonus() { return 0; }
};

} // namespace skyrowan
