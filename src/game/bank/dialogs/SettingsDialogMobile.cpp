/*
 * Shows one settings layout in two forms, for the map and for a level, and passes the player's
 * choices on to the settings manager. Preparation first notes which form applies; visibility and,
 * later, the tap handlers both follow that flag, so the two must agree. The switches are driven by
 * a table whose rows give the element names and the functions that read and flip a setting. No
 * setting is cached here: after a flip or a login the elements are redrawn from the current
 * values.
 */
#include "game/bank/dialogs/SettingsDialogMobile.h"

#include "engine/display/input/TouchEvent.h"
#include "game/map/hud/SocialInfoPanels.h"
#include "game/realms/managers/OptionalLevelsManager.h"
#include "game/session/Context.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/SettingsConfig.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/shell/texts/Language.h"
#include "game/shop/SettingsManager.h"
#include "game/social/MessagesMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

// One row of the table. The element paths are derived from container and name, so a new switch
// needs a layout that keeps to the same naming.
struct SettingsDialogMobile::Switch {
    std::string_view container;
    std::string_view name;
    bool (*isOn)();
    void (*toggle)();

    // For the Sound row, knob(true) gives interactiveLayer.soundButtonContainer.btnSoundOn.
    std::string knob(bool on) const { return fmt::format("interactiveLayer.{}.btn{}{}", container, name, side(on)); }
    // Here the side comes last: label(false) of the Sound row ends in textSoundInformationOff.
    std::string label(bool on) const {
        return fmt::format("interactiveLayer.{}.text{}Information{}", container, name, side(on));
    }
    static const char* side(bool on) { return on ? "On" : "Off"; }
};

namespace {

// The rows have static storage, which the touch callbacks rely on: listenToSwitch captures a
// reference to a row, not a copy.
constexpr SettingsDialogMobile::Switch SWITCHES[] = {
    {"soundButtonContainer", "Sound", &SettingsConfig::Sound, &SettingsManager::toggleSound},
    {"musicButtonContainer", "Music", &SettingsConfig::Music, &SettingsManager::toggleMusic},
    {"notifButtonContainer", "Notif", &ApplicationDataManager::pushEnabledSetting,
     &SettingsManager::toggleNotification},
};

constexpr std::string_view LOGIN = "interactiveLayer.buttonConnect";
constexpr std::string_view LOGOUT = "interactiveLayer.btnLogOutFacebook";
constexpr std::string_view MESSAGES = "interactiveLayer.buttonMessages";
constexpr std::string_view INVITE = "interactiveLayer.buttonInvite";
constexpr std::string_view EXIT = "interactiveLayer.btnLobbyExitGame";
constexpr std::string_view DESCRIPTION = "background.description";
constexpr const char* MAP_SUPPORT = "interactiveLayer.supportContainer";
constexpr const char* LEVEL_SUPPORT = "interactiveLayer.supportContainerInGame";

// Holds the container of the Notif switch, so in a level that switch goes away as a whole,
// although showSwitch still sets its knobs.
constexpr std::string_view MAP_ONLY[] = {"interactiveLayer.restoreContainer", "interactiveLayer.notifButtonContainer",
                                         "interactiveLayer.textMessagesInformation"};
/// Only where there is a social network to log in to.
constexpr std::string_view SOCIAL_ONLY[] = {MESSAGES, INVITE};

} // namespace

void SettingsDialogMobile::prepare(const Value& params) {
    // Must come first: showControls and showLoginState read it here, and activate reads it later.
    _ingame = MobileRoot::isInGameState();
    showControls();
    for (const Switch& setting : SWITCHES) {
        _view->setElementText(setting.label(true), Language::getText("key_on"));
        _view->setElementText(setting.label(false), Language::getText("key_off"));
        showSwitch(setting);
    }
    showMessagesCount();
    showLoginState();
    DialogMobile::prepare(params);
}

