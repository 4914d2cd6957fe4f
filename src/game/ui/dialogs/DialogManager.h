#pragma once

#include "engine/display/Sprite.h"
#include "game/ui/dialogs/DialogMobile.h"
#include "game/ui/dialogs/Dialogs.h"

#include <string>
#include <string_view>
#include <typeinfo>

namespace skyrowan {

class Context;
class DialogManagerConfig;
class DialogManagerHelper;
class LoadingLockerWrapper;

/// The dialog layer, through which every screen queues, shows and finds dialogs and raises the loading locker: the
/// screens ask it as the context's `Dialogs`, which it answers. Each of its events goes to the global bus first.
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

    /// Answers what the screens ask of the dialog layer (`Dialogs`), and what a switch of screens and the requests ask
    /// of the dialogs (`StateDialogs`, `ServerNotices`), in the context.
    static void answerDialogs(Context& context);
    static void answerNotices(Context& context);
    static const DialogManagerConfig& config();
    void construct();

    void dispatchEvent(Event& event) override;

private:
    friend class DialogsAnswer;
    using Test = Dialogs::Test;

    static void setState(std::string_view stateId, bool wait);
    static void setWaiting();
    static void showDialogsQueue();
    static void addDialogWith(DialogMobile* dialog, int customPriority, const Value& params);
    static void showDialogWith(DialogMobile* dialog, const Value& params);
    static void updateCurrentDialog();
    static void updateCurrentDialogViewConfig();

    static void showLoadingLocker(bool isSplash, DisplayObjectContainer* background);
    static void showLoadingLockerPayment(bool isSplash, DisplayObjectContainer* background);
    static void showLoadingLockerWithMoblieRoot(bool isSplash);
    static void hideLoadingLocker();
    static void hideLoadingLockerPayment();
    static bool isLocked();
    static DisplayObjectContainer* locker();

    void updateConfig(const Value& data);
    const std::string& getState();
    int dialogsCount();
    DialogMobile* currentDialog();
    bool isCovered(const DialogMobile* dialog);
    DialogMobile* getDialogByName(std::string_view className, bool shownOnly);
    void hideAllDialogs(bool force);
    bool removeDialog(const DialogMobile* dialog);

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
