/*
 * Runs one dialog in three modes. An ask or invite call sets the mode and opens the dialog;
 * prepare then builds the list, fills it with the friends not skipped, and sets the texts and tabs
 * for the mode. The main button keeps the checked ids and passes them to the social network. On
 * success an invite marks the profiles and opens again with a fresh list, while an ask goes on to
 * the game server, whose good reply records the petitions and hides the dialog. Hiding lets go of
 * rows, list and listeners.
 */
#include "game/social/AskForHelpMobile.h"
#include "game/social/AskForHelpDialog.h"

#include "engine/core/Error.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "foundation/utils/StringUtils.h"
#include "game/player/AppUserModel.h"
#include "game/player/contracts/Answer.h"
#include "game/server/Server.h"
#include "game/server/TransportManager.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/session/SocialEvents.h"
#include "game/shell/Frame.h"
#include "game/shell/Main.h"
#include "game/shell/UserModel.h"
#include "game/shell/social/Social.h"
#include "game/shell/social/SocialFront.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/texts/Language.h"
#include "game/social/AskFriendItemData.h"
#include "game/social/AskFriendItemView.h"
#include "game/social/FriendsModelData.h"
#include "game/social/ListArea.h"
#include "game/social/MessagesMobile.h"
#include "game/tracking/SocialReports.h"
#include "game/tracking/TrackedLevel.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/UIElement.h"
#include "game/ui/widgets/SelectableButton.h"
#include "game/ui/widgets/scroll/ScrollBar.h"
#include "game/ui/widgets/scroll/VirtualScrollContainer.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// The settings of the list, read once.
struct ListSettings {
    unsigned itemsInRow = 2;
    double itemDistanceX = 0.095;
    double itemDistanceY = -0.01;
};

const ListSettings& listSettings() {
    // Filled on the first call and kept from then on. An entry that is absent or not a number
    // leaves its default in place.
    static const ListSettings settings = [] {
        const Value entry = Config::getDisplayConfig("AskForHelpMobile");
        ListSettings read;
        if (entry["itemsInRow"].isNumber()) {
            // The limit comes before the cast: 0 and -3 both become one item in a row, while -3
            // cast directly would be a huge count.
            read.itemsInRow = static_cast<unsigned>(std::max(1, entry["itemsInRow"].toInt()));
        }
        if (entry["itemDistanceX"].isNumber()) {
            read.itemDistanceX = entry["itemDistanceX"].toNumber();
        }
        if (entry["itemDistanceY"].isNumber()) {
            read.itemDistanceY = entry["itemDistanceY"].toNumber();
        }
        return read;
    }();
    return settings;
}

// Stands in for the friend lists when no social network is connected; static, so that the returned
// reference stays good.
const std::vector<Ref<UserModel>>& emptyProfiles() {
    static const std::vector<Ref<UserModel>> none;
    return none;
}

} // namespace

void AskForHelpMobile::construct() {
    DialogMobile::construct();
}

void AskForHelpMobile::askForLives() {
    context().get<Sounds>().playSound("sound_check_button");
    // Scope and mode must be set before open, which may fill the list from them at once.
    _onlyInGameFriends = true;
    _mode = ASK_FOR_LIVES;
    open();
    const TrackedLevel level = TrackedLevel::current();
    context().get<SocialReports>().showAskLivesWindow(level.id, level.realm, level.type);
}

void AskForHelpMobile::askForLevels() {
    context().get<Sounds>().playSound("sound_check_button");
    _onlyInGameFriends = true;
    _mode = ASK_FOR_LEVELS;
    open();
    const TrackedLevel level = TrackedLevel::current();
    context().get<SocialReports>().showAskUnlockWindow(level.id, level.realm, level.type);
}

void AskForHelpMobile::inviteFriends(bool openNow) {
    _mode = INVITE_FRIENDS;
    _onlyInGameFriends = false;
    // Without openNow just the mode and the friend scope change: nothing is filled, shown or
    // reported.
    if (!openNow) {
        return;
    }
    open();
    const TrackedLevel level = TrackedLevel::current();
    context().get<SocialReports>().showInviteWindow(level.id, level.realm, level.type);
}

