/*
 * Shows friends' scores beside a level dialog and lets the player send lives and invitations, or
 * offers guests a button to connect. Each update rebuilds the rows and then switches the view
 * between its logged-in and guest parts. The rows stay in _rows because the send button reads them
 * and markSent later changes them. Sending is asynchronous: the ids wait in one comma-separated
 * string for lives and another for invitations until the connector's event, and for lives also the
 * server's answer, settles them.
 */
#include "game/level/dialogs/panels/Leaderboard.h"

#include "engine/display/Button.h"
#include "engine/display/Sprite.h"
#include "engine/display/input/TouchEvent.h"
#include "engine/display/text/TextField.h"
#include "foundation/utils/StringUtils.h"
#include "game/level/dialogs/panels/LeaderboardItemData.h"
#include "game/level/dialogs/panels/LeaderboardItemView.h"
#include "game/player/AppUserModel.h"
#include "game/player/MergeManager.h"
#include "game/player/contracts/Answer.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/session/SocialEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Frame.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shell/display/DisposeUtil.h"
#include "game/shell/social/SocialFront.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/texts/Language.h"
#include "game/shell/views/records/BaseUIProperties.h"
#include "game/shop/SettingsManager.h"
#include "game/social/AskForHelpDialog.h"
#include "game/social/AskForHelpMobile.h"
#include "game/social/FriendModel.h"
#include "game/social/FriendsModelData.h"
#include "game/tracking/SocialReports.h"
#include "game/ui/dialogs/DialogMobile.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/UIElement.h"
#include "game/ui/widgets/scroll/ScrollBar.h"
#include "game/ui/widgets/scroll/VirtualScrollContainer.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr auto CLICK_SOUND = "sound_click_button";
constexpr auto CONNECT_PLACE = "levelStart";

int currentLevelId() {
    // Without a current level the id is 0.
    return context().flags().currentLevel ? context().flags().currentLevel->id() : 0;
}

bool hasProfile(const FriendModel* one) {
    // A friend can be known without a profile; the profile holds the ExternalID that sending
    // needs.
    return one && one->user;
}

bool isPending(const std::string& list, const std::string& id) {
    // Compares whole ids, so "12" is not found in "112,13", as a plain text search would have it.
    return std::ranges::count(StringUtils::split(list, ","), id) > 0;
}

std::string withoutId(const std::string& list, const std::string& id) {
    // Taking "8" out of "7,8,9" leaves "7,9". The separator is written only between ids, so no
    // empty one appears at either end, and repeated ids all go at once.
    std::string rest;
    for (const std::string& pending : StringUtils::split(list, ",")) {
        if (pending != id) {
            rest += (rest.empty() ? "" : ",") + pending;
        }
    }
    return rest;
}

void setShown(DisplayObject* object, bool shown) {
    if (object) {
        object->setVisible(shown);
    }
}

} // namespace

bool Leaderboard::isLoggedIn() {
    return !MergeManager::userSocialId().empty();
}

/// The main map's history reaches the level, and its entry there has a star.
bool Leaderboard::hasPassedCurrentLevel(std::string_view realm) {
    const AppUserModel& player = *Main::userModel();
    const int levelId = currentLevelId();
    // With level 12 as the last one reached, level 13 cannot have been passed, and its entry is
    // not looked up.
    if (!player.history() || player.getLastLevelIdByRealm(Realms::REGULAR) < levelId) {
        return false;
    }
    const auto entry = player.getLevelFromHistory(levelId, realm);
    return entry && entry->stars() > 0;
}

bool Leaderboard::needToShow() {
    if (MobileRoot::isInGameState() || !Realms::isRegular(context().flags().realm)) {
        return false;
    }
    // Guests get the panel for its connect button. A logged-in player gets it only if there is
    // something to list: a friend who has reached the level or one to invite.
    if (!isLoggedIn()) {
        return true;
    }
    return hasFriendsOnLevel() || !FriendsModelData::getFriendsToInvite().empty();
}

