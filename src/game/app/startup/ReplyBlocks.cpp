/*
 * Applies a successful reply by running tables of rules, each pairing a member's name with the
 * function that takes its value. The order comes from the tables and from ReplyBlocks::apply, not
 * from the reply: settings, game values, items, progress, quests, extras and unlimited lives. The
 * player model is the state that they share, and later steps read what earlier ones wrote there.
 * The services are refreshed last, so that they start from the finished model.
 */
#include "game/app/startup/ReplyBlocks.h"

#include "foundation/time/TimeUtil.h"
#include "game/ads/Ads.h"
#include "game/ads/RMModule.h"
#include "game/app/startup/QuestBlocks.h"
#include "game/app/startup/ReplyPart.h"
#include "game/app/startup/Session.h"
#include "game/bank/PaymentHandler.h"
#include "game/player/AppUserModel.h"
#include "game/player/HistoryManager.h"
#include "game/player/UnlimitedLivesController.h"
#include "game/player/UserLivesController.h"
#include "game/player/contracts/DailyBonusContract.h"
#include "game/player/contracts/GiftContract.h"
#include "game/player/contracts/ItemContract.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/contracts/UnlimitedLivesContract.h"
#include "game/player/helpers/GameHelpersManager.h"
#include "game/realms/managers/BonusLevelManager.h"
#include "game/realms/managers/EEManager.h"
#include "game/realms/managers/OptionalLevelsManager.h"
#include "game/realms/managers/SEManager.h"
#include "game/records/save/BonusLevelUserContract.h"
#include "game/records/save/RealmContract.h"
#include "game/rewards/wheel/DailyBonusHelper.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/helpers/GameHelperUpgradeManager.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shell/SettingsConfig.h"
#include "game/shell/states/StateView.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/shop/BillingManager.h"
#include "game/shop/OfferDelegate.h"
#include "game/shop/OfferManager.h"
#include "game/shop/Shop.h"
#include "game/shop/lives/UnlimitedLives.h"
#include "game/tracking/TessaryManager.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/StatePanels.h"

