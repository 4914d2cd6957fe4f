/*
 * Presents a booster and lets the player share the news, log in, or simply close. prepare resolves
 * the booster, fills the view and decides which buttons are shown; activate then attaches taps
 * only to the buttons that were kept, so it relies on prepare having run. Whether sharing is
 * wanted comes from the social validator, and the login state chooses between the two share
 * buttons. onHideComplete lets go of the booster and the buttons.
 */
#include "game/level/dialogs/BoosterUnlockedMobile.h"

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/player/MergeManager.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/server/TransportManager.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/texts/Language.h"
#include "game/social/SocialController.h"
#include "game/tracking/SocialReports.h"
#include "game/tracking/TrackedLevel.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {
namespace {

constexpr auto POST_TYPE = "unlock_booster";
constexpr auto CHECK_SOUND = "sound_check_button";

/// The builder may wrap a picture in a sprite of its own.
Image* firstImageIn(DisplayObjectContainer* holder) {
    // Searches depth first: for a sprite holding picture A followed by picture B, the result is A.
    // A null holder ends the loop at once, so a child that is neither picture nor container just
    // yields null and the search moves on.
    for (int index = 0; holder && index < holder->numChildren(); ++index) {
        DisplayObject* child = holder->getChildAt(index);
        if (auto* image = as<Image>(child)) {
            return image;
        }
        if (Image* inner = firstImageIn(as<DisplayObjectContainer>(child))) {
            return inner;
        }
    }
    return nullptr;
}

bool isLoggedIn() {
    // An empty social id counts as logged out.
    return !MergeManager::userSocialId().empty();
}

} // namespace

void BoosterUnlockedMobile::prepare(const Value& params) {
    const Value booster = params[0];
    _currentBooster = booster.isNumber() ? BoosterMobile::getBoosterByType(booster.toInt())
                                         : Ref<BoosterMobile>(booster.toObject<BoosterMobile>());
    fillView();
    updateButtons();
    DialogMobile::prepare(params);
}

void BoosterUnlockedMobile::fillView() {
    if (!_currentBooster || !_view) {
        return;
    }
    const int id = _currentBooster->id();
    if (const auto animation = _view->getAnimationByName(ANIMATION_NAME)) {
        // The skin is picked by booster id, so id 7 asks for "booster_7".
        animation->setSkin(fmt::format("booster_{}", id));
    }
    _view->setElementText(BOOSTER_NAME_TF_NAME, _currentBooster->title());
    if (const auto old = std::exchange(_boosterIcon, nullptr)) {
        old->removeFromParent(true);
    }
    auto* holder = as<DisplayObjectContainer>(_view->getDisplayByName(ICON_HOLDER_NAME));
    _boosterIcon = firstImageIn(holder);
    const std::string& name = _currentBooster->iconBig().empty() ? _currentBooster->icon() : _currentBooster->iconBig();
    // The layout's picture keeps its place and only its texture changes. If there is no picture,
    // or no texture of that name, the view stays as it was.
    if (const auto texture = _boosterIcon ? DisplayManager::getTexture(name) : nullptr) {
        _boosterIcon->setTexture(texture);
    }
    _view->setElementText(DESCRIPTION_TF_NAME, Language::getText(fmt::format("booster_description_{}", id)));
    const TrackedLevel level = TrackedLevel::current();
    context().get<SocialReports>().sharePostBanner(level.id, level.realm, level.type, POST_TYPE);
}

Ref<Button> BoosterUnlockedMobile::showButton(std::string_view name, bool visible) const {
    // Returns the button only when it exists and is shown. A non-null member therefore means a
    // visible button, and both updateButtons and activate rely on that.
    const Ref<Button> button = _view ? _view->getButtonByName(name) : nullptr;
    if (!button) {
        return nullptr;
    }
    _view->setElementVisible(name, visible);
    return visible ? button : nullptr;
}

