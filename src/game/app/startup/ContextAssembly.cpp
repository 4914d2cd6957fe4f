/*
 * Fits the game's service interfaces with the classes that answer them, so that a caller asks the
 * context for an interface and reaches a dialog, the shop or the save behind it. The small classes
 * in the unnamed namespace keep no state of their own: they pass a call on and look up what they
 * need when it comes. `assembleContext` enters the answers that any context gets, some directly
 * and some through static functions of the answering classes. `assembleLaunchedGame` adds those
 * that open dialogs and screens for the ads, the promotions and the farm.
 */
#include "game/app/startup/ContextAssembly.h"

#include "game/ads/AdHooks.h"
#include "game/ads/AdManager.h"
#include "game/ads/RMModule.h"
#include "game/ads/marketing/MarketingHooks.h"
#include "game/animation/AnimationsManager.h"
#include "game/app/startup/StartDialogs.h"
#include "game/bank/dialogs/NoAdsDialog.h"
#include "game/bank/dialogs/NoAdsMobile.h"
#include "game/console/DebugHelper.h"
#include "game/farm/map/FarmStateView.h"
#include "game/map/MapState.h"
#include "game/map/markers/NodeViewSimple.h"
#include "game/player/AppUserModel.h"
#include "game/player/PlayerHooks.h"
#include "game/player/SaveLedger.h"
#include "game/player/contracts/ItemContract.h"
#include "game/player/levels/WinProgress.h"
#include "game/player/save/LiveSave.h"
#include "game/player/save/SavedEpisodes.h"
#include "game/player/save/SavedGains.h"
#include "game/player/save/SavedGoods.h"
#include "game/player/save/SavedHelpingFriends.h"
#include "game/player/save/SavedHistory.h"
#include "game/player/save/SavedIdentity.h"
#include "game/player/save/SavedLivesAndDailyBonus.h"
#include "game/player/save/SavedLogins.h"
#include "game/player/save/SavedScores.h"
#include "game/player/save/SavedStats.h"
#include "game/realms/managers/BonusLevelShopHelper.h"
#include "game/realms/managers/EpisodeManagersFactory.h"
#include "game/rewards/OfferWithBoosters.h"
#include "game/rewards/PrizeHelper.h"
#include "game/rewards/afterWin/AfterLevelAnswer.h"
#include "game/rewards/afterWin/NextLevel.h"
#include "game/rewards/wheel/DailyBonusHelper.h"
#include "game/rules/boosters/BoosterRegistry.h"
#include "game/rules/farm/FarmHooks.h"
#include "game/rules/goals/FieldRulesAnswer.h"
#include "game/rules/goals/GameActionsController.h"
#include "game/server/ServerAPI.h"
#include "game/session/Context.h"
#include "game/session/Turns.h"
#include "game/shell/Main.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/texts/Language.h"
#include "game/shop/BankFactory.h"
#include "game/shop/Billing.h"
#include "game/shop/BillingManager.h"
#include "game/shop/OfferDialogs.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopMobile.h"
#include "game/shop/banners/NewAdventureMobile.h"
#include "game/shop/billing/CurrencyItem.h"
#include "game/tracking/TrackGame.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/widgets/HouseAdScreen.h"