bool Leaderboard::hasFriendsOnLevel() {
    if (!isLoggedIn()) {
        return false;
    }
    const int levelId = currentLevelId();
    for (const Ref<FriendModel>& one :
         FriendsModelData::getSortedFriends(levelId - 1, hasPassedCurrentLevel(context().flags().realm))) {
        // One friend who has come this far is enough, with or without a score on the level.
        if (hasProfile(one.get()) && one->getLastLevelId() >= levelId) {
            return true;
        }
    }
    return false;
}

void Leaderboard::initViewElements() {
    _sendButton = _view->getButtonByName(SEND_BUTTON_NAME);
    _connectButton = _view->getButtonByName(CONNECT_BUTTON_NAME);
    // Both buttons stay hidden until update knows whether the player is logged in and showForLogin
    // picks one.
    setShown(_sendButton.get(), false);
    setShown(_connectButton.get(), false);
    _arrowUp = _view->getButtonByName(ARROW_UP_NAME);
    _arrowDown = _view->getButtonByName(ARROW_DOWN_NAME);
    for (const Ref<Button>& arrow : {_arrowUp, _arrowDown}) {
        if (arrow) {
            // A scale of 1 keeps the arrows from shrinking while pressed.
            arrow->setScaleWhenDown(1);
        }
    }
    _descriptionText = _view->getTextFieldByName(DESCRIPTION_NAME);
    _noConnect = _view->getDisplayByName(NO_CONNECT_NAME);
    buildScrollBar();
    buildList(LIST_NAME, ITEM_NAME);
}

void Leaderboard::placeRows(ScrollContainerParams& params, const Rectangle& frame, Rectangle row) {
    params.setItemParams<LeaderboardItemView>(row);
    // "Leaderboard" serves both orientations; its spaces before and after the rows measure in row heights.
    const Value& settings = config();
    // A missing setting counts as 0, so a sparse configuration gives rows without gaps.
    const auto setting = [&settings](const char* key) { return settings[key].valueOr(0).toNumber(); };
    const char* firstKey = _isLandscapeOrientation ? "firstItemSpaceY" : "firstItemSpaceX";
    const char* lastKey = _isLandscapeOrientation ? "lastItemSpaceY" : "lastItemSpaceX";
    // The gaps are shares of the row's size: a height of 80 with itemDistanceY 0.1 leaves 8
    // between the rows.
    params.setPositionsParams(frame, row.width * setting("itemDistanceX"), row.height * setting("itemDistanceY"),
                              row.height * setting(firstKey), row.height * setting(lastKey),
                              settings["alignToCenter"].toBool());
}

std::vector<Ref<LeaderboardItemData>> Leaderboard::rankedRows() {
    const int levelId = currentLevelId();
    const auto reaches = [levelId](const FriendModel* one) {
        return hasProfile(one) && one->getLastLevelId() >= levelId;
    };
    FriendsModelData::Friends sorted =
        FriendsModelData::getSortedFriends(levelId - 1, hasPassedCurrentLevel(Realms::REGULAR));
    // The minimum matters, since resize would otherwise pad a short list with null friends. The
    // cut comes before the filter below, so friends who are dropped there are not replaced by
    // later ones.
    sorted.resize(std::min(sorted.size(), RANKED_ROWS));
    std::vector<Ref<LeaderboardItemData>> rows;
    for (const Ref<FriendModel>& one : sorted) {
        // Besides having reached the level, a friend needs a history, as the score is read from it
        // next.
        if (!reaches(one.get()) || !one->history) {
            continue;
        }
        const FriendHistoryItem* result = one->getLevelById(levelId);
        // A score of 0 or 1 does not count as a result.
        if (result && result->scores > 1) {
            rows.push_back(make<LeaderboardItemData>(callback(this, &Leaderboard::onRowTouched), one));
        }
    }
    // The ranking is that of the level before; the few rows that it yields show best first on this level.
    std::ranges::stable_sort(rows, [](const auto& a, const auto& b) { return a->userScores() > b->userScores(); });
    // Places are given after sorting and simply count up: scores of 300, 300 and 200 get places 1,
    // 2 and 3, and the sort being stable, equal scores keep their former order.
    unsigned place = 0;
    for (const Ref<LeaderboardItemData>& row : rows) {
        row->updateLeaderboardNumber(++place);
    }
    return rows;
}

