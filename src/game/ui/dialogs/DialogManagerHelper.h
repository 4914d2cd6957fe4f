#pragma once

#include "game/ui/dialogs/DialogCanvas.h"
#include "game/ui/dialogs/DialogManagerConfigHelper.h"
#include "game/ui/dialogs/DialogMobile.h"

#include <fmt/format.h>
#include <functional>
#include <string>
#include <vector>

namespace skyrowan {

/// One dialog in the queue or on the shown stack.
struct DialogManagerQueueItem : Object {
    static constexpr int NO_PRIORITY = -1;

    /// Whether the first is shown before the second.
    static bool sortByPriority(const DialogManagerQueueItem* first, const DialogManagerQueueItem* second);

    void construct(DialogMobile& itemDialog, Value itemParams, int configured, int custom = NO_PRIORITY);
    int priority() const { return customPriority == NO_PRIORITY ? configuredPriority : customPriority; }

    Ref<DialogMobile> dialog;
    Value params;
    int configuredPriority = 0;
    int customPriority = NO_PRIORITY;
};

/// Keeps the queue of waiting dialogs and the stack of shown ones, and leads each through its life cycle in turn.
class DialogManagerHelper : public Object {
public:
    using Item = DialogManagerQueueItem;
    using Test = std::function<bool(const DialogMobile&)>;

    void construct(DisplayObjectContainer* canvas);

    const DialogManagerConfigHelper& configHelper() const { return _configHelper; }
    void updateConfig(const Value& data = {});
    /// The lowest level that is written; an unknown name gives "error".
    std::string_view logLevel() const;
    void setLogLevel(std::string_view name);

    const std::string& currentStateId() const { return _currentStateId; }
    /// The same id again changes nothing, not even the waiting.
    void setState(const std::string& stateId, bool wait = false);
    void setWaiting() { _wait = true; }
    /// Releases a held queue once its waiting time has passed.
    void showQueue();

    void addDialog(DialogMobile* dialog, int customPriority = Item::NO_PRIORITY, const Value& params = {});
    void showDialog(DialogMobile* dialog, const Value& params = {});
    /// Whether a dialog of that class was shown or queued.
    bool updateDialogParams(const std::string& dialogName, int priority = Item::NO_PRIORITY, const Value& params = {});
    void updateCurrentDialogView();
    void updateCurrentDialogParams(const Test& test, const Value& params);
    void updateDialogsOrientation(bool isLandscape);
    bool removeDialog(const DialogMobile* dialog);
    void hideAllDialogs(bool force = false);
    void checkMaskLayer();

    int dialogsCount() const { return static_cast<int>(_queuedItems.size() + _shownItems.size()); }
    DialogMobile* currentDialog() const { return _current ? _current->dialog.get() : nullptr; }
    bool isCovered(const DialogMobile* dialog) const;
    /// The first that passes, on the stack from the bottom and then in the queue; none when that one is closing.
    DialogMobile* getDialog(const Test& test, bool shownOnly = true) const;
    DialogMobile* getDialogByName(std::string_view dialogName, bool shownOnly = true) const;

private:
    using Items = std::vector<Ref<Item>>;
    enum class Level { Log, Info, Warn, Error, Fatal };

    template <class... Args>
    void log(Level level, fmt::format_string<const Args&...> format, const Args&... arguments) const {
        write(level, fmt::vformat(format, fmt::make_format_args(arguments...)));
    }
    void write(Level level, const std::string& message) const;

    const DialogConfig& configOf(const DialogMobile& dialog) const;
    bool admits(std::string_view operation, const DialogMobile& dialog) const;
    bool mergesIntoTwin(const DialogMobile& dialog, int priority, const Value& params);
    /// On the stack from the bottom, then in the queue from the head.
    Item* getDialogItem(const Test& test) const;
    /// The shown dialog whose view this is.
    DialogMobile* getDialogByView(const DisplayObject* view) const;
    void sortQueue();
    void trimQueue();
    void applyConfig();
    void onWaitTimeout();
    void checkQueueForShow();
    Ref<Item> takeNextQueued();
    void prepareDialog(Item& item);
    void updateCurrent(DialogMobile::Handler onReady);
    void prepareToShow(std::string_view operation, DialogMobile::Handler onReady);
    void onDialogReady(DialogMobile* dialog);
    void onDialogHideComplete(DialogMobile* dialog);
    void checkMask(DisplayObject* activeView);

    DialogManagerConfigHelper _configHelper;
    std::optional<DialogCanvas> _canvas;
    std::string _currentStateId;
    /// The head is shown first.
    Items _queuedItems;
    /// The last is the top.
    Items _shownItems;
    /// The dialog that is being prepared or shown, or is active.
    Ref<Item> _current;
    /// While the queue is held, adding a dialog does not start it.
    bool _wait = false;
    double _waitingTime = 0;
    Level _logLevel = Level::Log;
};

} // namespace skyrowan
