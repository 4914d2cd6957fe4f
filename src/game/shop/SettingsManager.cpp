/*
 * Carries out the settings' actions by passing them to the sound, social, billing and support
 * code. Nothing is stored here: the music and sound flags live in SettingsConfig, and the login
 * state is read from MergeManager on each call. Actions that need the network go through
 * requireConnection first.
 */
#include "game/shop/SettingsManager.h"

#include "game/ads/Ads.h"
#include "game/player/MergeManager.h"
#include "game/player/achievements/AchievementsHelper.h"
#include "game/records/levels/LevelInfo.h"
#include "game/server/SocialFBMobile.h"
#include "game/server/SupportUtil.h"
#include "game/server/TransportManager.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"
#include "game/shell/SettingsConfig.h"
#include "game/shell/sound/Sounds.h"
#include "game/shop/Billing.h"
#include "game/social/MessagesMobile.h"
#include "game/tracking/SocialReports.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/Dialogs.h"

namespace skyrowan {
namespace {

void click() {
    context().get<Sounds>().playSound("sound_click_button");
}

} // namespace

void SettingsManager::quitGame() {
    click();
    context().bus().dispatch(GameEvents::EXIT_GAME);
}

void SettingsManager::toggleMusic() {
    click();
    SettingsConfig::setMusic(!SettingsConfig::Music());
    // Reads the flag again after the flip, so the player follows the value now stored.
    if (SettingsConfig::Music()) {
        context().get<Sounds>().playMusic();
    } else {
        context().get<Sounds>().stopMusic();
    }
}

void SettingsManager::toggleSound() {
    // Comes before the flip, so the click is requested under the old setting.
    click();
    SettingsConfig::setSound(!SettingsConfig::Sound());
}

// Login hands the callback on, and its result comes from there. Logout calls it with true, after
// the messages have been told, so the caller finds them already updated.
void SettingsManager::toggleLogin(Callback<bool> onComplete) {
    click();
    if (!isLoggedIn()) {
        Main::loginSocial(onComplete);
        return;
    }
    // The lambda holds its own copy of the callback, because it can run after this method has
    // returned.
    Main::logoutSocial(callback([onComplete] {
        MessagesMobile::onLogout();
        onComplete(true);
    }));
}

void SettingsManager::updateLoginState(bool showAlert) {
    if (showAlert) {
        // The locker goes first, so that it does not stay over the alert.
        context().get<Dialogs>().hideLoadingLocker();
        AlertMobile::showText(isLoggedIn() ? "fb_login" : "fb_logout");
    }
}

void SettingsManager::showAchievements() {
    if (requireConnection()) {
        AchievementsHelper::showAchievements();
    }
}

void SettingsManager::showCrossPromo() {
    // Uses its own text, since the player asked for ads and the general message would not say so.
    if (requireConnection("popup_error_ads")) {
        context().get<Ads>().showCrossPromo("");
    }
}

bool SettingsManager::isSupportAllowed() {
    return SupportUtil::isSupportAllowed();
}

void SettingsManager::callSupport() {
    SupportUtil::callSupport();
}

void SettingsManager::restorePurchases() {
    if (requireConnection()) {
        context().get<Billing>().restorePurchases();
    }
}

bool SettingsManager::requireConnection(std::string_view alertKey) {
    if (TransportManager::isOnline()) {
        return true;
    }
    AlertMobile::showText(alertKey);
    return false;
}

bool SettingsManager::isLoggedIn() {
    // An empty social id means logged out. toggleLogin, the alert and the menus share this test
    // and so agree.
    return !MergeManager::userSocialId().empty();
}

bool SettingsManager::isSocialNetworkOffered() {
    // A logged-in player keeps the button even when the network is not ready, and so can still log
    // out.
    return isLoggedIn() || SocialFBMobile::isReady();
}

void SettingsManager::trackLoginClick(const std::string& place) {
    // Outside a level there is no current one; a blank record then supplies the id and type.
    const Ref<LevelInfo> level = context().flags().currentLevel ? context().flags().currentLevel : make<LevelInfo>();
    context().get<SocialReports>().FBConnectClick(level->idLevel(), context().flags().realm, level->levelType(), place);
}

} // namespace skyrowan
