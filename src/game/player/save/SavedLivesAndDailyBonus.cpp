/*
 * Keeps the regeneration of lives, the offer of unlimited lives and the record of the daily wheel.
 * Lives come back by time from a start stamp in the save, so a change of the count and a move of
 * that stamp belong together; the count itself is changed through the ledger. The wheel's record
 * lies outside the save, in local storage, and updateDailyBonus copies what the game shows of it
 * into a block given by the caller. Which prizes that block lists depends on whether the start
 * balance is still waiting.
 */
#include "game/player/save/SavedLivesAndDailyBonus.h"
#include "game/player/LoginsAndStartBalance.h"

#include "foundation/config/Config.h"
#include "foundation/time/TimeUtil.h"
#include "game/player/AppUserModel.h"
#include "game/player/DailyBonusManager.h"
#include "game/player/Ledger.h"
#include "game/player/UnlimitedLivesBackend.h"
#include "game/player/UnlimitedLivesController.h"
#include "game/player/UserLivesController.h"
#include "game/player/WheelPrizes.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/LiveSave.h"
#include "game/player/save/SaveRules.h"
#include "game/player/save/SavedHistory.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/storage/LocalStorage.h"

namespace skyrowan {
namespace {

constexpr auto DAILY_BONUS_KEY = "DailyBonus";

constexpr int MAX_LIVES = AppUserModel::MAX_LIVES_AMOUNT;
constexpr double NO_COUNTDOWN = -1;

void startCountdownNow(UserContract& user) {
    user.countdown = TimeUtil::getCurrentTimestampSec();
    Main::setServerTime(user.countdown);
}

// Has to run while the save still holds the old count, which tells whether the player is leaving a
// full set. A count above the maximum changes nothing, not even the controller's countdown.
void updateCountdown(StartGameContract& save, double lives) {
    if (lives > MAX_LIVES) {
        return;
    }
    if (lives == MAX_LIVES) {
        // A start of 0 means that nothing is regenerating, as the lives are full.
        save.user->countdown = 0;
    } else if (UserLivesController::countdown() != NO_COUNTDOWN) {
        // A countdown that is already running is carried over, so losing another life does not
        // start the period anew.
        save.user->countdown = UserLivesController::countdown();
    } else if (save.game->lives == MAX_LIVES) {
        // The first life lost from a full set starts the period at this moment.
        startCountdownNow(*save.user);
    }
    UserLivesController::resetCountdown();
}

void useFreeSpin(DailyBonusManager& state, Milliseconds date) {
    // The spin of the day is used before the extra ones. With two extra spins and the day's spin
    // still there, both extras remain; once it is gone, they go down to one.
    if (state.daily_bonus()) {
        state.lastUsed = date;
    } else if (state.freeSpinsExtra > 0) {
        --state.freeSpinsExtra;
    }
    LocalStorage::saveObject(DAILY_BONUS_KEY, &state);
}

/// The first spins' prizes come only while the start balance waits, which the save tells by its own records once the
/// wheel has handed down the level it waits for; the wheel decides the rest.
bool dealsFirstPrizes() {
    WheelPrizes& wheel = context().get<WheelPrizes>();
    const std::optional<int> level = wheel.startBalanceLevel();
    return (!level || context().get<LoginsAndStartBalance>().isStartBalanceDue(*level)) && wheel.isFirstPackAvailable();
}

std::vector<Ref<DailyBonusRewardContract>> dailyBonusPrizes() {
    const auto list = dealsFirstPrizes() ? "firstRewards" : "rewards";
    const Value prizes = Config::getGameSettingsConfig("platform_settings")["dailyBonus"][list];
    return SerializableObject::parseVector<Ref<DailyBonusRewardContract>>(prizes);
}

} // namespace

bool SavedLivesAndDailyBonus::prepareLives(double lives) {
    StartGameContract& save = LiveSave::held();
    // Only a decrease is refused. A gain, or the same count again, passes while the lives are
    // unlimited.
    if (lives < save.game->lives && context().one<UnlimitedLivesController>().isUnlimit()) {
        return false;
    }
    updateCountdown(save, lives);
    save.user->current_time = Main::serverTime();
    return true;
}

void SavedLivesAndDailyBonus::onLifeRestored() {
    StartGameContract& save = LiveSave::held();
    // The next period starts first, which also sets the server time. If the lives are full by now,
    // the start is cleared again but that time stays.
    startCountdownNow(*save.user);
    if (save.game->lives >= MAX_LIVES) {
        save.user->countdown = 0;
    }
    // Left unwritten, the old start would give the same life again after a relaunch.
    LiveSave::write();
}

// Works out the lives from the saved count and the start stamp, and has the ledger settle the
// difference. The answer is read from the save after that, not taken from the calculation. Without
// a loaded save it is -1.
int SavedLivesAndDailyBonus::getUpdatedUserLives() {
    if (!LiveSave::isLoaded()) {
        return -1;
    }
    StartGameContract& save = LiveSave::held();
    const int lives = UserLivesController::getLivesAtTime(save.game->lives, save.user->countdown);
    // The start moves on together with the lives, so that no write in between lets a period count twice.
    if (lives >= MAX_LIVES) {
        // Passing the maximum rather than the count makes sure that the countdown is stopped,
        // since updateCountdown ignores a count above it.
        updateCountdown(save, MAX_LIVES);
    } else if (UserLivesController::countdown() != NO_COUNTDOWN) {
        save.user->countdown = UserLivesController::countdown();
    }
    if (lives != save.game->lives) {
        context().get<Ledger>().settle(Ledger::LIVES, lives, "regenerated");
    }
    return save.game->lives;
}

Ref<UnlimitedLivesContract> SavedLivesAndDailyBonus::updateUnlimitedLives(StartGameContract* save,
                                                                          std::string_view realm, int levelId,
                                                                          bool grant, int lul) {
    if (!save) {
        return nullptr;
    }
    // A negative lul asks for the highest level of the save's own history.
    if (lul < 0) {
        lul = SavedHistory::getLulByHistory(save->history());
    }
    const int lives = save->game->lives;
    const int offer = UnlimitedLivesBackend::getShopItemId(save->unlimitedLives, lives, lul, realm, levelId);
    // Without a new offer the earlier one stays in the save, so it can still be granted by a later
    // call.
    if (offer != StartGameContract::NO_ITEM) {
        save->showItemSalePopup = offer;
    }
    const bool isOffered = save->showItemSalePopup != StartGameContract::NO_ITEM;
    // The realm is handed on only if a grant is asked for and an offer stands. Otherwise the
    // update runs with an empty realm.
    const std::string_view grantRealm = grant && isOffered ? realm : std::string_view();
    const auto result = UnlimitedLivesBackend::update(save->unlimitedLives, lives, lul, grantRealm, levelId, isOffered);
    // A result uses up the offer, so it is taken out of the save.
    if (result) {
        save->showItemSalePopup = StartGameContract::NO_ITEM;
    }
    return result;
}

// Each call builds a new record from storage and gives it the device's time. A change to it is
// lost unless it is saved, as useFreeSpin does.
Ref<DailyBonusManager> SavedLivesAndDailyBonus::getDailyBonus() {
    const auto state = make<DailyBonusManager>(LocalStorage::getObject(DAILY_BONUS_KEY));
    state->current_time = deviceSeconds();
    return state;
}

// Without a spin date this only refreshes the block. With one the spin is used first, so the block
// shows what is left: when an extra spin is used and there were two, it shows one. The block may
// be null and is returned as it came.
Ref<DailyBonusContract> SavedLivesAndDailyBonus::updateDailyBonus(std::optional<Milliseconds> spinDate,
                                                                  DailyBonusContract* block) {
    const auto state = getDailyBonus();
    if (spinDate) {
        useFreeSpin(*state, *spinDate);
    }
    if (block) {
        block->freeForToday = state->daily_bonus();
        block->setFreeSpins(state->freeSpinsExtra);
        block->rewards = dailyBonusPrizes();
    }
    return block;
}

} // namespace skyrowan
