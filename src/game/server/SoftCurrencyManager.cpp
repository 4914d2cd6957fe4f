/*
 * Books soft currency in the ledger and tells the server the resulting balance together with the
 * signed change. The ledger is changed first and its balance read afterwards, so the reported
 * figure already contains the change. The server call carries `Main::updateUser` as its callback.
 * Fake amounts bypass both ledger and server and touch the user model alone, while the tracking
 * methods only feed the economy reports.
 */
#include "game/server/SoftCurrencyManager.h"

#include "foundation/Log.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/player/levels/LevelRewardHelper.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/TrackedLevel.h"

#include <algorithm>

namespace skyrowan {

namespace {

// `delta` keeps its sign: grants pass zero or more, charges zero or less. The balance must be read
// after the ledger has changed.
void report(double balance, double delta) {
    context().get<Server>().updateSoftBalance(balance, delta, callback(&Main::updateUser));
}

} // namespace

double SoftCurrencyManager::userSoftCurrencyCount() const {
    return Main::userModel()->softCurrency();
}

double SoftCurrencyManager::getRewardCountToDisplay(int levelId, const std::string& realm) const {
    return LevelRewardHelper::softCurrencyOf(levelId, realm) +
           (Realms::isRegular(realm) ? getFakeReward(levelId, realm) : 0);
}

void SoftCurrencyManager::earnSoftCurrency(double value, const std::string& /*realm*/, std::string_view why) {
    // The save books the amount itself: the balance shown may still hold back rewards that wait for their
    // presentation, so it is no measure of what the save holds.
    const double earned = std::max(0.0, value);
    // A negative value has become 0 by now. A ledger that goes from 100 to 130 here is reported as
    // 130 with a change of 30.
    context().get<Ledger>().grant(Ledger::SOFT, earned, why);
    report(context().get<Ledger>().balance(Ledger::SOFT), earned);
}

// Grants nothing, because the ledger holds the amount already and a second grant would count it
// twice.
void SoftCurrencyManager::reportEarnedSoftCurrency(double value) {
    report(context().get<Ledger>().balance(Ledger::SOFT), std::max(0.0, value));
}

void SoftCurrencyManager::spendSoftCurrency(double value, const std::string& realm, std::string_view why,
                                            bool isForce) {
    const double spent = std::max(0.0, value);
    // A refused charge ends the call before the report, so the server hears nothing of it.
    if (!context().get<Ledger>().charge(Ledger::SOFT, spent, why)) {
        Log::warning("SoftCurrencyManager - spendSoftCurrency failed. Can't spend more than deposite.");
        return;
    }
    // Spending 20 out of 100 reports 80 with a change of -20, but on a regular realm this happens
    // only when forced.
    if (isForce || !Realms::isRegular(realm)) {
        report(context().get<Ledger>().balance(Ledger::SOFT), -spent);
    }
}

void SoftCurrencyManager::earnFakeSoftCurrency(double value) {
    if (AppUserModel* player = Main::userModel()) {
        // `spendFakeSoftCurrency` arrives here with its value negated, so the same sum also
        // subtracts.
        player->setFakeSoftCurrency(player->fakeSoftCurrency() + value);
    }
}

void SoftCurrencyManager::trackEarnSoftCurrency(double value, int currentOptionalLevelId) const {
    const auto level = TrackedLevel::lastAvailable(Realms::REGULAR);
    context().get<EconomyReports>().softCurrencyGet(level.id, level.realm, level.type, value, currentOptionalLevelId);
}

void SoftCurrencyManager::trackSpendSoftCurrency(double value, int helperId) const {
    const auto level = TrackedLevel::current();
    // The level's id and type come from the current level, but the realm comes from the session
    // flags.
    context().get<EconomyReports>().softCurrencySpend(level.id, context().flags().effectiveRealm(), level.type, value,
                                                      helperId);
}

} // namespace skyrowan
