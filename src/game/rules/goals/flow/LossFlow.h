#pragma once

#include "engine/core/Ref.h"

namespace skyrowan {

class BoosterMobile;

/// From a level being about to be lost, through the offer to play on, to its resumption or its end.
class LossFlow {
public:
    /// No flag: out of moves. All three: no move is possible.
    static void initializeGameLoose(bool fromExitButton = false, bool fromTimebomb = false, bool fromGingerman = false);
    static void exitGame() { initializeGameLoose(true); }
    /// The failure dialog's answer. `isInvite` brings free extra moves. Playing on with nothing to play on with opens
    /// the offer again.
    static void gameLoosePopupCallback(bool proceedGame = false, bool isInvite = false, bool isBoosterBought = false,
                                       bool guarantedBought = false, int boosterId = 0);
    static void bonusLevelBuyMovesPopupCallback(bool proceedGame = false, bool isInvite = false,
                                                bool isBoosterBought = false, bool guarantedBought = false);

    /// Resumes the level with three more moves.
    static void proceedFromAd();
    /// A video continues a level once, for good.
    static bool isProceededFromAd();

    /// What the offer sells; none for a quit.
    static BoosterMobile* proceedingBooster();
    /// From the payment group, as of the level's first loss.
    static int preferredProceedingBoosterId();
    /// What the offers to play on have given.
    struct LossAsks {
        /// A friend was asked for moves.
        bool isFriendAsked = false;
        /// A guaranteed win was bought in this level, so time bombs no longer lose it.
        bool guaranteedUsed = false;
    };

    /// The game's.
    static LossAsks& lossAsks();

    // For the flows of a level.
    /// The loss came from a quit, or from a field without a move.
    static bool fromExitButton();
    /// Returns whether the bonus level's play-on after met goals had begun already.
    static bool beginBonusPlayOn();
    static bool hasThirdStarScore();
    static void proceedBonusLevelAttempt();
    static void resetLoss(bool fromStart);
    static void cancelLoss();

private:
};

} // namespace skyrowan
