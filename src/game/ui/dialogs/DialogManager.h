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
    friend class DialogLayer;

    /// Made when first asked, because it reads the popups configuration once.
    static DialogManagerHelper& helper();
    void onOrientationChanged();

    Ref<Sprite> _dialogContainer;
    Ref<DialogManagerHelper> _dialogsHelper;
    Ref<LoadingLockerWrapper> _loadingLocker;
};

} // namespace skyrowan