/// Without a main button one of the share buttons stands in for it.
void BoosterUnlockedMobile::updateButtons() {
    const bool loggedIn = isLoggedIn();
    _isShareWanted = SocialController::socialValidator().checkSelectedBoosterUnlocked();
    // Logged in with sharing wanted, the first share button is shown and the main one hidden;
    // logged out, the other share button takes that place. With sharing not wanted both come back
    // null and the main button is shown.
    _shareButton = showButton(SHARE_BUTTON_NAME, loggedIn && _isShareWanted);
    _shareButtonFB = showButton(SHARE_BUTTON_FB_NAME, !loggedIn && _isShareWanted);
    _mainButton = showButton(MAIN_BUTTON_NAME, !_shareButton && !_shareButtonFB);
    if (!_shareButton && !_shareButtonFB && !_mainButton) {
        _shareButton = showButton(SHARE_BUTTON_NAME, loggedIn);
        _shareButtonFB = showButton(SHARE_BUTTON_FB_NAME, !loggedIn);
    }
    if (_view && _view->getDisplayByName(CHECKBOX_SHARE_NAME)) {
        _view->setElementVisible(CHECKBOX_SHARE_NAME, _isShareWanted);
    }
}

void BoosterUnlockedMobile::activate() {
    closeOnTap(CLOSE_BUTTON_NAME);
    // Each test matches what updateButtons kept, so hidden or absent buttons get no handler.
    if (_mainButton) {
        closeOnTap(MAIN_BUTTON_NAME);
    }
    if (_shareButton) {
        onTap(SHARE_BUTTON_NAME, callback(this, &BoosterUnlockedMobile::onShare));
    }
    if (_shareButtonFB) {
        onTap(SHARE_BUTTON_FB_NAME, callback(this, &BoosterUnlockedMobile::onConnectAndShare));
    }
    if (_isShareWanted) {
        onTap(CHECKBOX_SHARE_NAME, callback(this, &BoosterUnlockedMobile::onShareBox));
    }
    DialogMobile::activate();
}

void BoosterUnlockedMobile::onShare() {
    context().get<Sounds>().playSound(CHECK_SOUND);
    // The choice is asked for again at the tap and not taken from _isShareWanted, so a change made
    // since prepare counts.
    if (!SocialController::socialValidator().checkSelectedBoosterUnlocked()) {
        hide();
    } else if (TransportManager::isOnline()) {
        share();
        hide();
    } else {
        // Offline the dialog stays open, so the player can try again once connected.
        AlertMobile::showText("no_connection");
    }
}

/// Nothing is shared after the login.
void BoosterUnlockedMobile::onConnectAndShare() {
    context().get<Sounds>().playSound(CHECK_SOUND);
    // Takes the same three ways as onShare, with the login in place of the share.
    if (!SocialController::socialValidator().checkSelectedBoosterUnlocked()) {
        hide();
    } else if (TransportManager::isOnline()) {
        Main::loginSocial();
        hide();
    } else {
        AlertMobile::showText("no_connection");
    }
}

void BoosterUnlockedMobile::onShareBox() {
    _flagShare = !_flagShare;
    _view->setElementVisible(std::string(CHECKBOX_SHARE_NAME) + std::string(CHECK_NAME), _flagShare);
}

void BoosterUnlockedMobile::share() const {
    const TrackedLevel level = TrackedLevel::current();
    context().get<SocialReports>().clickSharePost(level.id, level.realm, level.type, POST_TYPE);
    // Without a booster the id sent is "0".
    SocialController::sendBoosterUnlocked(std::to_string(_currentBooster ? _currentBooster->id() : 0));
}

void BoosterUnlockedMobile::onHideComplete() {
    if (const auto icon = std::exchange(_boosterIcon, nullptr)) {
        icon->removeFromParent(true);
    }
    _currentBooster = nullptr;
    // updateButtons looks the buttons up again at the next prepare, so none is kept between
    // showings.
    _mainButton = nullptr;
    _shareButton = nullptr;
    _shareButtonFB = nullptr;
    DialogMobile::onHideComplete();
}

} // namespace skyrowan
