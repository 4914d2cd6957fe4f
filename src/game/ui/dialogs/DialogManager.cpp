/*
 * Answers the context's dialog interfaces with the one `DialogManager`. A call on `Dialogs` goes
 * through `DialogLayer` to the helper, which keeps the queue and the shown dialogs, or to the
 * loading locker; two small adapters turn the notices of screen switches and requests into the
 * same calls or into an alert. The manager sits in the display tree, owns the container of the
 * views, and passes its own events on to the global bus. `construct` must have run before the
 * helper is made, since the helper takes that container.
 */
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

// The bonus level is asked first, so it decides whatever the realm. The result is appended to the
// state's id: "StartGame" becomes "StartGameEES" on an extra episode server and stays "StartGame"
// in the regular realm. A suffixed id without rules of its own falls back to a state whose name it
// begins with, so not every combination needs an entry in the configuration.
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

/// The dialog layer that the screens ask (`Dialogs`): it queues, shows and finds the dialogs through the context's one
/// dialog manager, its helper and its loading locker, each made when first needed.
class DialogLayer final : public Dialogs {
public:
    void setState(std::string_view stateId, bool wait) override {
        helper().setState(fmt::format("{}{}", stateId, stateSuffix()), wait);
    }
    void setWaiting() override { helper().setWaiting(); }
    void showDialogsQueue() override { helper().showQueue(); }
    const std::string& getState() override { return helper().currentStateId(); }
    void updateConfig(const Value& data) override {
        // With the old parameters gone, the merge either takes the mask from the data or has it
        // read again from the popups configuration. The helper fills the gap before it updates the
        // mask, which reads through this pointer.
        helper().configHelper().config().maskParams = nullptr;
        helper().updateConfig(data);
    }
    void addDialogWith(DialogMobile* dialog, int customPriority, const Value& params) override {
        helper().addDialog(dialog, customPriority, params);
    }
    void showDialogWith(DialogMobile* dialog, const Value& params) override { helper().showDialog(dialog, params); }
    void updateCurrentParams(Test test, const Value& params) override {
        helper().updateCurrentDialogParams(test, params);
    }
    void updateCurrentDialog() override { updateCurrentView(); }
    void updateCurrentDialogViewConfig() override {
        constexpr double DELAY = 0.01;
        if (DialogMobile* dialog = helper().currentDialog()) {
            dialog->hide();
            // The delayed call works on whichever dialog is current when it fires, which need not
            // be the one hidden above.
            Clock::main().delayCall(callback(&DialogLayer::updateCurrentView), DELAY);
        }
    }

    void showLoadingLocker(bool isSplash, DisplayObjectContainer* background) override {
        loadingLocker().showLoadingLocker(isSplash, background);
        checkMaskLayer();
    }
    void showLoadingLockerPayment(bool isSplash, DisplayObjectContainer* background) override {
        loadingLocker().showLoadingLockerPayment(isSplash, background);
        checkMaskLayer();
    }
    void showLoadingLockerWithMoblieRoot(bool isSplash) override {
        loadingLocker().showLoadingLocker(isSplash, nullptr, true);
        checkMaskLayer();
    }
    void hideLoadingLocker() override { loadingLocker().hideLoadingLocker(); }
    void hideLoadingLockerPayment() override { loadingLocker().hideLoadingLockerPayment(); }
    bool isLocked() override { return loadingLocker().isLocked(); }
    DisplayObjectContainer* locker() override { return manager()._loadingLocker; }

    // This and `currentDialog` look at the field instead of calling `helper()`, so that a mere
    // question does not create the helper and read the configuration. Until it is made there are 0
    // dialogs and none is current.
    int dialogsCount() override {
        const auto& made = manager()._dialogsHelper;
        return made ? made->dialogsCount() : 0;
    }
    DialogMobile* currentDialog() override {
        const auto& made = manager()._dialogsHelper;
        return made ? made->currentDialog() : nullptr;
    }
    bool isCovered(const DialogMobile* dialog) override { return helper().isCovered(dialog); }
    DialogMobile* getDialogByName(std::string_view className, bool shownOnly) override {
        return helper().getDialogByName(className, shownOnly);
    }
    DialogMobile* findDialog(Test test, bool shownOnly) override { return helper().getDialog(test, shownOnly); }
    void hideDialog(DialogMobile* dialog, bool force) override {
        if (dialog) {
            force ? dialog->forceHide() : dialog->hide();
        }
    }
    void closeDialog(DialogMobile* dialog, bool force) override {
        // Taken out of the lists first, the dialog cannot be brought up again when its hide
        // completes. A covered dialog that does not close on hide would otherwise stay among the
        // shown ones.
        removeDialog(dialog);
        hideDialog(dialog, force);
    }
    void hideAllDialogs(bool force) override { helper().hideAllDialogs(force); }
    bool removeDialog(const DialogMobile* dialog) override { return helper().removeDialog(dialog); }

private:
    static DialogManager& manager() { return context().one<DialogManager>(); }
    static DialogManagerHelper& helper() { return DialogManager::helper(); }
    static LoadingLockerWrapper& loadingLocker() { return *manager()._loadingLocker; }
    static void updateCurrentView() { helper().updateCurrentDialogView(); }
    /// A locker may be asked for before the configuration is there, and must not make the helper.
    static void checkMaskLayer() {
        if (manager()._dialogsHelper) {
            helper().checkMaskLayer();
        }
    }
};

void DialogManager::answerDialogs(Context& context) {
    context.provide<Dialogs, DialogLayer>();
}

void DialogManager::answerNotices(Context& context) {
    context.provide<StateDialogs, StateDialogsAnswer>();
    context.provide<ServerNotices, ServerNoticesAnswer>();
}

// The locker goes into the root's own container and not among the dialogs' views; without a root
// it is made but gets no parent here. The helper is not made here, as the configuration need not
// be there yet.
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

void DialogManager::dispatchEvent(Event& event) {
    // The display tree's own events, which bubble through here, are nothing for the bus.
    if (event.name().text().starts_with("DialogManager::")) {
        context().bus().dispatch(event.name(), event.data());
    }
    Sprite::dispatchEvent(event);
}

void DialogManager::onOrientationChanged() {
    _loadingLocker->updateOrientation();
    // A helper made later needs no catching up, because the orientation is set anew whenever a
    // dialog is prepared.
    if (_dialogsHelper) {
        _dialogsHelper->updateDialogsOrientation(DisplayManager::isLandscapeOrientation());
    }
}

} // namespace skyrowan
