#include "game/ui/dialogs/DialogManager.h"

#include "engine/core/Error.h"
#include "engine/time/Clock.h"
#include "game/server/ServerNotices.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shell/states/StateDialogs.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/DialogManagerHelper.h"
#include "game/ui/lockers/LoadingLockerWrapper.h"

namespace skyrowan {

namespace {

std::string_view stateSuffix() {
    if (context().flags().isBonusLevel) {
        return "BL";
    }
    if (Realms::isRegular()) {
        return "";
    }
    if (Realms::isExtraEpisodeServer() || Realms::isSingleTimerEpisodeServer()) {
        return "EES";
    }
    return Realms::isAdditionalEpisodeServer() ? "EESA" : "EE";
}

/// A switch of screens locks and closes through these dialogs.
class StateDialogsAnswer final : public StateDialogs {
public:
    void lock(bool overCurrentScreen) override {
        context().get<Dialogs>().showLoadingLockerWithMoblieRoot(overCurrentScreen);
    }
    void unlock() override { context().get<Dialogs>().hideLoadingLocker(); }
    void hide(std::string_view name) override { context().get<Dialogs>().hideByName(name); }
};

/// The requests' alerts and lockers are these dialogs.
class ServerNoticesAnswer final : public ServerNotices {
public:
    void alert(const std::string& text, Callback<> onClose) override {
        AlertMobile::showMessage(text, std::move(onClose));
    }
    void lock() override { context().get<Dialogs>().showLoadingLocker(); }
    void unlock() override { context().get<Dialogs>().hideLoadingLocker(); }
    void lockPayment() override { context().get<Dialogs>().showLoadingLockerPayment(); }
    void unlockPayment() override { context().get<Dialogs>().hideLoadingLockerPayment(); }
};

} // namespace

/// The dialog layer's answer to the screens: the context's one dialog manager.
class DialogsAnswer final : public Dialogs {
public:
    void setState(std::string_view stateId, bool wait) override { DialogManager::setState(stateId, wait); }
    void setWaiting() override { DialogManager::setWaiting(); }
    void showDialogsQueue() override { DialogManager::showDialogsQueue(); }
    const std::string& getState() override { return manager().getState(); }
    void updateConfig(const Value& data) override { manager().updateConfig(data); }
    void addDialogWith(DialogMobile* dialog, int customPriority, const Value& params) override {
        DialogManager::addDialogWith(dialog, customPriority, params);
    }
    void showDialogWith(DialogMobile* dialog, const Value& params) override {
        DialogManager::showDialogWith(dialog, params);
    }
    void updateCurrentParams(Test test, const Value& params) override {
        DialogManager::updateCurrentParams(test, params);
    }
    void updateCurrentDialog() override { DialogManager::updateCurrentDialog(); }
    void updateCurrentDialogViewConfig() override { DialogManager::updateCurrentDialogViewConfig(); }

    void showLoadingLocker(bool isSplash, DisplayObjectContainer* background) override {
        DialogManager::showLoadingLocker(isSplash, background);
    }
    void showLoadingLockerPayment(bool isSplash, DisplayObjectContainer* background) override {
        DialogManager::showLoadingLockerPayment(isSplash, background);
    }
    void showLoadingLockerWithMoblieRoot(bool isSplash) override {
        DialogManager::showLoadingLockerWithMoblieRoot(isSplash);
    }
    void hideLoadingLocker() override { DialogManager::hideLoadingLocker(); }
    void hideLoadingLockerPayment() override { DialogManager::hideLoadingLockerPayment(); }
    bool isLocked() override { return DialogManager::isLocked(); }
    DisplayObjectContainer* locker() override { return DialogManager::locker(); }

