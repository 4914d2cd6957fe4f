/*
 * Turns unlocks and upgrades of helpers into calls on the player's goods, the shop and the server.
 * Both public upgrade methods work out a target item level and pass it to upgradeHelperItemTo,
 * which makes the local checks before ugradeHelper sends the request. A check that fails calls
 * done(false) before the method returns; after sending, done waits for the server's answer. The
 * managers are fetched from the context at the time of use.
 */
#include "game/rules/helpers/GameHelperUpgradeManager.h"

#include "engine/core/Error.h"
#include "foundation/Log.h"
#include "game/player/PlayerGoods.h"
#include "game/player/contracts/Answer.h"
#include "game/player/helpers/GameHelpersManager.h"
#include "game/player/helpers/GameHelpersUpgradeConfigWrapper.h"
#include "game/server/Server.h"
#include "game/server/SoftCurrencyManager.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopMobile.h"
#include "game/ui/dialogs/AlertMobile.h"

#include <cmath>

namespace skyrowan {
namespace {

constexpr auto SOFT_CURRENCY = "soft";
constexpr auto HELPER_USE_PLACE = "helperUse";

const GameHelpersUpgradeConfigWrapper& tables() {
    return context().one<GameHelpersUpgradeConfigWrapper>();
}

} // namespace

GameHelperUpgradeManager::GameHelperUpgradeManager() {}

void GameHelperUpgradeManager::unlockHelper(int helperId) {
    // The goods record the unlock first, and what they return is then added to the helpers'
    // manager.
    context().one<GameHelpersManager>().addUserHelper(context().get<PlayerGoods>().unlockGameHelper(helperId));
}

void GameHelperUpgradeManager::unlockHelperById(int helperId, Callback<const Value&> onAnswer) {
    context().get<Shop>().buyItemBySoft(helperId, 1, std::move(onAnswer), HELPER_USE_PLACE);
}

void GameHelperUpgradeManager::upgradeHelperItemOnce(int helperId, Done done) {
    const int itemLevel = context().one<GameHelpersManager>().getHelperItemLevel(helperId);
    // A negative level means there is nothing to upgrade. Level 0 passes and asks for level 1.
    if (itemLevel < 0) {
        done(false);
        return;
    }
    upgradeHelperItemTo(helperId, itemLevel + 1, std::move(done));
}

void GameHelperUpgradeManager::upgradeHelperItemToLvlUp(int helperId, Done done) {
    const auto helper = context().one<GameHelpersManager>().getHelperById(helperId);
    // A missing helper and a helper with no next skill level both end as a negative target, so one
    // test covers the two.
    const int target = helper ? context().one<GameHelpersManager>().nextSkillItemLevel(*helper) : -1;
    if (target < 0) {
        done(false);
        return;
    }
    upgradeHelperItemTo(helperId, target, std::move(done));
}

void GameHelperUpgradeManager::upgradeHelperItemTo(int helperId, int targetItemLevel, Done done) {
    if (!ShopMobile::isPurchaseAvaliable()) {
        AlertMobile::showText("payment_unavailable");
        done(false);
        return;
    }
    const auto helper = context().one<GameHelpersManager>().getHelperById(helperId);
    // The target level needs an entry in the upgrade tables; without one no price is computed and
    // nothing is sent.
    if (!helper || !tables().getHelperUpgradeItemConfig(helperId, targetItemLevel)) {
        done(false);
        return;
    }
    // The fraction is dropped before the comparison, so a cost of 99.9 is checked and tracked as
    // 99. The cost runs up to the target level, which may be several steps away.
    const double price =
        std::trunc(context().one<GameHelpersManager>().remainingHelperUpgradeCost(helper, targetItemLevel));
    // A balance equal to the price is enough. The balance is not reduced here; the user is updated
    // from the server's answer.
    if (context().one<SoftCurrencyManager>().userSoftCurrencyCount() < price) {
        done(false);
        return;
    }
    ugradeHelper(helperId, targetItemLevel, price, std::move(done));
}

void GameHelperUpgradeManager::ugradeHelper(int helperId, int targetItemLevel, double price, Done done) {
    const std::string key = GameHelpersUpgradeConfigWrapper::convertIdToExtendedId(helperId);
    // The lambda holds copies and not this, so the answer can be handled without the manager.
    context().get<Server>().updateMetaObject(
        key, SOFT_CURRENCY, targetItemLevel, callback([done, price, helperId](const Value& answer) {
            if (!Answer::isSuccess(answer)) {
                done(false);
                return;
            }
            // The user is updated before done(true), so the receiver sees the new state. The
            // spending is tracked last, and only after a success.
            Main::updateUser(answer);
            done(true);
            context().one<SoftCurrencyManager>().trackSpendSoftCurrency(price, helperId);
        }));
}

void GameHelperUpgradeManager::onNewLevelWin(int levelId, const std::string& realm) {
    if (!Realms::isRegular(realm)) {
        return;
    }
    // A negative id means that no helper is tied to this level; 0 is a valid id.
    if (const int helperId = getHelperIdToUnlockAfterLevelWin(levelId); helperId >= 0) {
        unlockHelper(helperId);
    }
}

} // namespace skyrowan
