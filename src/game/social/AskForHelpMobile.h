#pragma once

#include "game/ui/dialogs/DialogMobile.h"

#include <string>
#include <vector>

namespace skyrowan {

class AskFriendItemData;
class ScrollBar;
class SelectableButton;
class UserModel;
class VirtualScrollContainer;

/// Picks friends and asks them for a life or for help at the gate, through a request of the social network and then
/// a message of the game server; or invites social friends who do not play yet.
class AskForHelpMobile : public DialogMobile {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile.AskForHelp::AskForHelpMobile"};

    static constexpr auto ASK_FOR_LIVES = "askForLives";
    static constexpr auto ASK_FOR_LEVELS = "askForLevels";
    static constexpr auto INVITE_FRIENDS = "inviteFriends";

    static constexpr auto TITLE = "background.header.headerText";
    static constexpr auto DESCRIPTION = "background.titlePopup";
    static constexpr auto MAIN_BUTTON = "interactiveLayer.buttonMain";
    static constexpr auto CLOSE_BUTTON = "interactiveLayer.buttonClose";
    static constexpr auto GAME_FRIENDS_TAB = "interactiveLayer.btnGameFriend";
    static constexpr auto ALL_FRIENDS_TAB = "interactiveLayer.btnAllFriend";
    static constexpr auto TABS_BACKGROUND = "background.bgButtonFriends";
    static constexpr auto SEARCH = "interactiveLayer.search";
    static constexpr auto LIST_AREA = "interactiveLayer.scrollContainerHolder.friendHolder";
    static constexpr auto ROW_TEMPLATE = "interactiveLayer.scrollContainerHolder.friendHolder.friendHolder_1";
    static constexpr auto SELECT_ALL = "interactiveLayer.frameCheck_1";
    static constexpr auto SELECT_ALL_MARK = "interactiveLayer.frameCheck_1.checkIn_1";
    static constexpr auto SCROLL_TRACK = "interactiveLayer.bgScroll";
    static constexpr auto SCROLL_SLIDER = "interactiveLayer.scroll";
    static constexpr double TAB_REFRESH_DELAY = 0.1;

    void construct();

    void askForLives();
    void askForLevels();
    /// With `open`, also shows the dialog.
    void inviteFriends(bool open = true);
    void showAllFriends();
    void showAppFriends();

    bool selectAll() const { return _selectAll; }
    /// Shows or hides the select-all mark; the rows stay as they are.
    void setSelectAll(bool on);
    const std::string& mode() const { return _mode; }
    bool isOnlyInGameFriends() const { return _onlyInGameFriends; }
    const std::vector<Ref<AskFriendItemData>>& rows() const { return _rows; }
    /// The checked rows' social ids, in row order, with commas between.
    std::string selectedIds() const;

    void activate() override;
    void deactivate() override;

protected:
    void prepare(const Value& params) override;
    void onHideComplete() override;

private:
    void open();
    void buildList();
    void fillList();
    void showTabSelection();
    void setTexts();
    void placeTabs();
    bool isSkipped(const UserModel& profile) const;
    void onSelectAllTouched();
    void onTabTouched(bool inGame);
    void onMainButton();
    void listenForOutcome();
    void stopListening();
    void onInviteSucceeded(const Value& recipients);
    void onOutcomeEnded();
    void onServerReply(const Value& reply);
    std::string messageKey() const;

    std::string _mode = ASK_FOR_LIVES;
    bool _onlyInGameFriends = false;
    bool _selectAll = true;
    std::vector<Ref<AskFriendItemData>> _rows;
    std::string _selectedIds;
    Ref<VirtualScrollContainer> _list;
    Ref<ScrollBar> _scrollBar;
    Weak<SelectableButton> _gameTab;
    Weak<SelectableButton> _allTab;
    Scope _outcome;
};

} // namespace skyrowan
