/*
 * Runs the rating dialog from its star animation to the report of the player's choice. prepare
 * builds a widget for each star found in the view, activate lights them in turn, and the two ways
 * out, rate and decline, both close the dialog and report to SocialReports. hide drops the widgets
 * and the star settings, so the next prepare reads the settings and builds the widgets afresh.
 */
#include "game/friends/RateUsDialogMobile.h"

#include "engine/host/Host.h"
#include "engine/time/Clock.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "foundation/config/MainConfig.h"
#include "game/level/hud/score/ScoresPanelStar.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/shell/AppLifecycleUtil.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/shell/views/records/TweenUIProperties.h"
#include "game/tracking/SocialReports.h"
#include "game/ui/views/DialogView.h"

#include <fmt/format.h>

namespace skyrowan {
namespace {

int currentLevelId() {
    const LevelInfo* level = context().flags().currentLevel;
    // Reports carry -1 when no level is current.
    return level ? level->id() : -1;
}

} // namespace

void RateUsDialogMobile::prepare(const Value& params) {
    if (!_starsConfig) {
        const Value entry = Config::getAnimationConfig("RateUsDialogMobile");
        _starsConfig = entry.isNull() ? nullptr : make<ScoresStarsConfig>(entry);
    }
    if (_starsConfig && _view) {
        for (int index = 0; index < _starsConfig->starsCount; ++index) {
            // Star names count from zero: a prefix of "star" and a count of 3 look up star0, star1
            // and star2. A name the view lacks is skipped, so _stars can be shorter than
            // starsCount.
            const auto star = _view->getDisplayByName(fmt::format("{}{}", _starsConfig->starElementPrefix, index));
            if (!star) {
                continue;
            }
            // In a dialog that is already active the stars are only made visible; no second set of
            // widgets is built for them.
            if (_isActive) {
                star->setVisible(true);
                continue;
            }
            star->setVisible(false);
            const auto widget = make<ScoresPanelStar>(star.get());
            widget->soundEnabled = false;
            _stars.push_back(widget);
        }
    }
    DialogMobile::prepare(params);
}

void RateUsDialogMobile::activate() {
    onTap("interactiveLayer.buttonMain", callback(this, &RateUsDialogMobile::rate));
    onTap("interactiveLayer.buttonLater", callback(this, &RateUsDialogMobile::decline));
    onTap("interactiveLayer.buttonClose", callback(this, &RateUsDialogMobile::decline));
    if (_starsConfig) {
        for (std::size_t index = 0; index < _stars.size(); ++index) {
            // The delayed call holds the star weakly, because hide may clear _stars before its
            // turn comes.
            const Weak<ScoresPanelStar> star = _stars[index];
            _whileActive.hold(Clock::main().delayCall(callback(this,
                                                               [star] {
                                                                   if (ScoresPanelStar* lit = star.get()) {
                                                                       lit->activate();
                                                                   }
                                                               }),
                                                      _starsConfig->startDelay + _starsConfig->delay * index));
        }
    }
    DialogMobile::activate();
}

void RateUsDialogMobile::deactivate() {
    offTap("interactiveLayer.buttonMain");
    offTap("interactiveLayer.buttonLater");
    offTap("interactiveLayer.buttonClose");
    DialogMobile::deactivate();
}

void RateUsDialogMobile::rate() {
    // The app is marked as liked before the store is opened, so the mark is set even when
    // navigateToMarket finds no address.
    ApplicationDataManager::setIsAppLiked(true);
    navigateToMarket();
    context().get<SocialReports>().rateUs(currentLevelId(), "rate");
    closeDialog();
}

void RateUsDialogMobile::navigateToMarket() {
    std::string url;
    if (AppLifecycleUtil::isIOS()) {
        url = MainConfig::configs()["iosMarketAppURL"].toString();
    } else if (AppLifecycleUtil::isAndroid()) {
        url = MainConfig::configs()["androidMarketAppURL"].toString();
    }
    // The address stays empty on a platform other than iOS and Android, or when the settings give
    // an empty string; then the failure is logged and rate still goes on to report and close.
    if (url.empty()) {
        Log::error("RateUsDialogMobile - navigateToMarket | invalid target URL");
        return;
    }
    context().host().openUrl(url);
}

void RateUsDialogMobile::decline() {
    closeDialog();
    context().get<SocialReports>().rateUs(currentLevelId(), "close");
}

void RateUsDialogMobile::hide() {
    _stars.clear();
    _starsConfig = nullptr;
    DialogMobile::hide();
}

} // namespace skyrowan
