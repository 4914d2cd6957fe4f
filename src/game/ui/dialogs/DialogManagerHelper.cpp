/*
 * Runs the life of the dialogs in two lists: a queue sorted by priority and a stack of shown
 * dialogs whose last item is the top one. A dialog enters by `addDialog` or `showDialog`, becomes
 * `_current`, and is prepared; `onDialogReady` then puts its view on the canvas, and
 * `onDialogHideComplete` takes it off the stack or keeps it there, covered. Either way
 * `checkQueueForShow` then looks for the next one. The rules for a dialog depend on the current
 * state, so they are looked up when needed and not stored, apart from the priority.
 */
#include "game/ui/dialogs/DialogManagerHelper.h"

#include "engine/core/Error.h"
#include "engine/time/Timer.h"
#include "foundation/Log.h"
#include "game/player/levels/WinProgress.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Realms.h"
#include "game/tracking/Reports.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>

namespace skyrowan {

namespace {

using Item = DialogManagerQueueItem;

// Indexed by `Level`, so the order must match that enum and the writers in `write`.
constexpr std::string_view LOG_TYPES[] = {Log::LOG, Log::INFO, Log::WARNING, Log::ERROR, Log::FATAL};

DialogManagerHelper::Test hasName(std::string_view name) {
    return [name](const DialogMobile& dialog) { return dialog.className().name() == name; };
}

Item* findIn(const std::vector<Ref<Item>>& items, const DialogManagerHelper::Test& test) {
    const auto found = std::ranges::find_if(items, [&](const Item* item) { return test(*item->dialog); });
    return found == items.end() ? nullptr : found->get();
}

bool eraseFrom(std::vector<Ref<Item>>& items, const DialogMobile* dialog) {
    return std::erase_if(items, [&](const Item* item) { return item->dialog == dialog; }) > 0;
}

int lastWonLevel() {
    // The level rules go by the progress in the regular realm, whichever realm is being played.
    return WinProgress::getLastWinLevelId(Realms::REGULAR);
}

} // namespace

bool DialogManagerQueueItem::sortByPriority(const Item* first, const Item* second) {
    // Halted dialogs go behind all others, whatever their priority: 5, a halted 9 and 7 become 7,
    // 5, 9. Equal items count as neither first, and the stable sort leaves them in the order they
    // had.
    if (first->dialog->isHalted() != second->dialog->isHalted()) {
        return second->dialog->isHalted();
    }
    return first->priority() > second->priority();
}

void DialogManagerQueueItem::construct(DialogMobile& itemDialog, Value itemParams, int configured, int custom) {
    dialog = &itemDialog;
    params = std::move(itemParams);
    configuredPriority = configured;
    customPriority = custom;
}

void DialogManagerHelper::construct(DisplayObjectContainer* canvas) {
    _canvas.emplace(canvas, _configHelper.config());
}

void DialogManagerHelper::updateConfig(const Value& data) {
    _configHelper.updateConfig(data);
    applyConfig();
}

std::string_view DialogManagerHelper::logLevel() const {
    return LOG_TYPES[static_cast<int>(_logLevel)];
}

void DialogManagerHelper::setLogLevel(std::string_view name) {
    const auto* type = std::ranges::find(LOG_TYPES, name);
    _logLevel = type == std::end(LOG_TYPES) ? Level::Error : static_cast<Level>(type - LOG_TYPES);
    Log::dialogs(fmt::format("DialogManagerHelper 'logLevel' was set to value '{}'.", logLevel()));
}

void DialogManagerHelper::write(Level level, const std::string& message) const {
    using Writer = void (*)(std::string_view, const std::string&);
    static constexpr Writer WRITERS[] = {Log::chlog, Log::chinfo, Log::chwarning, Log::cherror, Log::chfatal};
    if (level >= _logLevel) {
        WRITERS[static_cast<int>(level)](Log::CH_DIALOGS, "DialogManagerHelper | " + message);
    }
}

void DialogManagerHelper::setState(const std::string& stateId, bool wait) {
    if (stateId.empty()) {
        throw Error("Invalid parameter 'stateId'.");
    }
    // Asking for the present state changes nothing, not even whether the queue is held.
    if (stateId == _currentStateId) {
        return;
    }
    const std::string instead = _currentStateId.empty() ? "" : fmt::format(" instead of '{}'", _currentStateId);
    log(Level::Info, "setState | Set '{}'{}. wait={}", stateId, instead, wait);
    // The id is set before the rules are applied, since `configOf` looks them up by it. The event
    // comes last, when the queue is already sorted and filtered by the new state.
    _currentStateId = stateId;
    _wait = wait;
    _waitingTime = wait ? _configHelper.getStateConfig(stateId).waitingTime : 0;
    applyConfig();
    context().one<DialogManager>().dispatch(DialogManager::QUEUE_STATE_CHANGE, stateId);
}

void DialogManagerHelper::applyConfig() {
    // Only dialogs still in the queue are affected: they get the current state's priority, and
    // those that it disables are dropped without being hidden. Shown dialogs stay.
    for (Item* item : _queuedItems) {
        item->configuredPriority = configOf(*item->dialog).priority;
    }
    std::erase_if(_queuedItems, [this](const Item* item) { return !configOf(*item->dialog).enabled; });
    sortQueue();
    _canvas->updateMask();
}

void DialogManagerHelper::showQueue() {
    // A held queue first waits out its time, 1.5 seconds becoming 1500 for the timer. The timeout
    // sets the time to 0 and calls this again, and that second pass trims the queue and releases
    // it.
    if (_wait && _waitingTime > 0) {
        log(Level::Info, "showQueue | stateId={} waitingTime={}", _currentStateId, _waitingTime);
        Timer::after(toInt64(roundHalfUp(_waitingTime * 1000)), callback(this, &DialogManagerHelper::onWaitTimeout));
        return;
    }
    if (_wait) {
        trimQueue();
    }
    _wait = false;
    log(Level::Info, "showQueue | stateId={} dialogsCount={}", _currentStateId, dialogsCount());
    context().one<DialogManager>().dispatch(DialogManager::QUEUE_SHOW, _currentStateId);
    checkQueueForShow();
}

void DialogManagerHelper::onWaitTimeout() {
    _waitingTime = 0;
    showQueue();
}

void DialogManagerHelper::sortQueue() {
    std::ranges::stable_sort(_queuedItems, Item::sortByPriority);
}

void DialogManagerHelper::trimQueue() {
    sortQueue();
    const int limit = _configHelper.getStateConfig(_currentStateId).maxQueueLength;
    // After the sort the least important stand at the back: with a limit of 3 and five dialogs,
    // the last two go. A limit of 0 empties the queue, and a negative one leaves it whole. The
    // local reference keeps the item alive until its forced hide has returned.
    while (limit >= 0 && std::ssize(_queuedItems) > limit) {
        const Ref<Item> last = _queuedItems.back();
        _queuedItems.pop_back();
        last->dialog->forceHide();
    }
}

const DialogConfig& DialogManagerHelper::configOf(const DialogMobile& dialog) const {
    return _configHelper.getDialogConfig(dialog.name(), _currentStateId);
}

void DialogManagerHelper::addDialog(DialogMobile* dialog, int customPriority, const Value& params) {
    if (!dialog) {
        log(Level::Warn, "addDialog | Parameter 'dialog' is null.");
        return;
    }
    log(Level::Log, "addDialog | {}", dialog->name());
    const DialogConfig& config = configOf(*dialog);
    const auto item = make<Item>(*dialog, params, config.priority, customPriority);
    if (!admits("addDialog", *dialog) || mergesIntoTwin(*dialog, item->priority(), params)) {
        return;
    }
    _queuedItems.push_back(item);
    sortQueue();
    if (_wait) {
        // The waits add up: a state's 2 seconds and a dialog's 1.5 hold the queue for 3.5.
        _waitingTime += config.waitingTime;
    } else {
        checkQueueForShow();
    }
}

void DialogManagerHelper::showDialog(DialogMobile* dialog, const Value& params) {
    if (!dialog) {
        log(Level::Warn, "showDialog | Parameter 'dialog' is null.");
        return;
    }
    log(Level::Info, "showDialog | {}", dialog->name());
    const DialogConfig& config = configOf(*dialog);
    if (!admits("showDialog", *dialog) || mergesIntoTwin(*dialog, config.priority, params)) {
        return;
    }
    _shownItems.push_back(make<Item>(*dialog, params, config.priority));

    DialogMobile* previous = currentDialog();
    // Cleared before the hide, so that `onDialogHideComplete` does not take the previous dialog
    // for the one that is closing. Unless it closes on hide, it stays in the stack beneath the new
    // one and returns when that is gone.
    _current = nullptr;
    if (previous && (config.hideOthers || config.closeOthers)) {
        // The new dialog is prepared when this hide completes.
        previous->setCloseOnHide(previous->closeOnHide() || config.closeOthers);
        if (!previous->isHiding()) {
            previous->hide();
        }
        return;
    }
    if (previous) {
        previous->deactivate();
    }
    checkQueueForShow();
}

bool DialogManagerHelper::admits(std::string_view operation, const DialogMobile& dialog) const {
    const DialogConfig& config = configOf(dialog);
    if (!config.enabled) {
        log(Level::Log, "{} | {} is disabled.", operation, dialog.name());
        return false;
    }
    // Here the level lists count only at the start of a regular game; `takeNextQueued` checks them
    // again in every state.
    const bool isStartOfGame = _currentStateId == DialogManager::STATE_START_GAME && Realms::isRegular();
    if (isStartOfGame && !DialogManagerConfigHelper::isDialogAllowedOnLevel(&config, lastWonLevel())) {
        log(Level::Log, "{} | {} is not allowed on {} level.", operation, dialog.name(), lastWonLevel());
        return false;
    }
    return true;
}

bool DialogManagerHelper::mergesIntoTwin(const DialogMobile& dialog, int priority, const Value& params) {
    const Item* item = configOf(dialog).singleton ? getDialogItem(hasName(dialog.className().name())) : nullptr;
    if (!item) {
        return false;
    }
    const DialogMobile& twin = *item->dialog;
    // A twin that is still marked as shown but has lost its view and is about to close would
    // swallow the parameters, so the new dialog then gets an item of its own.
    const bool isAtItsEnd = twin.closeOnHide() && !twin.view() && twin.isShown();
    return !isAtItsEnd && updateDialogParams(dialog.name(), priority, params);
}

bool DialogManagerHelper::updateDialogParams(const std::string& dialogName, int priority, const Value& params) {
    if (dialogName.empty()) {
        log(Level::Warn, "updateDialogParams | Parameter 'dialogName' is empty.");
        return false;
    }
    if (Item* shown = findIn(_shownItems, hasName(dialogName))) {
        log(Level::Log, "updateDialogParams | Update shown dialog: {}", dialogName);
        shown->params = params;
        // Only a current dialog that is ready is prepared again at once. Another one keeps the new
        // parameters in its item and gets them when it is next prepared.
        if (shown == _current && shown->dialog->isReady()) {
            updateCurrent(nullptr);
        }
        return true;
    }
    if (Item* queued = findIn(_queuedItems, hasName(dialogName))) {
        log(Level::Log, "updateDialogParams | Update queued dialog: {}", dialogName);
        queued->params = params;
        if (priority != Item::NO_PRIORITY) {
            queued->configuredPriority = priority;
            sortQueue();
        }
        return true;
    }
    return false;
}

void DialogManagerHelper::updateCurrentDialogView() {
    // The handler makes the view be added and shown again, while a change of parameters passes
    // none.
    updateCurrent(callback(this, &DialogManagerHelper::onDialogReady));
}

void DialogManagerHelper::updateCurrentDialogParams(const Test& test, const Value& params) {
    if (const DialogMobile* dialog = currentDialog(); dialog && test(*dialog) && dialog->isShown()) {
        _current->params = params;
        updateCurrent(nullptr);
    }
}

void DialogManagerHelper::checkQueueForShow() {
    if (_current) {
        return;
    }
    // Shown dialogs come before the queue, so a covered one returns before anything new appears.
    // When both are empty and the queue is not held, the state falls back to the default.
    if (!_shownItems.empty()) {
        prepareDialog(*_shownItems.back());
    } else if (const Ref<Item> next = takeNextQueued()) {
        _shownItems.push_back(next);
        prepareDialog(*next);
    } else if (!_wait) {
        setState(DialogManager::STATE_DEFAULT);
    }
}

Ref<Item> DialogManagerHelper::takeNextQueued() {
    sortQueue();
    while (!_queuedItems.empty()) {
        const Ref<Item> head = _queuedItems.front();
        _queuedItems.erase(_queuedItems.begin());
        const DialogConfig& config = configOf(*head->dialog);
        // The head has already left the queue, so a dialog that is halted, disabled or not allowed
        // on the level is dropped here for good and not tried again later.
        if (!head->dialog->isHalted() && config.enabled &&
            DialogManagerConfigHelper::isDialogAllowedOnLevel(&config, lastWonLevel())) {
            return head;
        }
    }
    return nullptr;
}

void DialogManagerHelper::prepareDialog(Item& item) {
    _current = &item;
    // For a modal dialog not yet shown, a missing mask is added above the present views, so
    // touches are held back while the dialog is being prepared; `onDialogReady` then moves the
    // mask beneath the new view.
    if (item.dialog->isModal() && !item.dialog->isShown()) {
        _canvas->showMask();
    } else {
        checkMask(item.dialog->view());
    }
    prepareToShow("prepareDialog", callback(this, &DialogManagerHelper::onDialogReady));
}

void DialogManagerHelper::updateCurrent(DialogMobile::Handler onReady) {
    if (!_current) {
        checkQueueForShow();
        return;
    }
    if (_current->dialog->isModal() && !_current->dialog->isShown()) {
        _canvas->showMask();
    }
    prepareToShow("updateCurrent", std::move(onReady));
}

void DialogManagerHelper::prepareToShow(std::string_view operation, DialogMobile::Handler onReady) {
    // Keeps the item alive during the call, even if a callback replaces `_current` meanwhile.
    const Ref<Item> item = _current;
    item->dialog->setIsLandscapeOrientation(DisplayManager::isLandscapeOrientation());
    log(Level::Log, "{} | prepareToShow {}", operation, item->dialog->name());
    item->dialog->prepareToShow(std::move(onReady), callback(this, &DialogManagerHelper::onDialogHideComplete),
                                item->params);
}

void DialogManagerHelper::onDialogReady(DialogMobile* dialog) {
    // A dialog without a view is treated as one that has finished hiding, or it would stay current
    // and block the queue.
    if (!dialog->view()) {
        log(Level::Error, "onDialogReady | View of {} is null. Check guiConfig.json.", dialog->name());
        onDialogHideComplete(dialog);
        return;
    }
    _canvas->addView(*dialog->view());
    // The view must be in the container first, because the mask finds its place by the view's
    // index.
    checkMask(dialog->view());
    if (!dialog->isShown() && !dialog->isHiding()) {
        context().one<DialogManager>().dispatch(DialogManager::DIALOG_SHOW, dialog);
    }
    if (!dialog->view()) {
        return; // A listener has closed or covered it.
    }
    log(Level::Log, "onDialogReady | Show dialog {}", dialog->name());
    dialog->show();
    context().get<Reports>().popupActivity(dialog->name(), "show");
}

void DialogManagerHelper::onDialogHideComplete(DialogMobile* dialog) {
    // The current dialog closes even without being told to. One that was hidden to make room is no
    // longer current, so it goes only if it closes on hide.
    const bool closes = dialog->closeOnHide() || dialog == currentDialog();
    log(Level::Log, "onDialogHideComplete | dialog {} {} complete.", dialog->name(), closes ? "close" : "hide");
    if (dialog->isShown() && !dialog->isHiding()) {
        context().one<DialogManager>().dispatch(DialogManager::DIALOG_HIDE, dialog);
    }
    if (closes) {
        eraseFrom(_shownItems, dialog);
        if (dialog == currentDialog()) {
            _current = nullptr;
        }
    }
    checkQueueForShow();
    checkMaskLayer();
}

bool DialogManagerHelper::removeDialog(const DialogMobile* dialog) {
    return eraseFrom(_shownItems, dialog) || eraseFrom(_queuedItems, dialog);
}

void DialogManagerHelper::hideAllDialogs(bool force) {
    log(Level::Info, "hideAllDialogs | force={} dialogsCount={}", force, dialogsCount());
    // Both lists are emptied first, or each completed hide would bring up the next dialog.
    Items items = std::exchange(_queuedItems, {});
    items.insert(items.end(), _shownItems.begin(), _shownItems.end());
    _shownItems.clear();
    // From the back, so the topmost shown dialog goes first and the queued ones last. Those
    // already hiding are left to finish.
    for (; !items.empty(); items.pop_back()) {
        if (DialogMobile& dialog = *items.back()->dialog; !dialog.isHiding()) {
            force ? dialog.forceHide() : dialog.hide();
        }
    }
    checkMaskLayer();
}

void DialogManagerHelper::updateDialogsOrientation(bool isLandscape) {
    // Works on a copy, so the loop does not depend on changes to the stack meanwhile. Queued
    // dialogs get their orientation when they are prepared.
    for (Items items = _shownItems; !items.empty(); items.pop_back()) {
        DialogMobile& dialog = *items.back()->dialog;
        log(Level::Log, "updateDialogsOrientation | dialog:{} isLandscapeOrientation:{}", dialog.name(), isLandscape);
        dialog.setIsLandscapeOrientation(isLandscape);
    }
    _canvas->updateMask();
}

void DialogManagerHelper::checkMaskLayer() {
    const DialogMobile* current = currentDialog();
    checkMask(current ? current->view() : nullptr);
}

void DialogManagerHelper::checkMask(DisplayObject* activeView) {
    if (_shownItems.empty()) {
        return _canvas->hideMask();
    }
    const DialogMobile* owner = getDialogByView(activeView);
    _canvas->placeMask(activeView, owner ? owner->sidePanelView() : nullptr);
}

bool DialogManagerHelper::isCovered(const DialogMobile* dialog) const {
    return dialog != currentDialog() &&
           findIn(_shownItems, [&](const DialogMobile& shown) { return &shown == dialog; });
}

Item* DialogManagerHelper::getDialogItem(const Test& test) const {
    Item* shown = findIn(_shownItems, test);
    return shown ? shown : findIn(_queuedItems, test);
}

DialogMobile* DialogManagerHelper::getDialogByView(const DisplayObject* view) const {
    // A null view would match a shown dialog that has none, so it is ruled out first.
    const Item* item =
        view ? findIn(_shownItems, [&](const DialogMobile& shown) { return shown.view() == view; }) : nullptr;
    return item ? item->dialog.get() : nullptr;
}

DialogMobile* DialogManagerHelper::getDialog(const Test& test, bool shownOnly) const {
    const Item* item = getDialogItem(test);
    // A dialog on its way out counts as gone. Only the first match is tested, with shown dialogs
    // before queued ones, so a further one is not tried in its place.
    if (!item || (item->dialog->closeOnHide() && item->dialog->isHiding()) || (shownOnly && !item->dialog->isShown())) {
        return nullptr;
    }
    return item->dialog;
}

DialogMobile* DialogManagerHelper::getDialogByName(std::string_view dialogName, bool shownOnly) const {
    return getDialog(hasName(dialogName), shownOnly);
}

} // namespace skyrowan
