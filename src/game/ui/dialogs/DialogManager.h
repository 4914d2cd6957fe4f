#pragma once

#include "engine/display/Sprite.h"
#include "game/ui/dialogs/DialogMobile.h"

#include <string>
#include <string_view>
#include <typeinfo>

namespace skyrowan {

class Context;
class DialogManagerConfig;
class DialogManagerHelper;
class LoadingLockerWrapper;

/// The dialog layer, through which every screen queues, shows and finds dialogs and raises the loading locker. Each
/// of its events goes to the global bus first.
class DialogManager : public Sprite {
public:
    static constexpr auto STATE_DEFAULT = "Default";
    static constexpr auto STATE_START_GAME = "StartGame";
    static constexpr auto STATE_LEVEL_COMPLETE = "LevelComplete";
    static constexpr auto STATE_LEVEL_FAILED = "LevelFailed";

    /// The data of these two is the state's id.
    static constexpr auto QUEUE_STATE_CHANGE = EventName{"DialogManager::QUEUE_STATE_CHANGE"};
    static constexpr auto QUEUE_SHOW = EventName{"DialogManager::QUEUE_SHOW"};
    /// The data of these is the dialog, or the side panel.
    static constexpr auto DIALOG_SHOW = EventName{"DialogManager::DIALOG_SHOW"};
    static constexpr auto DIALOG_HIDE = EventName{"DialogManager::DIALOG_HIDE"};
    static constexpr auto DIALOG_ACTIVATE = EventName{"DialogManager::DIALOG_ACTIVATE"};
    static constexpr auto DIALOG_DEACTIVATE = EventName{"DialogManager::DIALOG_DEACTIVATE"};
    static constexpr auto SIDE_PANEL_ACTIVATE = EventName{"DialogManager::SIDE_PANEL_ACTIVATE"};
    static constexpr auto SIDE_PANEL_DEACTIVATE = EventName{"DialogManager::SIDE_PANEL_DEACTIVATE"};

    static constexpr int CONFIGURED_PRIORITY = -1;

    /// Answers what a switch of screens and the requests ask of the dialogs (`StateDialogs`, `ServerNotices`) in the
    /// context.
    static void answerNotices(Context& context);
    static const DialogManagerConfig& config();
    void construct();

    /// The id gets the suffix of the current realm. Waiting holds the queue until `showDialogsQueue`.
    static void setState(std::string_view stateId, bool wait = false);
    static void setWaiting();
    static void showDialogsQueue();

    /// Queues the dialog; the further values become its parameters.
    template <class... Params>
    static void addDialog(DialogMobile* dialog, int customPriority = CONFIGURED_PRIORITY, const Params&... params) {
        addDialogWith(dialog, customPriority, Value::list({Value(params)...}));
    }
    /// Shows the dialog at once, over the current one.
    static void showDialog(DialogMobile* dialog, const auto&... params) {
        showDialogWith(dialog, Value::list({Value(params)...}));
    }
    /// Prepares the current dialog again with these parameters, if it is a `Dialog` and shown.
    template <class Dialog>
    static void updateDialogParams(const auto&... params) {
        updateCurrentParams(isA<Dialog>, Value::list({Value(params)...}));
    }
    static void addDialogWith(DialogMobile* dialog, int customPriority, const Value& params);
    static void showDialogWith(DialogMobile* dialog, const Value& params);
    static void updateCurrentDialog();
    /// For the developer tools, after they have reloaded the views.
    static void updateCurrentDialogViewConfig();

    static void showLoadingLocker(bool isSplash = false, DisplayObjectContainer* background = nullptr);
    static void showLoadingLockerPayment(bool isSplash = false, DisplayObjectContainer* background = nullptr);
    /// With the current screen as the splash's background.
    static void showLoadingLockerWithMoblieRoot(bool isSplash = false);
    static void hideLoadingLocker();
    static void hideLoadingLockerPayment();
    static bool isLocked();
    static DisplayObjectContainer* locker();

    /// Merges the server's "dialogsConfig", if one is given, and reads the mask's parameters anew.
    void updateConfig(const Value& data = {});
    /// With the realm's suffix; empty before the first state is set.
    const std::string& getState();
    int dialogsCount();
    DialogMobile* currentDialog();
    /// Whether the dialog waits on the shown stack for another one to go.
    bool isCovered(const DialogMobile* dialog);

    DialogMobile* getDialogByName(std::string_view className, bool shownOnly = true);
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

    template <class Dialog>
    void hideByClass(bool force = false) {
        hideDialog(getDialogByClass<Dialog>(), force);
    }
    /// Also finds one that is only queued, and takes it out for good.
    template <class Dialog>
    void closeByClass(bool force = false) {
        closeDialog(getDialogByClass<Dialog>(false), force);
    }
    /// For callers that know the class by its name only.
    void hideByName(std::string_view className, bool force = false) { hideDialog(getDialogByName(className), force); }
    void closeByName(std::string_view className, bool force = false) {
        closeDialog(getDialogByName(className, false), force);
    }
    void hideAllDialogs(bool force = false);
    /// Takes it off the shown stack or out of the queue, without hiding it.
    bool removeDialog(const DialogMobile* dialog);

    void dispatchEvent(Event& event) override;

private:
    using Test = bool (*)(const DialogMobile&);

    template <class Dialog>
    static bool isA(const DialogMobile& dialog) {
        return is<Dialog>(&dialog);
    }
    template <class Dialog>
    static bool isExactly(const DialogMobile& dialog) {
        return typeid(dialog) == typeid(Dialog);
    }

    static DialogManagerHelper& helper();
    static void checkMaskLayer();
    static void updateCurrentParams(Test test, const Value& params);
    static DialogMobile* findDialog(Test test, bool shownOnly);
    static void hideDialog(DialogMobile* dialog, bool force);
    void closeDialog(DialogMobile* dialog, bool force);
    void onOrientationChanged();

    Ref<Sprite> _dialogContainer;
    Ref<DialogManagerHelper> _dialogsHelper;
    Ref<LoadingLockerWrapper> _loadingLocker;
};

} // namespace skyrowan