void AskForHelpMobile::showAllFriends() {
    context().get<Sounds>().playSound("sound_click_button");
    _onlyInGameFriends = false;
    _selectAll = true;
    fillList();
}

void AskForHelpMobile::showAppFriends() {
    context().get<Sounds>().playSound("sound_click_button");
    _onlyInGameFriends = true;
    _selectAll = true;
    fillList();
}

void AskForHelpMobile::open() {
    _selectAll = true;
    // With a view at hand the list is refilled at once for the new mode; without one, the filling
    // is left to prepare.
    if (_view) {
        fillList();
    }
    context().get<Dialogs>().showDialog(this);
}

void AskForHelpMobile::setSelectAll(bool on) {
    _selectAll = on;
    if (_view && _view->getDisplayByName(SELECT_ALL_MARK)) {
        _view->setElementVisible(SELECT_ALL_MARK, on);
    }
}

// Preparing

void AskForHelpMobile::prepare(const Value& params) {
    // The order matters: fillList throws when there is no list, and on a first run the tabs are
    // unknown until placeTabs finds them, which is why placeTabs sets their selection once more.
    buildList();
    fillList();
    setTexts();
    placeTabs();
    DialogMobile::prepare(params);
}

void AskForHelpMobile::buildList() {
    // A repeated prepare keeps the container and its scroll bar and just empties it.
    if (_list) {
        _list->clear();
        return;
    }
    const auto area = _view->getSpriteByName(LIST_AREA);
    // Without the area no list is made, and the fillList that follows in prepare throws.
    if (!area) {
        return;
    }
    const Rectangle bounds = configuredArea(*_view, LIST_AREA);
    const Rectangle row = takeRowTemplate(*_view, ROW_TEMPLATE);
    _scrollBar = ScrollBarVertical::inView(*_view, SCROLL_TRACK, SCROLL_SLIDER);
    const ListSettings& settings = listSettings();
    ScrollContainerParams params;
    params.setViewParams(_view, ROW_TEMPLATE, area);
    params.setItemParams<AskFriendItemView>(row, settings.itemsInRow);
    // The gaps are fractions of the row's size: with the defaults, a row of 200 by 100 gives 19
    // across and -1 down.
    params.setPositionsParams({0, 0, bounds.width, bounds.height}, row.width * settings.itemDistanceX,
                              row.height * settings.itemDistanceY);
    params.scrollBar = _scrollBar;
    _list = make<VirtualScrollContainer>(params);
    // If the dialog became active before the list existed, activate had no list to pass the call
    // to, so it is made up for here.
    if (_isActive) {
        _list->activate();
    }
}

// True leaves the profile out of the list. Each mode has its own rule, and in both asking modes a
// profile without a friend record stays in.
bool AskForHelpMobile::isSkipped(const UserModel& profile) const {
    const Ref<FriendModel> friendModel = FriendsModelData::getFriendBySid(profile.ExternalID);
    if (_mode == ASK_FOR_LIVES) {
        return friendModel && friendModel->petitions["life"].toBool();
    }
    if (_mode == ASK_FOR_LEVELS) {
        if (!friendModel) {
            return false;
        }
        // Helpers are looked up for the episode after the player's own: at episode 3, for episode
        // 4. Those who have helped there are left out, as are those already asked.
        const auto helpers = FriendsModelData::getEpisodeHelpers(Main::userModel()->episode() + 1);
        return std::ranges::count(helpers, friendModel) > 0 || friendModel->petitions["episode"].toBool();
    }
    // Both asking modes have returned by now, so this switch affects invites alone and lets every
    // profile through.
    if (DebugSwitches::isIntegrationMode()) {
        return false;
    }
    Social* social = context().get<SocialFront>().connector();
    // An invite leaves out in-game friends, profiles marked by onInviteSucceeded, and ids that the
    // network lists among the app's users.
    return friendModel || profile.invited ||
           (social && std::ranges::count(social->friendsAppSids, profile.ExternalID) > 0);
}