namespace skyrowan {
namespace {

AppUserModel& player() {
    return *Main::userModel();
}

/// What to do with one member of a reply, or of a block.
struct Rule {
    // A plain function pointer keeps the tables constexpr; a lambda fits only without captures, so
    // the rules reach their targets through player() and context().
    std::string_view name;
    void (*apply)(const Value&);
};

// Whether a member that is present but null counts as absent, or reaches its rule, where null can
// mean "clear this".
enum class Nulls { Skipped, Applied };

// Runs in table order. A member that the part lacks leaves its target as it was.
void applyRules(const ReplyPart& part, std::span<const Rule> rules, Nulls nulls = Nulls::Applied) {
    for (const Rule& rule : rules) {
        if (part.has(rule.name) && (nulls == Nulls::Applied || !part[rule.name].isNull())) {
            rule.apply(part[rule.name]);
        }
    }
}

// Makes a rule out of a setter of the player model; Type names the conversion from the reply's
// value, since the setter's own parameter type is not deduced here.
template <auto Setter, class Type>
void setOnPlayer(const Value& value) {
    (player().*Setter)(value.to<Type>());
}

// An empty history is ignored rather than written over the one already held.
void applyHistory(const Value& history) {
    if (history.size() > 0) {
        HistoryManager::updateUserHistory(Realms::REGULAR, history);
    }
}

void applyDailyBonus(const Value& block) {
    if (ReplyPart(block)["rewards"].size() > 0) {
        context().one<DailyBonusHelper>().update(make<DailyBonusContract>(block));
    }
}

// GAME_MEMBERS is run with nulls applied, so the null has to be caught here.
void applyHelpers(const Value& helpers) {
    if (!helpers.isNull()) {
        context().one<GameHelpersManager>().update(helpers);
    }
}

// A block without "key" means that the player has no realm, and clears the stored one. The manager
// is told only of a realm that exists, and gets the very object that the player model holds.
void applyRealm(const Value& block) {
    player().setRealmUserData(ReplyPart(block).has("key") ? make<RealmContract>(block) : nullptr);
    if (player().realmUserData()) {
        context().one<EEManager>().updateUserData(player().realmUserData());
    }
}

void applyStoryRealm(const Value& block) {
    const ReplyPart story(block);
    // A finished story is treated like a missing one: even with a "key", the player's story data
    // becomes null and the manager is not called.
    player().setRealmStoryUserData(story.has("key") && !story["finished"] ? make<StoryRealmContract>(block) : nullptr);
    if (player().realmStoryUserData()) {
        context().one<SEManager>().updateUserData(player().realmStoryUserData());
    }
}

void applyLevelsAmounts(const Value& block) {
    if (block.isNull()) {
        return;
    }
    // The map is built afresh, not merged: after {"a": 3, "b": 7}, a block with only "a": 5 passes
    // on just "a". A null block keeps the old amounts.
    std::map<std::string, int> amounts;
    for (const auto& [realm, amount] : block.members()) {
        amounts[realm] = amount.toInt();
    }
    player().setRealmsLevelsAmount(std::move(amounts));
}

// The manager receives whatever data came, while the player model keeps it only if it is valid. A
// null block skips the manager and clears the player's data.
void applyBonusLevel(const Value& block) {
    const Ref<BonusLevelUserContract> data = block.isNull() ? nullptr : make<BonusLevelUserContract>(block);
    if (data) {
        context().one<BonusLevelManager>().updateUserData(data);
    }
    player().setBonusLevelData(data && data->isValid() ? data : nullptr);
}

// Run with Nulls::Skipped, so the rules here need no null check of their own.
constexpr Rule SETTINGS_BLOCKS[] = {
    {"shopItems", [](const Value& items) { context().get<Shop>().updateItemsPackages(items); }},
    {"dialogsConfig", [](const Value& config) { context().get<Dialogs>().updateConfig(config); }},
    {"history", &applyHistory},
    {"dailyBonus", &applyDailyBonus},
    {"meta", [](const Value& config) { context().one<GameHelperUpgradeManager>().updateConfig(config); }},
    {"paymentHistory", &setOnPlayer<&AppUserModel::setPaymentHistory, Value>},
};

// Music and sound are on only for the number 1. For "showGiftForTransfer" the presence alone
// counts, whatever the value; the flag it sets holds back the bonus dialog of StartDialogs.
constexpr Rule GAME_MEMBERS[] = {
    // The balances shown follow the save, which the answer's have reached before it comes here. The lives go
    // through the ledger, since their rules start and stop the regeneration.
    {"lives", [](const Value& lives) { player().setLives(lives.toInt(), "reply"); }},
    {"meta", &applyHelpers},
    {"unlockedAt", &setOnPlayer<&AppUserModel::setUserUnlockEpisodeTime, double>},
    {"lastUnlockedLevel", &setOnPlayer<&AppUserModel::setLastUnlockedLevelId, int>},
    {"episode", &setOnPlayer<&AppUserModel::setEpisode, int>},
    {"level", &setOnPlayer<&AppUserModel::setLevel, int>},
    {"music", [](const Value& music) { SettingsConfig::setMusic(music.toNumber() == 1); }},
    {"sound", [](const Value& sound) { SettingsConfig::setSound(sound.toNumber() == 1); }},
    {"showGiftForTransfer", [](const Value&) { context().one<Session>().isRelocatedUser = true; }},
};

constexpr Rule USER_MEMBERS[] = {
    {"first_visit", [](const Value& visit) { player().setIsFirstDailyVisit(visit.toNumber() > 0); }},
    {"current_time", [](const Value& time) { Main::setServerTime(time.toNumber()); }},
    {"countdown", &setOnPlayer<&AppUserModel::setLivesTimerStartTimestamp, int>},
    {"last_pay", &setOnPlayer<&AppUserModel::setLastPay, std::string>},
    {"date_registration", &setOnPlayer<&AppUserModel::setDateRegistration, std::string>},
    {"s", &RMModule::setS},
    {"t", &RMModule::setT},
    {"ug", &setOnPlayer<&AppUserModel::setUserGroup, std::string>},
};

// Whether the user is fresh comes from the local application data and not from the reply, but it
// is updated only when a "user" block arrives.
void applyUser(const Value& user) {
    applyRules(ReplyPart(user), USER_MEMBERS);
    player().setIsFreshUser(ApplicationDataManager::isFirstLaunch());
}

constexpr Rule PROGRESS_BLOCKS[] = {
    {"user", &applyUser},
    {"transfer", &RMModule::setTransferObject},
    // A player below the chest's level has none, which the answer sends as null.
    {"gift", [](const Value& gift) { player().setGiftData(gift.isNull() ? nullptr : make<GiftContract>(gift)); }},
    {"tutorial",
     [](const Value& steps) {
         // The steps pass through the tutorial's length check before they are stored, so the
         // player model gets its result and not the raw string.
         player().setTutorial(context().one<TutorialMobile>().validateStateLength(steps.toString()));
     }},
    {"realmsLevelsAmount", &applyLevelsAmounts},
    {"realm", &applyRealm},
    {"storyRealm", &applyStoryRealm},
};

constexpr Rule EXTRA_BLOCKS[] = {
    {"bonusLevel", &applyBonusLevel},
    {"promo", &setOnPlayer<&AppUserModel::setPromo, int>},
    {"offerType", &setOnPlayer<&AppUserModel::setOfferType, std::string>},
    {"optionalLevels", [](const Value& levels) { context().one<OptionalLevelsManager>().update(levels); }},
    {"baner", &setOnPlayer<&AppUserModel::setComingSoon, Value>},
};

/// The player shows the save's items, which an answer has reached before it comes here; the boosters take their counts
/// from them again.
void applyItems(const Value& reply) {
    ReplyPart(reply).ifPresent("items", [](const Value&) { BoosterMobile::updateUser(); });
}

void placePanelsAgain() {
    // Before the first screen there is no state whose panels could be placed, and during a level
    // they are left alone. The empty ID must be ruled out before the current view is used.
    if (!MobileRoot::currentStateID().empty() && !MobileRoot::isInGameState()) {
        MobileRoot::instance().getCurrentStateView()->panels()->update();
    }
}

// Runs for each successful reply, with or without the block. When there is no grant, when it has
// run out or when unlimited lives are already held, only the count is mended: -1 becomes 0, and 4
// stays 4.
void applyUnlimitedLives(const Value& block) {
    const auto grant = make<UnlimitedLivesContract>(block);
    if (block.isNull() || player().unlimitedLives() || grant->isOutdated(TimeUtil::getCurrentTimestampSec())) {
        player().setLives(std::max(player().lives(), 0), "reply");
        return;
    }
    // The grant must be in the player model before the controller starts.
    player().setUnlimitedLives(grant);
    context().one<UnlimitedLivesController>().init();
    UnlimitedLives::unlimitedShow().isNeedShow = false;
}

void refreshServices() {
    UserLivesController::update();
    // The offer takes the last payment from the player model, where the "last_pay" rule has put it
    // by now.
    context().one<TessaryManager>().offer().init(make<OfferDelegate>(), player().lastPay());
    context().one<OfferManager>().updateOfferSettingsProvider();
    PaymentHandler::init();
    context().get<Ads>().onMainUserInfoLoaded();
    context().get<Ads>().initAdSettings();
}

} // namespace

void ReplyBlocks::apply(const Value& reply) {
    const ReplyPart blocks(reply);
    // Leaves before the first write, so an unsuccessful reply changes nothing and refreshes no
    // service.
    if (blocks["success"] != true) {
        return;
    }
    applyRules(blocks, SETTINGS_BLOCKS, Nulls::Skipped);
    applyRules(ReplyPart(blocks["game"]), GAME_MEMBERS);
    applyItems(reply);
    applyRules(blocks, PROGRESS_BLOCKS);
    // Only an episode entered through a conditional slot calls for placing the panels anew; one
    // from the plain list does not.
    if (QuestBlocks::apply(blocks)) {
        placePanelsAgain();
    }
    applyRules(blocks, EXTRA_BLOCKS);
    // Comes after the "game" block, because it corrects the number of lives set there.
    applyUnlimitedLives(blocks["unlimitedLives"]);
    refreshServices();
}

} // namespace skyrowan