void Leaderboard::update() {
    if (_list) {
        // The list lets go of its items before the rows are dropped. For a guest both then stay
        // empty.
        _list->clear();
    }
    _rows.clear();
    const bool loggedIn = isLoggedIn();
    if (loggedIn && _list) {
        _rows = rankedRows();
        if (const FriendsModelData::Friends invitable = FriendsModelData::getFriendsToInvite(); !invitable.empty()) {
            // At most one friend to invite is listed. The row goes in after the ranking, so it
            // stands last and takes no place number.
            _rows.push_back(make<LeaderboardItemData>(callback(this, &Leaderboard::onRowTouched), invitable.front()));
        }
        std::vector<Ref<IScrollItem>> items(_rows.begin(), _rows.end());
        _list->setItems(std::move(items));
    }
    // Runs even without a list, because the buttons and texts depend on the login as well.
    showForLogin(loggedIn);
}

void Leaderboard::showForLogin(bool loggedIn) {
    if (_scrollBar) {
        _scrollBar->setVisible(loggedIn);
    }
    // This group and the one below always get opposite states, so the send and the connect button
    // never show together.
    for (DisplayObject* shownLoggedIn :
         {as<DisplayObject>(_sendButton), as<DisplayObject>(_arrowUp), as<DisplayObject>(_arrowDown)}) {
        setShown(shownLoggedIn, loggedIn);
    }
    for (DisplayObject* shownAsGuest :
         {as<DisplayObject>(_connectButton), as<DisplayObject>(_descriptionText), _noConnect.get()}) {
        setShown(shownAsGuest, !loggedIn);
    }
}

void Leaderboard::activate() {
    if (_view) {
        // The listeners depend on what is visible now. Both buttons are hidden when the view is
        // built, so neither gets a listener before update has shown one of them.
        listenToButtons(true);
    }
    ListSidePanel::activate();
}

void Leaderboard::deactivate() {
    if (_view) {
        listenToButtons(false);
    }
    ListSidePanel::deactivate();
}

/// Only the buttons that are visible at that moment.
void Leaderboard::listenToButtons(bool on) {
    const auto toggle = [on](Button* button, Listener listener) {
        if (!button || !button->visible()) {
            return;
        }
        // The same callback is formed for adding and for removing, so that the removal can match
        // what was added.
        on ? button->addEventListener(TouchEvent::TOUCH, listener)
           : button->removeEventListener(TouchEvent::TOUCH, listener);
    };
    toggle(_sendButton.get(), callback(this, &Leaderboard::onSendTouch));
    toggle(_connectButton.get(), callback(this, &Leaderboard::onConnectTouch));
}

void Leaderboard::onRowTouched(LeaderboardItemData* row) {
    if (!row || !hasProfile(row->friendModel().get())) {
        return;
    }
    // A row is either for lives or for an invitation. Lives go straight to this one friend, while
    // an invitation opens the dialog for choosing friends, and only with a connection.
    if (row->isSendLives()) {
        sendLives(row->friendModel()->user->ExternalID);
    } else if (row->isInvite() && SettingsManager::requireConnection()) {
        context().one<AskForHelpDialog>().dialog().inviteFriends();
    }
}

