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
    /// A play-on that only an offer to go on sells, paid for and never used since the game ended before it could be,
    /// resumes the level at once. False when none is in stock.
    static bool playOnWithStock(Ref<BoosterMobile> booster);
    /// A level that owes a guaranteed win bought at an earlier play, which ended before the level did, plays it as it
    /// was bought once its goals' banner has gone.
    static void awaitOwedWin();
    /// Stops waiting for a guaranteed win's booster to end, and for the banner before an owed one.
    static void cancel();

private:
    static Ref<BoosterMobile> chooseMovesBooster();
    static bool hasRealmBooster();
    static void onGuaranteedMovesAdded();
    static void onGuaranteedMovesBoosterDeactivated();
    static void deliverOwedWin();
};

} // namespace skyrowan
