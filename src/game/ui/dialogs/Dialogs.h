#pragma once

#include "engine/core/Value.h"
#include "game/session/Service.h"
#include "game/ui/dialogs/DialogMobile.h"

#include <string>
#include <string_view>
#include <typeinfo>

namespace skyrowan {

class DisplayObjectContainer;

/// What every screen asks of the dialog layer: queueing, showing and finding dialogs, and the loading locker. The
/// dialog layer over the dialog manager answers it (`DialogManager::answerDialogs`, given by `assembleContext`); in a
/// context not given its answer, these harmless answers stand: no dialog is queued or shown, none is found, and
/// nothing is locked.
class Dialogs : public Service {
public:
    static constexpr int CONFIGURED_PRIORITY = -1;

    /// Whether a dialog is the one looked for.
    using Test = bool (*)(const DialogMobile&);

    virtual ~Dialogs() = default;

    /// The id gets the suffix of the current realm. Waiting holds the queue until `showDialogsQueue`.
    virtual void setState(std::string_view /*stateId*/, bool /*wait*/ = false) {}
    virtual void setWaiting() {}
    virtual void showDialogsQueue() {}
    /// With the realm's suffix; empty before the first state is set.
    virtual const std::string& getState() {
        static const std::string none;
        return none;
    }
    /// Merges the server's "dialogsConfig", if one is given, and reads the mask's parameters anew.
    virtual void updateConfig(const Value& /*data*/ = {}) {}

    /// Queues the dialog; the further values become its parameters.
    template <class... Params>
    void addDialog(DialogMobile* dialog, int customPriority = CONFIGURED_PRIORITY, const Params&... params) {
        addDialogWith(dialog, customPriority, Value::list({Value(params)...}));
    }
    /// Shows the dialog at once, over the current one.
    void showDialog(DialogMobile* dialog, const auto&... params) {
        showDialogWith(dialog, Value::list({Value(params)...}));
    }
    /// Prepares the current dialog again with these parameters, if it is a `Dialog` and shown.
    template <class Dialog>
    void updateDialogParams(const auto&... params) {
        updateCurrentParams(isA<Dialog>, Value::list({Value(params)...}));
    }
    virtual void addDialogWith(DialogMobile* /*dialog*/, int /*customPriority*/, const Value& /*params*/) {}
    virtual void showDialogWith(DialogMobile* /*dialog*/, const Value& /*params*/) {}
    virtual void updateCurrentParams(Test /*test*/, const Value& /*params*/) {}
    virtual void updateCurrentDialog() {}
    /// For the developer tools, after they have reloaded the views.
    virtual void updateCurrentDialogViewConfig() {}

    virtual void showLoadingLocker(bool /*isSplash*/ = false, DisplayObjectContainer* /*background*/ = nullptr) {}
    virtual void showLoadingLockerPayment(bool /*isSplash*/ = false, DisplayObjectContainer* /*background*/ = nullptr) {
    }
    /// With the current screen as the splash's background.
    virtual void showLoadingLockerWithMoblieRoot(bool /*isSplash*/ = false) {}
    virtual void hideLoadingLocker() {}
    virtual void hideLoadingLockerPayment() {}
    virtual bool isLocked() { return false; }
    virtual DisplayObjectContainer* locker() { return nullptr; }

    virtual int dialogsCount() { return 0; }
    virtual DialogMobile* currentDialog() { return nullptr; }
    /// Whether the dialog waits on the shown stack for another one to go.
    virtual bool isCovered(const DialogMobile* /*dialog*/) { return false; }
    virtual DialogMobile* getDialogByName(std::string_view /*className*/, bool /*shownOnly*/ = true) { return nullptr; }
    virtual DialogMobile* findDialog(Test /*test*/, bool /*shownOnly*/) { return nullptr; }
    /// Of exactly that class.
    template <class Dialog>
    Dialog* getDialogByClass(bool shownOnly = true) {
        return static_cast<Dialog*>(findDialog(isExactly<Dialog>, shownOnly));
    }
    /// Of that class or a subclass.
    template <class Dialog>
    Dialog* getDialogByType(bool shownOnly = true) {
        return as<Dialog>(findDialog(isA<Dialog>, shownOnly));
    }

    virtual void hideDialog(DialogMobile* /*dialog*/, bool /*force*/) {}
    /// Also finds one that is only queued, and takes it out for good.
    virtual void closeDialog(DialogMobile* /*dialog*/, bool /*force*/) {}
    template <class Dialog>
    void hideByClass(bool force = false) {
        hideDialog(getDialogByClass<Dialog>(), force);
    }
    template <class Dialog>
    void closeByClass(bool force = false) {
        closeDialog(getDialogByClass<Dialog>(false), force);
    }
    /// For callers that know the class by its name only.
    void hideByName(std::string_view className, bool force = false) { hideDialog(getDialogByName(className), force); }
    void closeByName(std::string_view className, bool force = false) {
        closeDialog(getDialogByName(className, false), force);
    }
    virtual void hideAllDialogs(bool /*force*/ = false) {}
    /// Takes it off the shown stack or out of the queue, without hiding it.
    virtual bool removeDialog(const DialogMobile* /*dialog*/) { return false; }

protected:
    template <class Dialog>
    static bool isA(const DialogMobile& dialog) {
        return is<Dialog>(&dialog);
    }
    template <class Dialog>
    static bool isExactly(const DialogMobile& dialog) {
        return typeid(dialog) == typeid(Dialog);
    }
};

} // namespace skyrowan