    int dialogsCount() override { return manager().dialogsCount(); }
    DialogMobile* currentDialog() override { return manager().currentDialog(); }
    bool isCovered(const DialogMobile* dialog) override { return manager().isCovered(dialog); }
    DialogMobile* getDialogByName(std::string_view className, bool shownOnly) override {
        return manager().getDialogByName(className, shownOnly);
    }
    DialogMobile* findDialog(Test test, bool shownOnly) override { return DialogManager::findDialog(test, shownOnly); }
    void hideDialog(DialogMobile* dialog, bool force) override { DialogManager::hideDialog(dialog, force); }
    void closeDialog(DialogMobile* dialog, bool force) override { manager().closeDialog(dialog, force); }
    void hideAllDialogs(bool force) override { manager().hideAllDialogs(force); }
    bool removeDialog(const DialogMobile* dialog) override { return manager().removeDialog(dialog); }

private:
    static DialogManager& manager() { return context().one<DialogManager>(); }
};

void DialogManager::answerDialogs(Context& context) {
    context.provide<Dialogs, DialogsAnswer>();
}

void DialogManager::answerNotices(Context& context) {
    context.provide<StateDialogs, StateDialogsAnswer>();
    context.provide<ServerNotices, ServerNoticesAnswer>();
}

void DialogManager::construct() {
    _dialogContainer = make<Sprite>();
    addChild(_dialogContainer);
    _loadingLocker = make<LoadingLockerWrapper>();
    if (MobileRoot::hasInstance()) {
        MobileRoot::instance().loadingLockerContainer()->addChild(_loadingLocker);
    }
    context().bus().addEventListener(GameEvents::ORIENTATION_CHANGED,
                                     callback(this, &DialogManager::onOrientationChanged));
}

/// Made late, because it reads the popups configuration once.
DialogManagerHelper& DialogManager::helper() {
    DialogManager& manager = context().one<DialogManager>();
    if (!manager._dialogsHelper) {
        manager._dialogsHelper = make<DialogManagerHelper>(manager._dialogContainer);
    }
    return *manager._dialogsHelper;
}

const DialogManagerConfig& DialogManager::config() {
    return helper().configHelper().config();
}

void DialogManager::updateConfig(const Value& data) {
    helper().configHelper().config().maskParams = nullptr;
    helper().updateConfig(data);
}

void DialogManager::setState(std::string_view stateId, bool wait) {
    helper().setState(fmt::format("{}{}", stateId, stateSuffix()), wait);
}

const std::string& DialogManager::getState() {
    return helper().currentStateId();
}

void DialogManager::setWaiting() {
    helper().setWaiting();
}

void DialogManager::showDialogsQueue() {
    helper().showQueue();
}

void DialogManager::addDialogWith(DialogMobile* dialog, int customPriority, const Value& params) {
    helper().addDialog(dialog, customPriority, params);
}

void DialogManager::showDialogWith(DialogMobile* dialog, const Value& params) {
    helper().showDialog(dialog, params);
}

void DialogManager::updateCurrentParams(Test test, const Value& params) {
    helper().updateCurrentDialogParams(test, params);
}

void DialogManager::updateCurrentDialog() {
    helper().updateCurrentDialogView();
}

void DialogManager::updateCurrentDialogViewConfig() {
    constexpr double DELAY = 0.01;
    if (DialogMobile* dialog = helper().currentDialog()) {
        dialog->hide();
        Clock::main().delayCall(callback(&DialogManager::updateCurrentDialog), DELAY);
    }
}

void DialogManager::showLoadingLocker(bool isSplash, DisplayObjectContainer* background) {
    context().one<DialogManager>()._loadingLocker->showLoadingLocker(isSplash, background);
    checkMaskLayer();
}

void DialogManager::showLoadingLockerPayment(bool isSplash, DisplayObjectContainer* background) {
    context().one<DialogManager>()._loadingLocker->showLoadingLockerPayment(isSplash, background);
    checkMaskLayer();
}

void DialogManager::showLoadingLockerWithMoblieRoot(bool isSplash) {
    context().one<DialogManager>()._loadingLocker->showLoadingLocker(isSplash, nullptr, true);
    checkMaskLayer();
}

/// A locker may be asked for before the configuration is there, and must not make the helper.
void DialogManager::checkMaskLayer() {
    if (context().one<DialogManager>()._dialogsHelper) {
        helper().checkMaskLayer();
    }
}

void DialogManager::hideLoadingLocker() {
    context().one<DialogManager>()._loadingLocker->hideLoadingLocker();
}

void DialogManager::hideLoadingLockerPayment() {
    context().one<DialogManager>()._loadingLocker->hideLoadingLockerPayment();
}

bool DialogManager::isLocked() {
    return context().one<DialogManager>()._loadingLocker->isLocked();
}

DisplayObjectContainer* DialogManager::locker() {
    return context().one<DialogManager>()._loadingLocker;
}

int DialogManager::dialogsCount() {
    return _dialogsHelper ? _dialogsHelper->dialogsCount() : 0;
}

DialogMobile* DialogManager::currentDialog() {
    return _dialogsHelper ? _dialogsHelper->currentDialog() : nullptr;
}

bool DialogManager::isCovered(const DialogMobile* dialog) {
    return helper().isCovered(dialog);
}

DialogMobile* DialogManager::getDialogByName(std::string_view className, bool shownOnly) {
    return helper().getDialogByName(className, shownOnly);
}

DialogMobile* DialogManager::findDialog(Test test, bool shownOnly) {
    return helper().getDialog(test, shownOnly);
}

void DialogManager::hideDialog(DialogMobile* dialog, bool force) {
    if (dialog) {
        force ? dialog->forceHide() : dialog->hide();
    }
}

void DialogManager::closeDialog(DialogMobile* dialog, bool force) {
    removeDialog(dialog);
    hideDialog(dialog, force);
}

void DialogManager::hideAllDialogs(bool force) {
    helper().hideAllDialogs(force);
}

bool DialogManager::removeDialog(const DialogMobile* dialog) {
    return helper().removeDialog(dialog);
}

void DialogManager::dispatchEvent(Event& event) {
    // The display tree's own events, which bubble through here, are nothing for the bus.
    if (event.name().text().starts_with("DialogManager::")) {
        context().bus().dispatch(event.name(), event.data());
    }
    Sprite::dispatchEvent(event);
}

void DialogManager::onOrientationChanged() {
    _loadingLocker->updateOrientation();
    if (_dialogsHelper) {
        _dialogsHelper->updateDialogsOrientation(DisplayManager::isLandscapeOrientation());
    }
}

} // namespace skyrowan