void SettingsDialogMobile::showControls() {
    _view->setElementText("background.title", Language::getText("popup_settings_title"));
    _view->setElementText(DESCRIPTION, Language::getText("popup_settings_description"));
    for (const std::string_view path : MAP_ONLY) {
        _view->setElementVisible(path, !_ingame);
    }
    const bool offersSocial = !_ingame && SettingsManager::isSocialNetworkOffered();
    for (const std::string_view path : SOCIAL_ONLY) {
        _view->setElementVisible(path, offersSocial);
    }
    // The title depends on the invite button too, so that it does not stand alone in a layout
    // without one.
    _view->setElementVisible("interactiveLayer.titleInvite", offersSocial && _view->getElementByName(INVITE));
    // The map and the level have a support container each; at most one of them is visible, and
    // activate picks its button by the same flag.
    _view->setElementVisible(MAP_SUPPORT, !_ingame && SettingsManager::isSupportAllowed());
    _view->setElementVisible(LEVEL_SUPPORT, _ingame && SettingsManager::isSupportAllowed());
    // The manager is asked only in an optional level. Where such a level is mandatory, the exit is
    // hidden.
    const bool mustBePlayed =
        context().flags().isOptionalLevel && context().one<OptionalLevelsManager>().isMandatoryMode();
    _view->setElementVisible(EXIT, _ingame && !mustBePlayed);
}

// Draws the pair from the current value. With the setting off, the first pass hides the on knob
// and its label, and the second shows the off ones.
void SettingsDialogMobile::showSwitch(const Switch& setting) const {
    for (const bool side : {true, false}) {
        _view->setElementVisible(setting.knob(side), side == setting.isOn());
        _view->setElementVisible(setting.label(side), side == setting.isOn());
    }
}

// On the map with a social network on offer, a logged-out player sees the login button and the
// description, a logged-in one the logout button. Otherwise all three are hidden. Called again
// after a login or logout.
void SettingsDialogMobile::showLoginState() const {
    const bool offersSocial = !_ingame && SettingsManager::isSocialNetworkOffered();
    const bool offersLogin = offersSocial && !SettingsManager::isLoggedIn();
    _view->setElementVisible(LOGIN, offersLogin);
    _view->setElementVisible(DESCRIPTION, offersLogin);
    _view->setElementVisible(LOGOUT, offersSocial && !offersLogin);
}

// At 0 the badge is hidden, though its text is still set. Serves both the first drawing and each
// MESSAGES_COUNT_CHANGED.
void SettingsDialogMobile::showMessagesCount() const {
    const int count = MessagesMobile::messagesCount();
    _view->setElementVisible("interactiveLayer.buttonMessages.countBg", count > 0);
    _view->setElementText("interactiveLayer.buttonMessages.countBg.countTF", std::to_string(count));
}

void SettingsDialogMobile::activate() {
    for (const Switch& setting : SWITCHES) {
        listenToSwitch(setting);
    }
    // The exit is wired in a level and the social buttons on the map, matching what showControls
    // made visible.
    if (_ingame) {
        onTap(EXIT, callback(&SettingsManager::quitGame));
    } else {
        listenToSocialButtons();
    }
    if (SettingsManager::isSupportAllowed()) {
        onTap(std::string(_ingame ? LEVEL_SUPPORT : MAP_SUPPORT) + ".supportButton",
              callback(&SettingsManager::callSupport));
    }
    onTap("interactiveLayer.btnGameCenter", callback(&SettingsManager::showAchievements));
    onTap("interactiveLayer.btnCrossPromo", callback(&SettingsManager::showCrossPromo));
    onTap("interactiveLayer.restoreContainer.restoreButton", callback(&SettingsManager::restorePurchases));
    closeOnTap("interactiveLayer.buttonClose");
    DialogMobile::activate();
}

