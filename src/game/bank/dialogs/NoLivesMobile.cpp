/*
 * Runs a dialog whose ways to new lives depend on ads and login, and reports what the player does
 * in it. Preparation picks one of two containers by whether an ad is allowed at this location;
 * activation builds its tap paths from that choice, so it has to come second. Lives are read
 * afresh from the user model at each decision instead of being kept here. The shop and the video
 * answer through callbacks, which check the state of the dialog or its view before they touch it.
 */
#include "game/bank/dialogs/NoLivesMobile.h"

#include "engine/display/Button.h"
#include "engine/display/text/TextField.h"
#include "game/ads/Ads.h"
#include "game/ads/PromotionManager.h"
#include "game/player/AppUserModel.h"
#include "game/player/MergeManager.h"
#include "game/player/UserLivesController.h"
#include "game/player/contracts/Answer.h"
#include "game/server/TransportManager.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/texts/Language.h"
#include "game/shop/SettingsManager.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopMobile.h"
#include "game/social/AskForHelpDialog.h"
#include "game/social/AskForHelpMobile.h"
#include "game/social/SocialController.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/TrackedLevel.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {
namespace {

bool hasLives() {
    return Main::userModel()->lives() > 0;
}

// An empty social id stands for a player who has not logged in.
bool isSignedIn() {
    return !MergeManager::userSocialId().empty();
}

/// Friends are asked only where there is a social network to log in to.
bool offersLogin() {
    return !isSignedIn() && SettingsManager::isSocialNetworkOffered();
}

} // namespace

std::string NoLivesMobile::callerName() {
    return hasLives() ? "MoreLives" : "NoLives";
}

// The doubled braces come out of the formatting as a literal {containerName}: for buttonAsk the
// text handed on is interactiveLayer.{containerName}.buttonAsk, along with the chosen container to
// put in its place.
std::string NoLivesMobile::containerPath(std::string_view element) const {
    return replaceContainerName(fmt::format("interactiveLayer.{{containerName}}.{}", element), _containerName);
}

void NoLivesMobile::prepare(const Value& params) {
    // Chosen before any containerPath call below, which would otherwise build its path from the
    // container of an earlier preparation.
    _containerName = context().get<Ads>().isAllowedInLocation(AD_LOCATION) ? AD_CONTAINER : NO_AD_CONTAINER;
    if (_view) {
        // Both containers are set, not just the chosen one, so that the other gets hidden; a
        // layout may lack either.
        for (const char* container : {AD_CONTAINER, NO_AD_CONTAINER}) {
            const std::string path = fmt::format("interactiveLayer.{}", container);
            if (_view->getDisplayByName(path)) {
                _view->setElementVisible(path, container == _containerName);
            }
        }
        _view->setElementText("background.title",
                              Language::getText(hasLives() ? "popup_more_lives_title" : "popup_no_lives_title"));
        _view->updateElementText(BUY_BUTTON, context().get<Shop>().getItemPrice(ShopMobile::ITEM_LIFE));
        // At most one of the two is shown, as offersLogin needs a player who is not signed in. A
        // signed-out player with no social network on offer sees neither.
        for (const auto& [button, isShown] : {std::pair{containerPath("buttonAsk"), isSignedIn()},
                                              {containerPath("buttonConnectAndAsk"), offersLogin()}}) {
            if (_view->getDisplayByName(button)) {
                _view->setElementVisible(button, isShown);
            }
        }
        // Fills the timer now instead of waiting for the first LIVES_TIMER_UPDATE.
        onLivesTimer(UserLivesController::shownTimeString());
    }
    DialogMobile::prepare(params);
}

void NoLivesMobile::activate() {
    DialogMobile::activate();
    closeOnTap("interactiveLayer.buttonClose");
    // These conditions must match those in prepare, so that the handler goes to the button that
    // was made visible.
    if (isSignedIn()) {
        onTap(containerPath("buttonAsk"), callback(this, &NoLivesMobile::ask));
    } else if (offersLogin()) {
        onTap(containerPath("buttonConnectAndAsk"), callback(this, &NoLivesMobile::connectAndAsk));
    }
    onTap(FREE_BUTTON, callback(this, &NoLivesMobile::freeLife));
    onTap(BUY_BUTTON, callback(this, &NoLivesMobile::buy));
    _whileActive.listen(context().bus(), GameEvents::LIVES_TIMER_UPDATE, callback(this, &NoLivesMobile::onLivesTimer));
    _whileActive.listen(context().bus(), GameEvents::LIVES_COUNT_CHANGED,
                        callback(this, &NoLivesMobile::onLivesChanged));
    // A failed purchase activates the dialog again, so the window is reported then too.
    const TrackedLevel level = TrackedLevel::current();
    if (hasLives()) {
        context().get<EconomyReports>().showLivesBankWindow(level.id, level.realm, level.type);
    } else {
        context().get<EconomyReports>().showNoLifesWindow(level.id, level.realm, level.type);
    }
}

