/*
 * Chooses the booster that continues a lost level and activates it. `LossFlow` calls `choose` at
 * the loss, then `playOnWithStock` to use one already paid for, and `playOn` once the dialog has
 * answered. A guaranteed win adds a step: `onGuaranteedMovesAdded` waits for the booster to end,
 * and only then are the goals reported complete. The same step serves a win still owed from an
 * earlier play, which `awaitOwedWin` prepares at the start of a level and `deliverOwedWin` carries
 * out.
 */
#include "game/rules/goals/flow/PlayOnBooster.h"

#include "engine/core/Scope.h"
#include "game/player/AppUserModel.h"
#include "game/player/levels/OwedWins.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/levels/TaskFlags.h"
#include "game/rules/RulesRealms.h"
#include "game/rules/boosters/AddMovesBoosters.h"
#include "game/rules/goals/flow/LossFlow.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shell/episodes/ExtraEpisodeData.h"
#include "game/shop/PaymentGroupsManager.h"
#include "game/shop/Shop.h"

#include <algorithm>

namespace skyrowan {
namespace {

struct PlayOn {
    // Zero means that the payment group has not been asked yet in this level.
    int preferredBoosterId = 0;
    /// Waits for the booster of a guaranteed win to end.
    Scope pending;
    /// Waits for the goals' banner of a level that owes a guaranteed win.
    Scope owedWin;
};

PlayOn& state() {
    return context().one<PlayOn>();
}

/// The play-ons that nothing but an offer to go on sells or gives: a level's, and the bonus level's at each rate.
constexpr int SOLD_ONLY_AS_PLAY_ON[] = {
    BoosterAddMovesIngameMobile::ID,    BoosterAddMovesIngameRealmMobile::ID, BoosterAddBombTimeMobile::ID,
    BoosterAddMovesIngameMobileBL0::ID, BoosterAddMovesIngameMobileBL1::ID,   BoosterAddMovesIngameMobileBL2::ID,
    BoosterAddMovesIngameMobileBL3::ID, BoosterAddMovesIngameMobileBL4::ID,
};

bool sellsInLevel(int boosterId) {
    return context().get<Shop>().getItemById(boosterId, true) != nullptr;
}

} // namespace

Ref<BoosterMobile> PlayOnBooster::choose(bool fromTimebomb) {
    // A bomb's loss does not ask the payment group, so `preferredId` is still 0 if no loss for
    // want of moves came before it.
    return fromTimebomb ? BoosterMobile::getBoosterByType(BoosterAddBombTimeMobile::ID) : chooseMovesBooster();
}

int PlayOnBooster::preferredId() {
    return state().preferredBoosterId;
}

void PlayOnBooster::forgetPreferred() {
    state().preferredBoosterId = 0;
}

void PlayOnBooster::cancel() {
    state().pending.cancel();
    state().owedWin.cancel();
}

void PlayOnBooster::awaitOwedWin() {
    // Drops the wait of an earlier start, even when the level that starts now owes nothing.
    state().owedWin.cancel();
    // A jigsaw's screen delivers what its level owes as a skip.
    const LevelInfo* level = context().flags().currentLevel;
    const auto key = context().flags().realmLevelKey();
    if (key && level && !(level->type() & TaskFlags::TASK_FLAG_JIGSAW) && !context().flags().isBonusLevel &&
        OwedWins::isOwed(*key)) {
        state().owedWin.listen(context().bus(), GameEvents::GAME_INITIALIZED, callback(&deliverOwedWin));
    }
}

/// As the failure dialog's answer to a bought guaranteed win, from where the purchase stood, out of moves: the moves
/// it brings, then every goal complete. The win's answer settles what is owed.
void PlayOnBooster::deliverOwedWin() {
    // One delivery per wait: a repeated event must not hand out the win twice.
    state().owedWin.cancel();
    const auto key = context().flags().realmLevelKey();
    const std::optional<int> moves = key ? OwedWins::owed(*key) : std::nullopt;
    // What is owed is read again here, since it was last checked when the wait began.
    if (!moves || context().level().endGameInitialized) {
        return;
    }
    auto& extraMoves = BoosterMobile::entered<Booster3ExtraMovesMobile>();
    extraMoves.fromTimeBomb = false;
    extraMoves.useToAll = true;
    extraMoves.setMovesToAdd(*moves);
    extraMoves.setChooseOnLevelStart(false);
    extraMoves.setIgnoreInputBlocked(true);
    // The owed moves replace the level's own instead of adding to them: with 20 moves at the start
    // and 5 owed, play goes on with 5, not 25.
    Main::userModel()->setMoves(0);
    // Has to precede the activation, so that the listener is in place however soon the booster
    // ends.
    onGuaranteedMovesAdded();
    extraMoves.activate();
}

bool PlayOnBooster::hasRealmBooster() {
    const std::string& realm = context().flags().effectiveRealm();
    if (Realms::isRegular(realm) || !sellsInLevel(BoosterAddMovesIngameRealmMobile::ID)) {
        return false;
    }
    const Ref<ExtraEpisodeData> episode = context().get<RulesRealms>().episodeOf(realm);
    // An episode that is unknown or has no settings counts as not offering its own booster.
    return episode && episode->settings && !episode->settings->disableCustomAddMovesBooster;
}

Ref<BoosterMobile> PlayOnBooster::chooseMovesBooster() {
    int& preferred = state().preferredBoosterId;
    // Asked once and then kept, so a change of payment group in the middle of a level does not
    // change the offer. This comes before the bonus level's branch, so the id is set there too.
    if (preferred <= 0) {
        preferred = context().one<PaymentGroupsManager>().currentGroupConfig().playOnBoosterId;
    }
    if (context().flags().isBonusLevel) {
        return context().get<RulesRealms>().bonusLevelProceedBooster();
    }
    // The common booster serves when the payment group prefers it, and also as the fallback when
    // the shop does not have the in-level one.
    if (preferred == BoosterAddMovesMobile::ID || !sellsInLevel(BoosterAddMovesIngameMobile::ID)) {
        return BoosterMobile::getBoosterByType(BoosterAddMovesMobile::ID);
    }
    return BoosterMobile::getBoosterByType(hasRealmBooster() ? BoosterAddMovesIngameRealmMobile::ID
                                                             : BoosterAddMovesIngameMobile::ID);
}

void PlayOnBooster::onGuaranteedMovesBoosterDeactivated() {
    EventDispatcher& bus = context().bus();
    // Unhooked before the dispatch, so that the end of another booster later in the level does not
    // complete the goals again.
    bus.removeEventListener(BoosterEvent::BOOSTER_DEACTIVATED, callback(&onGuaranteedMovesBoosterDeactivated));
    bus.dispatch(GameEvents::TASK_GUARANTED_COMPLETE, nullptr);
}

void PlayOnBooster::onGuaranteedMovesAdded() {
    state().pending.listen(context().bus(), BoosterEvent::BOOSTER_DEACTIVATED,
                           callback(&onGuaranteedMovesBoosterDeactivated));
    // Set as soon as the win is bought, not when the booster ends, so it already holds while the
    // extra moves are being added.
    LossFlow::lossAsks().guaranteedUsed = true;
}

bool PlayOnBooster::isSoldOnlyAsPlayOn(int boosterId) {
    return std::ranges::find(SOLD_ONLY_AS_PLAY_ON, boosterId) != std::end(SOLD_ONLY_AS_PLAY_ON);
}

bool PlayOnBooster::playOnWithStock(Ref<BoosterMobile> booster) {
    // Other boosters, such as `BoosterAddMovesMobile`, are left to the dialog, so the player's
    // stock of them is not spent unasked.
    if (!booster || !isSoldOnlyAsPlayOn(booster->id())) {
        return false;
    }
    // The count is tested first because the call after it moves the booster away. A stocked one is
    // then handled as if just bought.
    return booster->count() > 0 &&
           playOn(std::move(booster), {.isInvite = false, .isBoosterBought = true, .guarantedBought = false});
}

bool PlayOnBooster::playOn(Ref<BoosterMobile> booster, const Answer& answer) {
    if (answer.isInvite) {
        auto& extraMoves = BoosterMobile::entered<Booster3ExtraMovesMobile>();
        // Read from the booster that was offered, so it must happen before `booster` is pointed at
        // the free moves below.
        extraMoves.fromTimeBomb = is<BoosterAddBombTimeMobile>(booster);
        extraMoves.useToAll = answer.guarantedBought;
        booster = &extraMoves;
    }
    // Covers both an answer that brought nothing and a purchase that left no stock; the caller
    // then opens the offer again. Without an invitation or a purchase the booster is not touched.
    if (!(answer.isInvite || answer.isBoosterBought) || booster->count() <= 0) {
        return false;
    }
    booster->setChooseOnLevelStart(false);
    booster->setIgnoreInputBlocked(true);
    if (auto* addsMoves = as<BoosterAddMovesBaseMobile>(booster)) {
        addsMoves->fromLevelFailed = true;
        if (answer.guarantedBought) {
            // Before `activate`, for the same reason as in `deliverOwedWin`. A booster that adds
            // no moves skips this, even if the answer says a guaranteed win was bought.
            onGuaranteedMovesAdded();
        }
    }
    booster->activate();
    return true;
}

} // namespace skyrowan