void SettingsDialogMobile::listenToSocialButtons() {
    onTap(MESSAGES, callback([] { context().get<Dialogs>().showDialog(make<MessagesMobile>()); }));
    onTap(INVITE, callback(this, &SettingsDialogMobile::invite));
    onTap(LOGIN, callback(this, &SettingsDialogMobile::toggleLogin));
    onTap(LOGOUT, callback(this, &SettingsDialogMobile::toggleLogin));
    _whileActive.listen(context().bus(), MessagesMobile::MESSAGES_COUNT_CHANGED,
                        callback(this, &SettingsDialogMobile::showMessagesCount));
}

void SettingsDialogMobile::listenToSwitch(const Switch& setting) {
    // A switch needs both knobs to take touches: onKnobTouch and tracksSwipe dereference them
    // without a check.
    if (!_view->getElementByName(setting.knob(true)) || !_view->getElementByName(setting.knob(false))) {
        return;
    }
    for (const bool side : {true, false}) {
        _whileActive.listen(
            _view->getDisplayByName(setting.knob(side)).get(), TouchEvent::TOUCH,
            callback(this, [this, &setting, side](TouchEvent& event) { onKnobTouch(setting, side, event); }));
    }
}

void SettingsDialogMobile::onKnobTouch(const Switch& setting, bool isOnKnob, TouchEvent& event) {
    // A knob that a swipe has hidden still hears the rest of that touch.
    if (!_view->getDisplayByName(setting.knob(isOnKnob))->visible()) {
        return;
    }
    // The swipe is tested first, so that each event updates the distance; isTouchPhaseValid is
    // asked when the swipe has not gone far enough.
    if (tracksSwipe(setting, isOnKnob, event) || isTouchPhaseValid(event)) {
        // Cleared so that the next gesture starts from zero. The toggle must precede showSwitch,
        // which reads the new value.
        _touchDeltaX = 0;
        setting.toggle();
        showSwitch(setting);
    }
}

/// Says whether the knob has now been pushed half-way to the other one.
bool SettingsDialogMobile::tracksSwipe(const Switch& setting, bool isOnKnob, const TouchEvent& event) {
    const auto knob = _view->getDisplayByName(setting.knob(isOnKnob));
    // An event without a moving touch on this knob ends the swipe, and the distance gathered so
    // far is dropped.
    const Touch* touch = event.getTouch(knob, TouchPhase::Moved);
    if (!touch) {
        _touchDeltaX = 0;
        return false;
    }
    const double movement = touch->getMovement(knob).x;
    // The on knob counts moves to the right and the off knob moves to the left. A step the other
    // way, or one with several touches, adds nothing but keeps the sum.
    if (event.touches().size() != 1 || (movement >= 0) != isOnKnob) {
        return false;
    }
    _touchDeltaX += movement;
    // With the on knob at 40 and the off knob at 100 the threshold is 30: steps of 12, 10 and 9
    // add up to 31 and flip the switch. Absolute values let the same test serve both directions.
    return std::abs(_touchDeltaX) >= std::abs(knob->x() - _view->getDisplayByName(setting.knob(!isOnKnob))->x()) / 2;
}

// The click is tracked for a login, not for a logout.
void SettingsDialogMobile::toggleLogin() {
    if (!SettingsManager::isLoggedIn()) {
        SettingsManager::trackLoginClick("settings");
    }
    SettingsManager::toggleLogin(callback(this, &SettingsDialogMobile::onLoginToggled));
}

void SettingsDialogMobile::onLoginToggled(bool showAlert) {
    // The view may be gone when the answer comes; the login state is updated all the same.
    if (_view) {
        showLoginState();
    }
    SettingsManager::updateLoginState(showAlert);
}

// A logged-out player is sent to the login instead, and the invite dialog does not follow by
// itself.
void SettingsDialogMobile::invite() {
    setCloseOnHide(true);
    if (SettingsManager::isLoggedIn()) {
        InviteInfoPanel::showInviteDialog();
    } else {
        toggleLogin();
    }
}

} // namespace skyrowan
