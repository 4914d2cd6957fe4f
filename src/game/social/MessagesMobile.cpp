/*
 * Keeps the player's pending social messages, answers or accepts them through the server, and runs
 * the dialog that lists them. The static part takes each list, filters it and announces its count;
 * the dialog builds its rows from that list. A row's button or the main button becomes a command,
 * and when the reply arrives onCommandDone() rebuilds the rows and starts the next queued command.
 * An acceptance is also kept in local storage until the server has settled it, so one cut short is
 * sent again when a later server list no longer holds its message.
 */
#include "game/social/MessagesMobile.h"

#include "engine/display/Button.h"
#include "engine/display/Sprite.h"
#include "engine/host/Host.h"
#include "engine/host/SaveFile.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/player/AppUserModel.h"
#include "game/player/HelpingFriends.h"
#include "game/player/Ledger.h"
#include "game/player/MergeManager.h"
#include "game/player/UnlockLevelsController.h"
#include "game/player/contracts/Answer.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/helpers/UnlockHelper.h"
#include "game/player/levels/WinProgress.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/session/GameEvents.h"
#include "game/session/TutorialGate.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shell/social/Social.h"
#include "game/shell/social/SocialFront.h"
#include "game/shell/storage/LocalStorage.h"
#include "game/shell/texts/Language.h"
#include "game/social/FriendsModelData.h"
#include "game/social/ListArea.h"
#include "game/social/MessagesItemData.h"
#include "game/social/MessagesItemView.h"
#include "game/social/NotificationContract.h"
#include "game/social/NotificationsListContract.h"
#include "game/social/TestFriends.h"
#include "game/tracking/Reports.h"
#include "game/tracking/SocialReports.h"
#include "game/tracking/TrackedLevel.h"
#include "game/tracking/analytics/AppsFlyerWrapper.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/UIElement.h"
#include "game/ui/widgets/scroll/ScrollBar.h"
#include "game/ui/widgets/scroll/VirtualScrollContainer.h"

#include <algorithm>