void AskForHelpMobile::fillList() {
    showTabSelection();
    // The selection is set now and once more after a short delay. Both calls read the flag when
    // they run, so the late one follows a tab switch made in between.
    Clock::main().delayCall(callback(this, &AskForHelpMobile::showTabSelection), TAB_REFRESH_DELAY);
    Social* social = context().get<SocialFront>().connector();
    const auto& profiles = !social ? emptyProfiles() : _onlyInGameFriends ? social->friends : social->friendsAll;
    // The old rows give up their photo, profile and view before they are dropped, since a view or
    // the list may still refer to them.
    for (const Ref<AskFriendItemData>& row : _rows) {
        row->reset();
    }
    _rows.clear();
    VirtualScrollContainer::Items items;
    for (const Ref<UserModel>& profile : profiles) {
        if (profile && !isSkipped(*profile)) {
            // The same record goes into both lists in the same order: _rows is what the dialog
            // reads the selection from, items is what the container shows.
            _rows.push_back(make<AskFriendItemData>(profile, _selectAll));
            items.push_back(_rows.back());
        }
    }
    if (!_list) {
        throw Error("FriendsContainer is null. Check config.");
    }
    _list->setItems(items);
    // The records were made with this value already; setChecked is called again because it also
    // redraws any view that setItems has attached.
    for (const Ref<AskFriendItemData>& row : _rows) {
        row->setChecked(_selectAll);
    }
}

void AskForHelpMobile::showTabSelection() {
    if (SelectableButton* tab = _gameTab.get()) {
        tab->setSelected(_onlyInGameFriends);
    }
    if (SelectableButton* tab = _allTab.get()) {
        tab->setSelected(!_onlyInGameFriends);
    }
}

void AskForHelpMobile::setTexts() {
    const bool isInvite = _mode == INVITE_FRIENDS;
    _view->setElementText(TITLE, Language::getText(isInvite ? "popup_invite_title" : "popup_ask_for_help_title"));
    // An ask writes an empty description, so that the text of an earlier invite does not stay on.
    _view->setElementText(DESCRIPTION, isInvite ? Language::getText("popup_invite_description") : std::string());
    if (const auto button = _view->getButtonByName(MAIN_BUTTON)) {
        button->setText(Language::getText(isInvite ? "popup_invite_button_invite" : "popup_ask_for_help_button_send"));
    }
}

void AskForHelpMobile::placeTabs() {
    const bool areShown = _mode != INVITE_FRIENDS;
    // The tabs are held weakly, as the view owns them; a tab that the layout lacks stays null and
    // is passed over.
    _gameTab = as<SelectableButton>(_view->getDisplayByName(GAME_FRIENDS_TAB));
    _allTab = as<SelectableButton>(_view->getDisplayByName(ALL_FRIENDS_TAB));
    for (const char* element : {GAME_FRIENDS_TAB, ALL_FRIENDS_TAB, TABS_BACKGROUND}) {
        if (_view->getDisplayByName(element)) {
            _view->setElementVisible(element, areShown);
        }
    }
    showTabSelection();
    const auto allTab = _view->getDisplayByName(ALL_FRIENDS_TAB);
    const auto search = _view->getDisplayByName(SEARCH);
    // The search field moves only if it would start under the tab. With the tab at 200 and 100
    // wide, its edge is at 300, so a field at 250 goes to 200 + 150 = 350.
    if (areShown && allTab && search && search->x() < allTab->x() + allTab->width()) {
        search->setX(allTab->x() + allTab->width() * 1.5);
        search->setVisible(true);
    }
}

// Touches