void NoLivesMobile::onLivesTimer(const std::string& time) {
    if (const auto timer = _view ? _view->getTextFieldByName(TIMER_TEXT) : nullptr) {
        timer->setText(time);
    }
}

// Four lives leave the dialog open; the fifth reaches MAX_LIVES and closes it.
void NoLivesMobile::onLivesChanged(int lives) {
    if (lives >= MAX_LIVES) {
        hide();
    }
}

// Buying

void NoLivesMobile::buy() {
    // Read once before the purchase, so that the shop and the report get the same name even if
    // buying changes the lives.
    const std::string caller = callerName();
    // A second tap must not buy again; a covering bank or alert brings the dialog back active.
    deactivate();
    context().get<Shop>().buyItem(ShopMobile::ITEM_LIFE, 1, callback(this, &NoLivesMobile::onPurchaseReply), caller);
    const TrackedLevel level = TrackedLevel::current();
    context().get<EconomyReports>().clickLivesBuy(level.id, level.realm, level.type, caller);
}

void NoLivesMobile::onPurchaseReply(const Value& reply) {
    if (!Answer::isSuccess(reply)) {
        // Nothing was bought: the dialog stays for another try.
        if (isShown() && !isHiding()) {
            // Undoes the deactivation made in buy. A dialog already on its way out must not get
            // its handlers back.
            activate();
        }
        return;
    }
    const TrackedLevel level = TrackedLevel::lastAvailable(context().flags().realm);
    context().get<EconomyReports>().coinsSpend(level.id, level.realm, level.type,
                                               context().get<Shop>().getItemPrice(ShopMobile::ITEM_LIFE), "buyLives");
    hide();
}

// Friends and videos

void NoLivesMobile::ask() {
    hide();
    context().one<AskForHelpDialog>().dialog().askForLives();
}

// Starts the login and hides without waiting for the result. Friends are not asked from here: that
// takes another showing, where isSignedIn brings up buttonAsk.
void NoLivesMobile::connectAndAsk() {
    context().get<Sounds>().playSound("sound_check_button");
    SocialController::logIn();
    hide();
}

void NoLivesMobile::freeLife() {
    if (!TransportManager::isOnline()) {
        AlertMobile::showText("popup_error_ads");
        return;
    }
    // Asked again at the tap, because the answer may have changed since prepare chose the
    // container.
    if (!context().get<Ads>().isAllowedInLocation(AD_LOCATION)) {
        return;
    }
    // Keeps a second tap from starting another video; both callbacks below lead to
    // enableFreeButton.
    if (const auto button = _view ? _view->getButtonByName(FREE_BUTTON) : nullptr) {
        button->setEnabled(false);
    }
    context().get<Ads>().showRewardVideoByEventType(AD_LOCATION, callback(this, &NoLivesMobile::onVideoEnd),
                                                    callback(this, &NoLivesMobile::onVideoFailed));
}

void NoLivesMobile::onVideoEnd(bool isRewarded) {
    // With 2 lives a reward sets 3. An unrewarded video gives nothing, yet the button still comes
    // back.
    if (isRewarded) {
        Main::userModel()->setLives(Main::userModel()->lives() + 1, "adReward");
    }
    enableFreeButton();
}

void NoLivesMobile::onVideoFailed() {
    AlertMobile::showText("popup_no_ads");
    enableFreeButton();
}

// Leaves the button disabled where the location no longer allows an ad, and does nothing once the
// view or the button is missing.
void NoLivesMobile::enableFreeButton() {
    const auto button = _view ? _view->getButtonByName(FREE_BUTTON) : nullptr;
    if (button && context().get<Ads>().isAllowedInLocation(AD_LOCATION)) {
        button->setEnabled(true);
    }
}

// Closing

void NoLivesMobile::closeDialog() {
    DialogMobile::closeDialog();
    // Judged at closing, so a player who has gained a life by then gets neither the interstitial
    // nor the promotion.
    if (!hasLives()) {
        context().get<Ads>().showInterstitial("no_lives");
        context().one<PromotionManager>().onNoLives();
    }
}

} // namespace skyrowan