namespace skyrowan {
namespace {

// Lets the ads reach the dialogs, the shop's goods and the debug tools. `Dialogs` and `Billing`
// are looked up at each call and never kept, so this object does not depend on when they were
// provided.
class AdAnswer final : public AdHooks {
public:
    void showLoadingLocker() override { context().get<Dialogs>().showLoadingLocker(); }
    void hideLoadingLocker() override { context().get<Dialogs>().hideLoadingLocker(); }
    void alert(const std::string& key) override { AlertMobile::showMessage(Language::getText(key)); }
    // The dialog is made without arguments; the price and both callbacks travel with the queue
    // entry, after the priority. Their order here is therefore the order in which the dialog is
    // handed them.
    void queueNoAdsOffer(double price, Callback<> onDisable, Callback<> onClose) override {
        context().get<Dialogs>().addDialog(make<NoAdsMobile>(), Dialogs::CONFIGURED_PRIORITY, price, onDisable,
                                           onClose);
    }
    std::vector<Value> noAdsProducts() override {
        // The goods may not be there yet, and single entries may be null; both cases are passed
        // over, so the answer is then shorter or empty but never holds a null item. Goods of the
        // types coins, no-ads, null, no-ads give two products, in the order of the goods.
        std::vector<Value> products;
        if (const auto& goods = context().get<Billing>().marketGoods()) {
            for (const Ref<CurrencyItem>& item : *goods) {
                if (item && item->iapType == Billing::TYPE_NO_ADS) {
                    products.emplace_back(item);
                }
            }
        }
        return products;
    }
    void queueNoAdsProduct(const Value& product) override {
        context().get<Dialogs>().addDialog(make<NoAdsDialog>(), Dialogs::CONFIGURED_PRIORITY, product);
    }
    void openBank(const std::string& place) override { BankFactory::show(place); }
    void showHouseAd(const std::string& kind, double seconds, double skipDelay, Callback<bool> onEnd) override {
        HouseAdScreen::show(kind, seconds, skipDelay, std::move(onEnd));
    }
    void addPrize(std::string_view key, double amount) override { PrizeHelper::addPrize(key, amount); }
    // Without debug mode the helper is not asked at all, and the empty optional says that there is
    // no source to put in place of the real one.
    std::optional<std::string> installTrafficSource() override {
        return DebugHelper::isDebugEnabled() ? DebugHelper::installTrafficSource() : std::nullopt;
    }
};

class MarketingAnswer final : public MarketingHooks {
public:
    void showPromotion(const BannerRequest& banner) override { NewAdventureMobile::openPromotion(banner); }
    void showCrossPromotion(const BannerRequest& banner) override { NewAdventureMobile::openCrossPromotion(banner); }
    bool hasCrossPromotion() override { return NewAdventureMobile::hasInstance(); }
    // The tutorial is asked about the level after the last one won: with level 7 won last, the
    // question is about level 8.
    bool isNextLevelStartBlocked() override {
        return context().one<TutorialMobile>().isShowLevelStartBlocked(WinProgress::getLastWinLevelId() + 1);
    }
    // Hands the function over without running it; the asker decides when the popup opens.
    Callback<> lastLevelStartPopup() override { return callback(&StartDialogs::showLastLevelStartPopup); }
};

// Leads the farm's requests up to the map, the level's first dialog and the farm's own view.
// `firstDialog` only returns the function to call, while the other two act at once.
class FarmAnswer final : public FarmHooks {
public:
    void showLastLevelStart() override { MapState::showLastLevelStart(); }
    Callback<> firstDialog() override { return callback(&NextLevel::showFirstDialog); }
    bool showZoneUpgradePopup(GameHelperData* helper) override { return FarmStateView::showZoneUpgradePopup(helper); }
};

/// The ad module hears of the last life lost, the boosters take their counts whenever the player's items change, and
/// the items that the player's model makes take their kind from the shop's goods.
class PlayerAnswer final : public PlayerHooks {
public:
    void lastLifeLost() override { RMModule::callAPI("no_lives"); }
    void boosterCountsChanged() override { BoosterRegistry::updateUser(); }
    // Null when the shop has no article with this id, so the caller has to test the result. The
    // count is passed on as given; the type and the relation level come from the article.
    Ref<ItemContract> shopItem(int id, int count) override {
        const auto article = context().get<Shop>().getItemById(id);
        return article ? ItemContract::of(id, count, article->type, article->relation_lvl) : nullptr;
    }
};

/// The player's moves, once the player's model is there, and the close of a move, which the goals take.
class TurnsAnswer final : public Turns {
public:
    // Before the player's model exists the answer is 0 too, so 0 alone does not tell a spent level
    // from a start that is not finished.
    int movesLeft() override { return Main::hasUserModel() ? Main::userModel()->moves() : 0; }
    void moveComplete() override { GameActionsController::moveComplete(); }
};

// Returns the offer as a plain `DialogMobile`, so that the asker needs to know nothing of
// `OfferWithBoosters`.
class OfferDialogsAnswer final : public OfferDialogs {
public:
    Ref<DialogMobile> makeBoostersDialog(const std::string& viewName) override {
        return OfferWithBoosters::create(viewName);
    }
};

} // namespace

// The answers are entered into the context passed in, but `PlayerAnswer` and the others here that
// need a service ask `context()`, the one in use when they are called. The two have to be the same
// by then.
void assembleContext(Context& context) {
    // The first type is the one that callers ask for, the second the class that is made for it.
    // Asking by the second type is not what these lines prepare.
    context.provide<Turns, TurnsAnswer>();
    context.provide<PlayerHooks, PlayerAnswer>();
    // From here to `Ledger` the player's saved data are split among narrow interfaces, so that a
    // caller asks for its part alone, as the login does with `PlayerIdentity`.
    context.provide<GameSave, LiveSave>();
    context.provide<LoginsAndStartBalance, SavedLogins>();
    context.provide<PlayerStats, SavedStats>();
    context.provide<Histories, SavedHistory>();
    context.provide<PlayerIdentity, SavedIdentity>();
    context.provide<LivesAndDailyBonus, SavedLivesAndDailyBonus>();
    context.provide<OfflineGains, SavedGains>();
    context.provide<HelpingFriends, SavedHelpingFriends>();
    context.provide<PlayerGoods, SavedGoods>();
    context.provide<EpisodeRecords, SavedEpisodes>();
    context.provide<PendingScores, SavedScores>();
    context.provide<Ledger, SaveLedger>();
    context.provide<Ads, AdManager>();
    context.provide<Sounds, SoundManager>();
    context.provide<Server, ServerAPI>();
    // These classes enter their answers themselves, which keeps the answering types out of this
    // file. The shop, the dialogs and the billing each do it in two steps, and both are needed.
    AnimationsManager::answerScreenAssets(context);
    TrackGame::answerReports(context);
    TutorialMobile::answerGate(context);
    FieldRulesAnswer::install(context);
    ServerAPI::answerRealms(context);
    EpisodeManagersFactory::answerQuestions(context);
    NodeViewSimple::answerPictures(context);
    BonusLevelShopHelper::answerShop(context);
    ShopMobile::answerShop(context);
    ShopMobile::answerServer(context);
    AfterLevelAnswer::install(context);
    DialogManager::answerDialogs(context);
    DialogManager::answerNotices(context);
    BillingManager::answerStore(context);
    BillingManager::answerPrices(context);
    DailyBonusHelper::answerPrizes(context);
}

// Does not call `assembleContext`. `launchGame` comes here before it calls `installAssembly`, so a
// line added here should enter answers and not count on services that `installAssembly` brings.
void assembleLaunchedGame(Context& context) {
    Main::answerClock(context);
    context.provide<AdHooks, AdAnswer>();
    context.provide<MarketingHooks, MarketingAnswer>();
    context.provide<FarmHooks, FarmAnswer>();
    context.provide<OfferDialogs, OfferDialogsAnswer>();
}

} // namespace skyrowan
