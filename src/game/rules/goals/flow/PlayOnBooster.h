#pragma once

#include "engine/core/Object.h"

namespace skyrowan {

class BoosterMobile;

/// The booster that plays a lost level on: which one the offer sells, and how it resumes the level once it is bought
/// or a friend's invitation brings free moves.
class PlayOnBooster {
public:
    /// The failure dialog's answer.
    struct Answer {
        bool isInvite;
        bool isBoosterBought;
        bool guarantedBought;
    };

    PlayOnBooster() = delete;

    /// The time bomb's booster for a bomb; else the one that adds moves, of the payment group, the realm or the bonus
    /// level.
    static Ref<BoosterMobile> choose(bool fromTimebomb);
    /// From the payment group, as of the level's first loss.
    static int preferredId();
    /// A new level asks the payment group again.
    static void forgetPreferred();
    /// The booster resumes the level. False when the answer brought nothing to play on with.
    static bool playOn(Ref<BoosterMobile> booster, const Answer& answer);
    /// Whether only an offer to go on sells the booster, and nothing gives it.
    static bool isSoldOnlyAsPlayOn(int boosterId);
    /// Stops waiting for a guaranteed win's booster to end.
    static void cancel();

private:
    static Ref<BoosterMobile> chooseMovesBooster();
    static bool hasRealmBooster();
    static void onGuaranteedMovesAdded();
    static void onGuaranteedMovesBoosterDeactivated();
};

} // namespace skyrowan