void AskForHelpMobile::activate() {
    closeOnTap(CLOSE_BUTTON);
    onTap(MAIN_BUTTON, callback(this, &AskForHelpMobile::onMainButton));
    onTap(SELECT_ALL, callback(this, &AskForHelpMobile::onSelectAllTouched));
    // The tabs are hidden for an invite and get no handlers, so the mode has to be set before
    // activation.
    if (_mode != INVITE_FRIENDS) {
        onTap(GAME_FRIENDS_TAB, callback(this, [this] { onTabTouched(true); }));
        onTap(ALL_FRIENDS_TAB, callback(this, [this] { onTabTouched(false); }));
    }
    if (_list) {
        _list->activate();
    }
    DialogMobile::activate();
}

void AskForHelpMobile::deactivate() {
    if (_list) {
        _list->deactivate();
    }
    DialogMobile::deactivate();
}

void AskForHelpMobile::onSelectAllTouched() {
    // The mark and the rows are separate state: setSelectAll changes the first, and the loop
    // brings the rows in line.
    setSelectAll(!_selectAll);
    for (const Ref<AskFriendItemData>& row : _rows) {
        row->setChecked(_selectAll);
    }
}

// Switching tabs ends with every listed row checked, whatever was chosen before. The rebuild takes
// care of the rows but does not touch the select-all mark, so a mark that is off must be turned on
// here first.
void AskForHelpMobile::onTabTouched(bool inGame) {
    if (!_selectAll) {
        setSelectAll(true);
        for (const Ref<AskFriendItemData>& row : _rows) {
            row->setChecked(true);
        }
    }
    inGame ? showAppFriends() : showAllFriends();
}

std::string AskForHelpMobile::selectedIds() const {
    std::string ids;
    for (const Ref<AskFriendItemData>& row : _rows) {
        if (row->checked() && !row->sid().empty()) {
            // With rows 11 and 13 checked and 12 not, the result is "11,13". A row without an id
            // is passed over, so no stray comma appears.
            ids += (ids.empty() ? "" : ",") + row->sid();
        }
    }
    return ids;
}

std::string AskForHelpMobile::messageKey() const {
    if (_mode == INVITE_FRIENDS) {
        return "notification_invite";
    }
    return _mode == ASK_FOR_LIVES ? "notification_ask_lives" : "notification_episode_help";
}

void AskForHelpMobile::onMainButton() {
    context().get<Sounds>().playSound("sound_click_button");
    // Checked before anything is collected or listened for, so being offline leaves the dialog as
    // it was.
    if (!TransportManager::isOnline()) {
        AlertMobile::showText("no_connection");
        return;
    }
    // The ids are kept in a member because the check marks can change before the network answers;
    // onInviteSucceeded works from this copy.
    _selectedIds = selectedIds();
    Social* social = context().get<SocialFront>().connector();
    if (_mode == INVITE_FRIENDS) {
        if (_selectedIds.empty() || !social) {
            return;
        }
        // Listening starts before the request, so an answer that comes during the call itself is
        // not lost.
        listenForOutcome();
        const TrackedLevel level = TrackedLevel::current();
        // An invite is reported at the press with the number chosen; an ask is reported after
        // success with the number of recipients.
        context().get<SocialReports>().clickInviteFriends(
            level.id, level.realm, level.type, static_cast<unsigned>(StringUtils::split(_selectedIds, ",").size()),
            "inviteFriendsWindow");
        social->inviteFriend(_selectedIds, Language::getText(messageKey()), Language::getText("popup_invite_title"),
                             false);
        return;
    }
    // With nobody chosen an ask closes the dialog, whereas an invite leaves it open.
    if (_selectedIds.empty() || !social) {
        hide();
        return;
    }
    listenForOutcome();
    social->inviteFriend(_selectedIds, Language::getText(messageKey()), Language::getText("popup_ask_for_help_title"),
                         true);
}

// The social network's request and the server's message