namespace skyrowan {
namespace {

// A reply without the field counts as a failure.
bool isExactlyTrue(const Value& reply) {
    return Answer::field(reply, "success") == Value(true);
}

/// The five messages that the integration mode puts in place of the server's.
const Value& testMessages() {
    static const Value messages = Value::list({
        Value::map({{"sid", "10000"}, {"type", 3}, {"item", 10}, {"id", 10000}}),
        Value::map({{"sid", "10001"}, {"type", 3}, {"item", 10}, {"id", 10001}}),
        Value::map({{"sid", "10002"}, {"type", 2}, {"item", 10}, {"id", 10002}}),
        Value::map({{"sid", "10003"}, {"type", 3}, {"item", 11}, {"id", 10003}}),
        Value::map({{"sid", "10004"}, {"type", 2}, {"item", 11}, {"id", 10004}}),
    });
    return messages;
}

void announceCount() {
    context().bus().dispatch(MessagesMobile::MESSAGES_COUNT_CHANGED);
}

// A share of the row's height, not a distance in units; 0 when the configuration has no number.
double rowGap() {
    const Value gap = Config::getDisplayConfig("MessagesMobile")["itemDistanceY"];
    return gap.isNumber() ? gap.toNumber() : 0;
}

} // namespace

// The pending messages

void MessagesMobile::getNotified() {
    context().get<Server>().getNotified(callback(&MessagesMobile::onNotified));
}

void MessagesMobile::onNotified(const Value& reply) {
    takeList(reply, true);
}

// Replaces the pending messages as a whole. A reply without the list leaves them untouched, while
// an empty list clears them.
void MessagesMobile::takeList(const Value& reply, bool isServersList) {
    const int next = WinProgress::getLastWinLevelId() + 1;
    // Stands ahead of the return below, so that a reply without a list lifts the loading locker as
    // well.
    if (context().get<TutorialGate>().isShowLevelStartBlocked(next, false)) {
        context().get<Dialogs>().hideLoadingLocker();
    }
    const bool isIntegration = DebugSwitches::isIntegrationMode();
    const Value list = Answer::field(reply, "notifications");
    if (list.isAbsent() && !isIntegration) {
        return;
    }
    _pending =
        make<NotificationsListContract>(Value::map({{"notifications", list.valueOr(Value::list())}}))->notifications;
    keepAcceptableMessages();
    // An acceptance is resumed when its message is missing from the list, so only a list from the
    // server may be used for it. The empty list made at logout would make every remembered
    // acceptance look missing and send them all again.
    if (isServersList && !list.isAbsent()) {
        resumeAccepting();
    }
    // The count is announced twice in this mode: now, and again when the test messages have
    // replaced the list.
    if (isIntegration) {
        Clock::main().delayCall(callback(&MessagesMobile::replaceWithTestMessages), TEST_MESSAGES_DELAY);
    }
    announceCount();
}

// Without a social id no message is kept. Otherwise friends' messages stay, and so do those of
// strangers whose id is not empty and no longer than MAX_STRANGER_ID_LENGTH. The friends known at
// this moment decide: a dropped message does not return when its sender joins the friends later,
// only with a new list.
void MessagesMobile::keepAcceptableMessages() {
    if (MergeManager::userSocialId().empty()) {
        _pending->clear();
        return;
    }
    std::erase_if(*_pending, [](const Message& message) {
        return message && !FriendsModelData::isHasFriend(message->sid) &&
               (message->sid.empty() || message->sid.size() > MAX_STRANGER_ID_LENGTH);
    });
}

void MessagesMobile::replaceWithTestMessages() {
    _pending = context().get<TestFriends>().messagesOf(testMessages().items());
    announceCount();
}

int MessagesMobile::messagesCount() {
    return _pending ? static_cast<int>(_pending->size()) : 0;
}

// Passing an empty list through takeList() clears the messages and announces the count in the
// usual way.
void MessagesMobile::onLogout() {
    FriendsModelData::forgetOtherPlayersFriends();
    takeList(Value::map({{"notifications", Value::list()}}), false);
}

// Looks for the same object first and then for the same id, because a list taken while a command
// was under way holds the message as another object. The count is announced only if something was
// removed.
void MessagesMobile::removeMessage(const Message& message) {
    if (!_pending) {
        return;
    }
    auto found = std::ranges::find(*_pending, message);
    if (found == _pending->end()) {
        found = std::ranges::find_if(*_pending, [&](const Message& one) { return one && one->id == message->id; });
    }
    if (found == _pending->end()) {
        return;
    }
    _pending->erase(found);
    announceCount();
}

// Answering and accepting

void MessagesMobile::sendGift(const Message& message, CommandDone done) {
    // The lambda holds its own reference to the message, which may leave the list and the dialog
    // before the reply comes. On failure the message stays pending and can be answered again. On
    // success it is removed before `done` runs, so that rows rebuilt there no longer show it.
    const auto onReply = [message, done](const Value& reply) {
        if (!isExactlyTrue(reply)) {
            done(false);
            return;
        }
        const bool isLife = message->item == ITEM_GIFT_LIFE;
        if (const Ref<FriendModel> friendModel = FriendsModelData::getFriendBySid(message->sid);
            friendModel && isLife) {
            friendModel->sended.set("life", true);
        }
        const TrackedLevel level = TrackedLevel::current();
        context().get<SocialReports>().clickSendGift(level.id, level.realm, level.type, 1);
        context().get<SocialReports>().helpSent(level.id, level.realm, level.type, isLife ? "lives" : "unlock");
        if (AppsFlyerWrapper* attribution = context().get<Reports>().appsflyer()) {
            attribution->trackSendGift();
        }
        removeMessage(message);
        done(true);
    };
    const char* textKey = message->item == ITEM_OPEN_EPISODE ? "notification_episode_help" : "notification_ask_lives";
    // The answer travels as a message of the accept type, addressed to the one who asked, and
    // carries the id of the message that it answers.
    context().get<Server>().sendNotified(callback(onReply), message->sid, NOTIFICATION_TYPE_ACCEPT, message->item,
                                         Language::getText(textKey), "", message->id);
}

// Real friends come first; only an id shorter than TEST_FRIEND_ID_LENGTH is looked up among the
// test friends. One found there joins the friends list and the app's users, which also keeps it
// out of the friends to invite.
Ref<FriendModel> MessagesMobile::friendOrTestFriend(const std::string& sid) {
    if (Ref<FriendModel> known = FriendsModelData::getFriendBySid(sid)) {
        return known;
    }
    if (sid.size() >= TEST_FRIEND_ID_LENGTH) {
        return nullptr;
    }
    // Test data, and only where the configuration has its developer's section.
    Ref<FriendModel> testFriend = context().get<TestFriends>().friendOf(sid);
    if (testFriend) {
        FriendsModelData::list().push_back(testFriend);
        if (context().get<SocialFront>().connector()) {
            context().get<SocialFront>().connector()->friendsAppSids.push_back(sid);
        }
    }
    return testFriend;
}

// Records the help twice, on the friend in memory and among the stored helpers, where
// mergeStoredHelpers() finds it after the friends list is filled anew. If the last won level is 40
// and lies in episode 2, the friend gets episode 3 and level 40. The helper and its profile must
// not be null.
void MessagesMobile::recordEpisodeHelp(FriendModel* helper) {
    const int wonLevel = WinProgress::getLastWinLevelId(Realms::REGULAR);
    if (!helper->episodes) {
        helper->episodes.emplace();
    }
    if (!helper->levels) {
        helper->levels.emplace();
    }
    // The episode that the help opens, which is the one that the gate and the count look the helpers up by.
    helper->episodes->push_back(WinProgress::getEpisodeIdByLevelId(wonLevel) + 1);
    helper->levels->push_back(wonLevel);
    helper->petitions.set("episode", true);
    // This is a working copy, and the call at the end hands it back. An entry is looked up by id
    // first, so a friend who helps again extends the existing entry instead of adding a second.
    std::vector<Ref<UnlockHelper>> stored = context().get<HelpingFriends>().getHelpersList();
    const std::string& sid = helper->user->ExternalID;
    auto held = std::ranges::find_if(stored, [&](const Ref<UnlockHelper>& one) { return one && one->sid == sid; });
    if (held == stored.end()) {
        stored.push_back(make<UnlockHelper>());
        // Adding to the vector can move its elements, so the iterator is taken anew at the last
        // one.
        held = std::prev(stored.end());
        (*held)->sid = sid;
    }
    (*held)->episodes = *helper->episodes;
    (*held)->levels = *helper->levels;
    context().get<HelpingFriends>().updateHelpersList(stored);
}

// The integration mode asks no server and stores nothing; it handles a successful reply at once.
void MessagesMobile::acceptGift(const Message& message, Callback<bool, bool> done) {
    if (DebugSwitches::isIntegrationMode()) {
        onAcceptReply(message, Value::map({{"success", true}}), done);
        return;
    }
    // Must come before the request: the reply grants the gift only if it finds this entry, and
    // without one it passes for a second reply.
    rememberAccepting(message);
    context().get<Server>().acceptGift(
        callback([message, done](const Value& reply) { onAcceptReply(message, reply, done); }), message->id);
}

// Tells `done` first whether the gift counts as accepted and second whether it brought the gate to
// its number of helpers. The integration mode is exempt from the check for a remembered
// acceptance, since acceptGift() stores none there.
void MessagesMobile::onAcceptReply(const Message& message, const Value& reply, const Callback<bool, bool>& done) {
    if (!isExactlyTrue(reply)) {
        // A refusal of the server is final; without its answer the gift may still be taken.
        if (!Answer::isLocal(reply)) {
            forgetAccepting(message);
        }
        if (done) {
            done(false, false);
        }
        return;
    }
    // The gift and the forgetting of its acceptance are written in one transaction. A second reply for one gift,
    // whose acceptance was sent twice, finds it forgotten and grants nothing.
    if (!forgetAccepting(message) && !DebugSwitches::isIntegrationMode()) {
        removeMessage(message);
        if (done) {
            done(true, false);
        }
        return;
    }
    const Ref<FriendModel> sender = friendOrTestFriend(message->sid);
    bool opensEpisode = false;
    const bool isHelp = message->item == ITEM_OPEN_EPISODE;
    if (isHelp) {
        const int wonLevel = WinProgress::getLastWinLevelId(Realms::REGULAR);
        // Help is recorded only while the player stands at the next locked gate; otherwise no
        // helper is noted, though the reply is still merged into the user below.
        if (sender && sender->user && wonLevel == UnlockLevelsController::nextLockedLevelId()) {
            recordEpisodeHelp(sender.get());
        }
        // Counted after the recording, so this helper is included. The count must equal
        // GATE_HELPERS, so a number beyond it does not ask for the episode to be opened.
        const int helpers = UnlockLevelsController::getUnlockHelpersCount(Realms::REGULAR);
        Main::updateUser(MergeManager::mergeData(reply));
        if (Realms::isRegular(context().flags().realm)) {
            context().bus().dispatch(GameEvents::UPDATE_MAP);
        }
        opensEpisode = helpers == GATE_HELPERS;
    } else {
        if (sender) {
            sender->petitions.set("life", 1);
        }
        const Ref<AppUserModel>& player = Main::userModel();
        const int lives = player->lives();
        if (lives >= AppUserModel::MAX_LIVES_AMOUNT) {
            // Full lives take no gift; the book still tells that this one was taken, so it is not thought lost.
            context().get<Ledger>().bookNothing(Ledger::LIVES, "friendGiftAtFullLives");
        }
        player->setLives(lives + 1, "friendGift");
    }
    const TrackedLevel level = TrackedLevel::current();
    context().get<SocialReports>().helpGet(level.id, level.realm, level.type, isHelp ? "unlock" : "lives");
    if (AppsFlyerWrapper* attribution = context().get<Reports>().appsflyer()) {
        attribution->trackReceiveGift();
    }
    removeMessage(message);
    // Empty when resumeAccepting() sent the request, as no dialog waits for that reply.
    if (done) {
        done(true, opensEpisode);
    }
}

// Keeps one entry for each message id, so pressing accept again after a lost reply adds nothing.
// The four fields are what resumeAccepting() rebuilds the message from.
void MessagesMobile::rememberAccepting(const Message& message) {
    const Value accepting = LocalStorage::getObject(ACCEPTING_KEY).valueOr(Value::list());
    for (const Value& held : accepting.items()) {
        if (held["id"].toInt() == message->id) {
            return;
        }
    }
    accepting.push(
        Value::map({{"id", message->id}, {"sid", message->sid}, {"type", message->type}, {"item", message->item}}));
    LocalStorage::saveObject(ACCEPTING_KEY, accepting);
    // On the disk before the request leaves: a game closed before the reply asks again.
    context().host().saveFile().commit();
}

// Tells whether the message was remembered, by comparing sizes. With ids 5 and 8 held, forgetting
// 8 keeps one of two and gives true; doing it again keeps one of one and gives false, which is how
// a second reply is recognised.
bool MessagesMobile::forgetAccepting(const Message& message) {
    const Value accepting = LocalStorage::getObject(ACCEPTING_KEY);
    if (!accepting.isList()) {
        return false;
    }
    const Value kept = Value::list();
    for (const Value& held : accepting.items()) {
        if (held["id"].toInt() != message->id) {
            kept.push(held);
        }
    }
    if (kept.size() == accepting.size()) {
        return false;
    }
    LocalStorage::saveObject(ACCEPTING_KEY, kept);
    return true;
}

// Sends again the remembered acceptances whose messages are gone from the new list. Those still
// pending are left to the dialog, where the player can accept them again. The pending list must
// already be the new one.
void MessagesMobile::resumeAccepting() {
    const Value accepting = LocalStorage::getObject(ACCEPTING_KEY);
    for (const Value& held : accepting.items()) {
        const auto message = make<NotificationContract>(held);
        const bool isPending =
            std::ranges::any_of(*_pending, [&](const Message& one) { return one && one->id == message->id; });
        if (!isPending) {
            context().get<Server>().acceptGift(
                callback([message](const Value& reply) { onAcceptReply(message, reply, {}); }), message->id);
        }
    }
}

// The dialog

void MessagesMobile::construct() {
    DialogMobile::construct();
    // Opened before any list has come, the dialog starts with an empty one.
    if (!_pending) {
        _pending.emplace();
    }
}

// The order matters: the list is given the scroll bar when it is made, and the rows go into the
// list.
void MessagesMobile::prepare(const Value& params) {
    buildScrollBar();
    buildList();
    buildRows();
    DialogMobile::prepare(params);
}

void MessagesMobile::buildScrollBar() {
    if (_scrollBar) {
        _scrollBar->release();
        _scrollBar = nullptr;
    }
    if (_view) {
        _scrollBar = ScrollBarVertical::inView(*_view, SCROLL_TRACK, SCROLL_SLIDER);
    }
}

void MessagesMobile::buildList() {
    // An existing list is emptied and used again.
    if (_list) {
        _list->clear();
        return;
    }
    const auto holder = _view ? _view->getSpriteByName(LIST_HOLDER) : nullptr;
    if (!holder) {
        return;
    }
    // Without a template row the frame is empty, and the dialog then goes without a list.
    const Rectangle row = takeRowTemplate(*_view, ROW_TEMPLATE);
    if (row.width <= 0 || row.height <= 0) {
        return;
    }
    const Rectangle area = configuredArea(*_view, LIST_HOLDER);
    // The position comes from the holder's parent where there is one, the size from the holder's
    // configured bounds.
    const DisplayObject* place = holder->parent() ? static_cast<const DisplayObject*>(holder->parent()) : holder.get();
    ScrollContainerParams params;
    params.setViewParams(_view, ROW_TEMPLATE, holder);
    params.setItemParams<MessagesItemView>(row);
    // A row 120 high with a configured gap of 0.1 leaves 12 units between rows.
    params.setPositionsParams({place->x(), place->y(), area.width, area.height}, 0, row.height * rowGap());
    params.scrollBar = _scrollBar;
    _list = make<VirtualScrollContainer>(params);
    // activate() reaches only a list that exists by then, so one made later has to be activated
    // here.
    if (_isActive) {
        _list->activate();
    }
}

// Builds all rows anew from the pending messages rather than patching single ones. The old rows
// are reset first, which destroys their avatars and cuts their handlers off from the dialog.
void MessagesMobile::buildRows() {
    setMainButtonLabel();
    if (_list) {
        _list->clear();
        for (const Ref<MessagesItemData>& row : _rows) {
            row->reset();
        }
        _rows.clear();
        VirtualScrollContainer::Items items;
        for (const Message& message : _pending.value_or(Messages{})) {
            _rows.push_back(make<MessagesItemData>(callback(this, &MessagesMobile::onRowTouched), message));
            items.push_back(_rows.back());
        }
        _list->setItems(items);
    }
    // Shows the number of rows, not of pending messages, so a dialog without a list shows none.
    if (_view && _view->getTextFieldByName(REQUEST_NUMBER)) {
        _view->setElementText(REQUEST_NUMBER, std::to_string(_rows.size()));
    }
    showWhetherEmpty();
}

/// An empty list says so, and its main button, which would handle nothing, looks idle.
void MessagesMobile::showWhetherEmpty() const {
    if (!_view) {
        return;
    }
    _view->setElementVisible(EMPTY_TEXT, _rows.empty());
    if (const Ref<Button> button = _view->getButtonByName(MAIN_BUTTON)) {
        button->setEnabled(!_rows.empty());
    }
}

// The label follows the majority: each request to send counts +1 and everything else -1. Three
// requests and two gifts give +1 and the label for sending to all; one request and two gifts give
// -1 and the label for accepting. A tie goes to sending.
void MessagesMobile::setMainButtonLabel() {
    if (!_view || messagesCount() == 0) {
        return;
    }
    int balance = 0;
    for (const Message& message : *_pending) {
        balance += message && message->type == NOTIFICATION_TYPE_SEND ? 1 : -1;
    }
    const Ref<Button> button = _view->getButtonByName(MAIN_BUTTON);
    const std::string label = Language::getText(balance >= 0 ? SEND_TO_ALL_BUTTON_TAG : ACCEPT_BUTTON_TAG);
    if (button && button->text() != label) {
        button->setText(label);
    }
}

void MessagesMobile::activate() {
    closeOnTap(CLOSE_BUTTON);
    onTap(MAIN_BUTTON, callback(this, &MessagesMobile::handleAll));
    if (_list) {
        _list->activate();
    }
    DialogMobile::activate();
    const TrackedLevel level = TrackedLevel::current();
    context().get<SocialReports>().showGiftWindow(level.id, level.realm, level.type);
}

void MessagesMobile::deactivate() {
    if (_list) {
        _list->deactivate();
    }
    DialogMobile::deactivate();
}

// Another press while commands are queued is ignored. The queue holds ids rather than rows,
// because the rows are rebuilt after each command.
void MessagesMobile::handleAll() {
    if (!_queue.empty()) {
        return;
    }
    for (const Ref<MessagesItemData>& row : _rows) {
        const Message& message = row->data();
        if (message && message->type == NOTIFICATION_TYPE_SEND) {
            _queue.push_back({Command::Answer, message->id});
        } else if (message && message->type == NOTIFICATION_TYPE_ACCEPT) {
            _queue.push_back({Command::Accept, message->id});
        }
    }
    runNext();
}

// Runs its command directly, past the queue. A message without a sender's id has nobody to answer
// and is ignored.
void MessagesMobile::onRowTouched(MessagesItemData* row) {
    const Message& message = row ? row->data() : nullptr;
    if (!message || message->sid.empty()) {
        return;
    }
    if (message->type == NOTIFICATION_TYPE_ACCEPT) {
        run(Command::Accept, message);
    } else if (message->type == NOTIFICATION_TYPE_SEND) {
        run(Command::Answer, message);
    }
}

// Runs `then` at once when the start-game reply has come, and otherwise keeps it until then.
// However many callers wait, one request is sent. Its reply is not examined; its arrival is
// enough.
void MessagesMobile::ensureStartGame(Callback<> then) {
    if (_isStartGameMade) {
        then();
        return;
    }
    _afterStartGame.push_back(std::move(then));
    if (std::exchange(_isStartGameRequested, true)) {
        return;
    }
    context().get<Server>().startGame(callback(this, [this](const Value&) {
        _isStartGameMade = true;
        // The waiting calls are moved out before they run, so nothing they do can disturb the list
        // being walked.
        for (Callback<>& waiting : std::exchange(_afterStartGame, {})) {
            waiting();
        }
    }));
}

// Starts at most one command and returns; onCommandDone() calls it again for the next. Entries are
// taken from the back, so of the ids 1, 2 and 3 the last goes first.
void MessagesMobile::runNext() {
    if (!_isStartGameMade) {
        ensureStartGame(callback(this, &MessagesMobile::runNext));
        return;
    }
    while (!_queue.empty()) {
        const Entry entry = _queue.back();
        _queue.pop_back();
        MessagesItemData* row = rowOf(entry.id);
        // An entry is dropped when its message has left the rows or already awaits a reply from a
        // press on its own button.
        if (row && !_awaiting.contains(row->data()->objectId())) {
            run(entry.command, row->data());
            return;
        }
    }
}

MessagesItemData* MessagesMobile::rowOf(int messageId) const {
    for (const Ref<MessagesItemData>& row : _rows) {
        if (row->data() && row->data()->id == messageId) {
            return row.get();
        }
    }
    return nullptr;
}

void MessagesMobile::run(Command command, const Message& message) {
    // One command a message: a second press would accept a gift twice.
    if (!_awaiting.insert(message->objectId()).second) {
        return;
    }
    if (command == Command::Answer) {
        sendGift(message, callback(this, [this, message](bool) { onCommandDone(message, false); }));
        return;
    }
    // An acceptance waits for the start-game reply, while an answer is sent without it.
    ensureStartGame(callback(this, [this, message] {
        acceptGift(message,
                   callback(this, [this, message](bool, bool opensEpisode) { onCommandDone(message, opensEpisode); }));
    }));
}

// Comes after a failure as well as a success, and frees the message so that it can be tried again.
// A failed message keeps its row, but its queue entry is already gone, so the queue does not
// repeat it. The rows are rebuilt before the next command looks for its own.
void MessagesMobile::onCommandDone(const Message& message, bool opensEpisode) {
    _awaiting.erase(message->objectId());
    // Only the first such reply hides the dialog; the flag then waits for onHideComplete(), which
    // opens the episode once the dialog is gone.
    if (opensEpisode && !_isEpisodeToOpen) {
        _isEpisodeToOpen = true;
        hide();
    }
    if (_view) {
        buildRows();
    }
    runNext();
}

void MessagesMobile::onHideComplete() {
    for (const Ref<MessagesItemData>& row : _rows) {
        row->reset();
    }
    _rows.clear();
    // Replies may still arrive after the dialog is hidden, and with an empty queue they start no
    // further commands.
    _queue.clear();
    if (_scrollBar) {
        _scrollBar->release();
        _scrollBar = nullptr;
    }
    if (_list) {
        _list->release();
        _list = nullptr;
    }
    // The exchange clears the flag, so the unlocking happens once, and then a fresh list of
    // messages is requested.
    if (std::exchange(_isEpisodeToOpen, false)) {
        UnlockLevelsController::unlockLevels();
        getNotified();
    }
    DialogMobile::onHideComplete();
}

} // namespace skyrowan