void Leaderboard::onSendTouch(TouchEvent& event) {
    if (!DialogMobile::isTouchPhaseValid(event)) {
        return;
    }
    context().get<Sounds>().playSound(CLICK_SOUND);
    const Social* connector = context().get<SocialFront>().connector();
    const std::string& me = Frame::userModel()->ExternalID;
    std::string lives;
    std::string invitations;
    // Splits the rows by whether the friend already plays. With friends 1 and 3 among the
    // connector's players and friend 2 not, lives becomes "1,3" and invitations "2". Rows already
    // used and the player's own row are left out, so a second press does not send to settled
    // friends again.
    for (const Ref<LeaderboardItemData>& row : _rows) {
        if (row->isUsed() || !hasProfile(row->friendModel().get())) {
            continue;
        }
        const std::string& id = row->friendModel()->user->ExternalID;
        if (id == me) {
            continue;
        }
        // Without a connector nobody counts as playing, and sendInvitations then returns without
        // sending.
        const bool plays = connector && std::ranges::count(connector->friendsAppSids, id) > 0;
        std::string& list = plays ? lives : invitations;
        list += (list.empty() ? "" : ",") + id;
    }
    // One press can start both requests, which is why their pending ids are kept apart.
    if (!lives.empty()) {
        sendLives(lives);
    }
    if (!invitations.empty()) {
        sendInvitations(invitations);
    }
}

void Leaderboard::onConnectTouch(TouchEvent& event) {
    if (!DialogMobile::isTouchPhaseValid(event)) {
        return;
    }
    context().get<Sounds>().playSound(CLICK_SOUND);
    // The handler is optional; the click is reported with or without it.
    if (_connectHandler) {
        _connectHandler(event);
    }
    const LevelInfo* level = context().flags().currentLevel.get();
    context().get<SocialReports>().FBConnectClick(toUint32(currentLevelId()), context().flags().realm,
                                                  level ? level->levelType() : "", CONNECT_PLACE);
}

void Leaderboard::sendLives(const std::string& ids) {
    // Kept for the answer: onLivesInvited falls back on these ids when the event names no
    // recipients, and markSent picks the rows by them.
    _pendingLifeIds = ids;
    if (ids.empty() || !context().get<SocialFront>().connector()) {
        return;
    }
    // The listeners go on before the request, so that an answer arriving during the call is not
    // missed.
    listenForInvitation(true, true);
    context().get<SocialFront>().connector()->inviteFriend(ids, Language::getText("notification_lives"),
                                                           Language::getText("notify_send_title_11"), true);
}

void Leaderboard::sendInvitations(const std::string& ids) {
    if (ids.empty() || !context().get<SocialFront>().connector()) {
        return;
    }
    // Replaces the ids of an earlier request; only those of the latest one can still be settled.
    _pendingInviteIds = ids;
    listenForInvitation(true, false);
    context().get<SocialFront>().connector()->inviteFriend(ids, Language::getText("notification_invite"),
                                                           Language::getText("popup_invite_title"), false);
}

/// The connector's events name no request, so whatever waits when one comes takes it. A cancelled request ends the
/// wait as a failed one does, and the pending ids stay.
void Leaderboard::listenForInvitation(bool on, bool forLives) {
    // The connector has to exist here; both senders check for it before they start to wait.
    Social& connector = *context().get<SocialFront>().connector();
    const Listener success = forLives ? Listener(callback(this, &Leaderboard::onLivesInvited))
                                      : Listener(callback(this, &Leaderboard::onInvitationsSent));
    const Listener failure = forLives ? callback(this, &Leaderboard::stopWaitingForLives)
                                      : callback(this, &Leaderboard::stopWaitingForInvitations);
    // Success, failure and cancel are added and removed together, so the end of one wait leaves
    // none of its three listeners behind. The value of forLives has to be the same at the start
    // and at the end, as it selects the callbacks.
    if (on) {
        connector.addEventListener(SocialEvents::FRIENDS_INVITE_SUCCESS, success);
        connector.addEventListener(SocialEvents::FRIENDS_INVITE_FAIL, failure);
        connector.addEventListener(SocialEvents::FRIENDS_INVITE_CANCEL, failure);
    } else {
        connector.removeEventListener(SocialEvents::FRIENDS_INVITE_SUCCESS, success);
        connector.removeEventListener(SocialEvents::FRIENDS_INVITE_FAIL, failure);
        connector.removeEventListener(SocialEvents::FRIENDS_INVITE_CANCEL, failure);
    }
}