void AskForHelpMobile::listenForOutcome() {
    // A second press first drops the listeners of the one before, so that one answer is not
    // handled twice.
    _outcome.cancel();
    // Both callers have made sure that there is a connector.
    Social* social = context().get<SocialFront>().connector();
    _outcome.listen(social, SocialEvents::FRIENDS_INVITE_SUCCESS, callback(this, &AskForHelpMobile::onInviteSucceeded));
    _outcome.listen(social, SocialEvents::FRIENDS_INVITE_FAIL, callback(this, &AskForHelpMobile::onOutcomeEnded));
    _outcome.listen(social, SocialEvents::FRIENDS_INVITE_CANCEL, callback(this, &AskForHelpMobile::onOutcomeEnded));
}

// A failed or cancelled request leaves the dialog open with its selection, so the player can press
// the button again.
void AskForHelpMobile::onOutcomeEnded() {
    _outcome.cancel();
}

void AskForHelpMobile::onInviteSucceeded(const Value& recipients) {
    _outcome.cancel();
    const std::string text = recipients.isNull() ? std::string() : recipients.toString();
    // A success that names no recipients counts as nothing sent: no profile is marked and no
    // message goes to the server.
    if (text.empty()) {
        return;
    }
    if (_mode == INVITE_FRIENDS) {
        for (const std::string& sid : StringUtils::split(_selectedIds, ",")) {
            if (const Ref<UserModel> profile = Frame::getFriendAllBySID(sid)) {
                // isSkipped reads this flag, so the list that open fills next leaves the friend
                // out, except in integration mode.
                profile->invited = true;
            }
        }
        open();
        return;
    }
    const bool isLives = _mode == ASK_FOR_LIVES;
    // The count comes from the network's answer, not from the selection: "7,9" counts as 2.
    const auto count = static_cast<unsigned>(StringUtils::split(text, ",").size());
    const TrackedLevel level = TrackedLevel::current();
    if (isLives) {
        context().get<SocialReports>().clickAskHelpLives(level.id, level.realm, level.type, count);
    } else {
        context().get<SocialReports>().clickAskHelpUnlock(level.id, level.realm, level.type, count);
    }
    // The dialog stays open until the reply, and onServerReply hides it only on success.
    context().get<Server>().sendNotified(callback(this, &AskForHelpMobile::onServerReply), _selectedIds,
                                         MessagesMobile::NOTIFICATION_TYPE_SEND,
                                         isLives ? MessagesMobile::ITEM_GIFT_LIFE : MessagesMobile::ITEM_OPEN_EPISODE,
                                         Language::getText(messageKey()), text);
}

void AskForHelpMobile::onServerReply(const Value& reply) {
    if (!Answer::isSuccess(reply)) {
        return;
    }
    const char* petition = _mode == ASK_FOR_LIVES ? "life" : "episode";
    for (const Ref<AskFriendItemData>& row : _rows) {
        // The rows are read as they stand when the reply comes; those unchecked by then, or not
        // found among the in-game friends, get no petition.
        if (!row->user() || !row->checked() || !Frame::getFriendBySID(row->sid())) {
            continue;
        }
        if (const Ref<FriendModel> friendModel = FriendsModelData::getFriendBySid(row->sid())) {
            // The next ask of the same kind finds this entry in isSkipped and leaves the friend
            // out.
            friendModel->petitions.set(petition, true);
        }
    }
    hide();
}

void AskForHelpMobile::onHideComplete() {
    // From here a late answer of the network no longer reaches the hidden dialog.
    _outcome.cancel();
    for (const Ref<AskFriendItemData>& row : _rows) {
        row->reset();
    }
    _rows.clear();
    if (_scrollBar) {
        _scrollBar->release();
        _scrollBar = nullptr;
    }
    if (_list) {
        _list->release();
        _list = nullptr;
    }
    _gameTab = nullptr;
    _allTab = nullptr;
    // The holder's reference, dropped by hidden below, may be the last one; this local keeps the
    // object alive until the method ends.
    const Ref<AskForHelpMobile> keep = this;
    DialogMobile::onHideComplete();
    context().one<AskForHelpDialog>().hidden(*this);
}

} // namespace skyrowan
