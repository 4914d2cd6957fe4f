#include "game/rules/helpers/GameHelperUpgradeManager.h"

#include "engine/core/Error.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/player/GameDataManager.h"
#include "game/player/contracts/Answer.h"
#include "game/player/helpers/GameHelpersUpgradeConfigWrapper.h"
#include "game/rules/helpers/GameHelpersManager.h"
#include "game/server/Language.h"
#include "game/server/ServerAPI.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shop/ShopMobile.h"
#include "game/shop/SoftCurrencyManager.h"
#include "game/ui/dialogs/AlertMobile.h"

#include <cmath>

namespace skyrowan {
namespace {

constexpr auto SOFT_CURRENCY = "soft";

const GameHelpersUpgradeConfigWrapper& tables() {
    return GameHelpersUpgradeConfigWrapper::instance();
}

std::vector<Ref<GameHelperUpgradeItemConfig>> stepsOf(int helperId) {
    const auto table = tables().getHelperUpgradesConfig(helperId);
    return table ? table->itemUpgrades : std::vector<Ref<GameHelperUpgradeItemConfig>>();
}

} // namespace

GameHelperUpgradeManager::GameHelperUpgradeManager() {
    static bool isMade = false;
    if (std::exchange(isMade, true)) {
        throw Error("GameHelperUpgradeManager - Multiple instantiation of singleton.");
    }
}

GameHelperUpgradeManager& GameHelperUpgradeManager::instance() {
    static GameHelperUpgradeManager one;
    return one;
}

void GameHelperUpgradeManager::updateConfig(const Value& meta) {
    GameHelpersUpgradeConfigWrapper::instance().update(meta);
}

Value GameHelperUpgradeManager::generateGameHelperConfig() const {
    return Config::getGameSettingsConfig("GameHelpersUpgrades");
}

int GameHelperUpgradeManager::getMaxHelperItemLevel(int helperId) const {
    int highest = 0;
    for (const auto& step : stepsOf(helperId)) {
        highest = std::max(highest, step->itemLevel);
    }
    return highest;
}

int GameHelperUpgradeManager::getMaxHelperLevel(int helperId) const {
    const auto steps = stepsOf(helperId);
    const GameHelperUpgradeItemConfig* highest = nullptr;
    for (const auto& step : steps) {
        if (!highest || step->itemLevel > highest->itemLevel) {
            highest = step.get();
        }
    }
    return highest ? highest->petLevel : -1;
}

int GameHelperUpgradeManager::getHelperLevelByItemLevel(int helperId, int itemLevel) const {
    const auto step = tables().getHelperUpgradeItemConfig(helperId, itemLevel);
    return step ? step->petLevel : -1;
}

bool GameHelperUpgradeManager::isTargetHelperItemLevelAccessible(int helperId, int currentItemLevel,
                                                                 int targetItemLevel) const {
    return targetItemLevel >= 0 && targetItemLevel > currentItemLevel &&
           targetItemLevel <= getMaxHelperItemLevel(helperId);
}

double GameHelperUpgradeManager::getHelperUpgradePriceSC(int helperId, int currentItemLevel,
                                                         int targetItemLevel) const {
    const auto steps = stepsOf(helperId);
    if (steps.empty() || !isTargetHelperItemLevelAccessible(helperId, currentItemLevel, targetItemLevel)) {
        return -1;
    }
    double price = 0;
    bool anyStep = false;
    for (const auto& step : steps) {
        if (step->itemLevel > currentItemLevel && step->itemLevel <= targetItemLevel) {
            price += step->softCurrencyPrice;
            anyStep = true;
        }
    }
    return anyStep ? price : -1;
}

int GameHelperUpgradeManager::getItemPerPetLevelAmount(int helperId, int skillLevel) const {
    int amount = skillLevel == 1 ? 1 : 0;
    for (const auto& step : stepsOf(helperId)) {
        amount += step->petLevel == skillLevel ? 1 : 0;
    }
    return amount;
}

int GameHelperUpgradeManager::getItemLevelInsideHelpersLevel(int helperId, int itemLevel) const {
    const auto own = tables().getHelperUpgradeItemConfig(helperId, itemLevel);
    if (!own) {
        return 0;
    }
    int position = own->petLevel == 1 ? 1 : 0;
    for (const auto& step : stepsOf(helperId)) {
        position += step->petLevel == own->petLevel && step->itemLevel < itemLevel ? 1 : 0;
    }
    return position;
}

int GameHelperUpgradeManager::getHelperIdToUnlockAfterLevelWin(int levelId) const {
    const auto table = tables().getHelperToUnlockAfterLevelWin(levelId);
    return table ? GameHelpersUpgradeConfigWrapper::convertExtendedIdToId(table->helperExtendedId) : -1;
}

double GameHelperUpgradeManager::getHelperUnlockPriceSC(int helperId) const {
    const auto table = tables().getHelperUpgradesConfig(helperId);
    return table ? std::max(0.0, table->unlockPriceSC) : 0;
}

void GameHelperUpgradeManager::unlockHelper(int helperId) {
    GameHelpersManager::instance().addUserHelper(GameDataManager::unlockGameHelper(helperId));
}

void GameHelperUpgradeManager::upgradeHelperItemOnce(int helperId, Done done) {
    const int itemLevel = GameHelpersManager::instance().getHelperItemLevel(helperId);
    if (itemLevel < 0) {
        done(false);
        return;
    }
    upgradeHelperItemTo(helperId, itemLevel + 1, std::move(done));
}

void GameHelperUpgradeManager::upgradeHelperItemToLvlUp(int helperId, Done done) {
    const auto helper = GameHelpersManager::instance().getHelperById(helperId);
    const int target = helper ? GameHelpersManager::instance().nextSkillItemLevel(*helper) : -1;
    if (target < 0) {
        done(false);
        return;
    }
    upgradeHelperItemTo(helperId, target, std::move(done));
}

void GameHelperUpgradeManager::upgradeHelperItemTo(int helperId, int targetItemLevel, Done done) {
    if (!ShopMobile::isPurchaseAvaliable()) {
        AlertMobile::showMessage(Language::getText("payment_unavailable"));
        done(false);
        return;
    }
    const auto helper = GameHelpersManager::instance().getHelperById(helperId);
    if (!helper || !tables().getHelperUpgradeItemConfig(helperId, targetItemLevel)) {
        done(false);
        return;
    }
    const double price = std::trunc(GameHelpersManager::instance().remainingHelperUpgradeCost(helper, targetItemLevel));
    if (SoftCurrencyManager::instance().userSoftCurrencyCount() < price) {
        done(false);
        return;
    }
    ugradeHelper(helperId, targetItemLevel, price, std::move(done));
}

void GameHelperUpgradeManager::ugradeHelper(int helperId, int targetItemLevel, double price, Done done) {
    const std::string key = GameHelpersUpgradeConfigWrapper::convertIdToExtendedId(helperId);
    ServerAPI::updateMetaObject(key, SOFT_CURRENCY, targetItemLevel,
                                callback([done, price, helperId](const Value& answer) {
                                    if (!Answer::isSuccess(answer)) {
                                        done(false);
                                        return;
                                    }
                                    Main::updateUser(answer);
                                    done(true);
                                    SoftCurrencyManager::instance().trackSpendSoftCurrency(price, helperId);
                                }));
}

void GameHelperUpgradeManager::onNewLevelWin(int levelId, const std::string& realm) {
    if (!Realms::isRegular(realm)) {
        return;
    }
    if (const int helperId = getHelperIdToUnlockAfterLevelWin(levelId); helperId >= 0) {
        unlockHelper(helperId);
    }
}

} // namespace skyrowan