void Leaderboard::stopWaitingForLives() {
    // Serves as the listener for failure and cancel, and also ends the wait after a success.
    listenForInvitation(false, true);
}

void Leaderboard::stopWaitingForInvitations() {
    listenForInvitation(false, false);
}

void Leaderboard::onLivesInvited(const Value& recipients) {
    const std::string reported = recipients.toString();
    // The recipients that the event reports come first, since the player may have picked fewer
    // friends than were proposed; an empty report means the pending ids.
    const std::string ids = reported.empty() ? _pendingLifeIds : reported;
    if (ids.empty()) {
        _pendingLifeIds.clear();
    } else {
        const std::string message = Language::getText("notification_lives");
        // The connector's success is only half of the way: the server is asked to deliver the
        // lives, and the rows change when it confirms in onLivesSent.
        context().get<Server>().sendNotified(callback(this, &Leaderboard::onLivesSent), ids, LIFE_GIFT_TYPE, LIFE_ITEM,
                                             message, ids);
    }
    // The wait for the connector ends here either way; the server's answer comes through its own
    // callback.
    stopWaitingForLives();
}

void Leaderboard::onInvitationsSent() {
    // Invitations need no answer from the server, so their rows are settled at once.
    markSent(false);
    stopWaitingForInvitations();
}

void Leaderboard::onLivesSent(const Value& reply) {
    // Any other answer leaves the rows unused and the ids pending, so the lives can be sent again.
    if (Answer::field(reply, "success") == Value(true)) {
        markSent(true);
    }
}

/// A successful invitation settles only the invitations, and the server's answer only the lives: a life that never
/// left must not count as sent because an invitation of the same press went out.
void Leaderboard::markSent(bool lives) {
    for (const Ref<LeaderboardItemData>& row : _rows) {
        const Ref<FriendModel> one = row->friendModel();
        if (!hasProfile(one.get())) {
            continue;
        }
        const std::string id = one->user->ExternalID;
        // With "7,8" pending, the row of friend 7 is marked and "8" remains for the next rows. Ids
        // that match no row stay pending.
        if (lives && isPending(_pendingLifeIds, id)) {
            _pendingLifeIds = withoutId(_pendingLifeIds, id);
            // The friend in the model data may be another object than the one in the row, so both
            // get the mark.
            if (const Ref<FriendModel> known = FriendsModelData::getFriendBySid(id)) {
                known->sended.set("life", true);
            }
            one->sended.set("life", true);
        } else if (!lives && isPending(_pendingInviteIds, id)) {
            _pendingInviteIds = withoutId(_pendingInviteIds, id);
            if (const Ref<UserModel> profile = Frame::getFriendAllBySID(id)) {
                profile->invited = true;
            }
        } else {
            // Rows that wait for the other kind of answer, or for none, stay as they are.
            continue;
        }
        // A used row is passed over by the next press of the send button. The flag is set before
        // the view is refreshed, so that the row is drawn in its new state.
        row->setUsed(true);
        row->update(one);
        row->updateView();
    }
}

void Leaderboard::disposeView() {
    // The inherited part goes first; what follows clears this class's own references, so that none
    // of them keeps a part of the old view.
    ListSidePanel::disposeView();
    for (Ref<Button>* arrow : {&_arrowUp, &_arrowDown}) {
        // An arrow may be missing from the layout, or already gone if the view is disposed of
        // twice.
        if (*arrow) {
            DisposeUtil::disposeButton(arrow->get());
            *arrow = nullptr;
        }
    }
    _sendButton = nullptr;
    _connectButton = nullptr;
    _descriptionText = nullptr;
    _noConnect = nullptr;
}

} // namespace skyrowan
