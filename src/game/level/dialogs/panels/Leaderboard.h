#pragma once

#include "engine/core/Callback.h"
#include "game/level/dialogs/panels/ListSidePanel.h"

#include <string>
#include <vector>

namespace skyrowan {

class Button;
class DisplayObject;
class FriendModel;
class LeaderboardItemData;
class TextField;
class TouchEvent;

/// The friends' scores on the current level beside a level dialog on the main map: up to three numbered friends, the
/// player among them once the level is won, and one friend to invite. A row offers a life to a friend who plays, or
/// an invitation; the send button sends both at once. A player who is not logged in sees a connect button instead.
class Leaderboard : public ListSidePanel {
public:
    static constexpr auto LIST_NAME = "interactiveLayer.friendHolder";
    static constexpr auto ITEM_NAME = "interactiveLayer.friendHolder.friendHolder_1";
    static constexpr auto SEND_BUTTON_NAME = "interactiveLayer.buttonSend";
    static constexpr auto CONNECT_BUTTON_NAME = "interactiveLayer.buttonConnect";
    static constexpr auto DESCRIPTION_NAME = "interactiveLayer.descriptionTF";
    static constexpr auto NO_CONNECT_NAME = "interactiveLayer.noConnect";
    static constexpr auto ARROW_UP_NAME = "interactiveLayer.arrowScrollBoardUp";
    static constexpr auto ARROW_DOWN_NAME = "interactiveLayer.arrowScrollBoardDown";
    static constexpr std::size_t RANKED_ROWS = 3;
    /// The gift of a life to friends, as the messages know it.
    static constexpr int LIFE_GIFT_TYPE = 3;
    static constexpr int LIFE_ITEM = 11;

    /// On the main map, off the level screen: always for a guest, else when a friend has come this far or can be
    /// invited.
    static bool needToShow();
    /// A logged-in player has a friend who has come as far as the current level, to be ranked beside it.
    static bool hasFriendsOnLevel();

    /// What the connect button calls.
    void setConnectHandler(Callback<TouchEvent&> handler) { _connectHandler = std::move(handler); }

    void activate() override;
    void deactivate() override;
    void update() override;
    void disposeView() override;

    const std::vector<Ref<LeaderboardItemData>>& rows() const { return _rows; }
    const std::string& pendingLifeIds() const { return _pendingLifeIds; }
    const std::string& pendingInviteIds() const { return _pendingInviteIds; }

protected:
    void initViewElements() override;
    void placeRows(ScrollContainerParams& params, const Rectangle& frame, Rectangle row) override;

private:
    static bool isLoggedIn();
    static bool hasPassedCurrentLevel(std::string_view realm);

    std::vector<Ref<LeaderboardItemData>> rankedRows();
    void showForLogin(bool isLoggedIn);
    void listenToButtons(bool on);
    void onRowTouched(LeaderboardItemData* row);
    void onSendTouch(TouchEvent& event);
    void onConnectTouch(TouchEvent& event);
    void sendLives(const std::string& ids);
    void sendInvitations(const std::string& ids);
    void listenForInvitation(bool on, bool forLives);
    void onLivesInvited(const Value& recipients);
    void onInvitationsSent();
    void stopWaitingForLives();
    void stopWaitingForInvitations();
    void onLivesSent(const Value& reply);
    void markSent(bool lives);

    std::vector<Ref<LeaderboardItemData>> _rows;
    std::string _pendingLifeIds;
    std::string _pendingInviteIds;
    Ref<Button> _sendButton;
    Ref<Button> _connectButton;
    Ref<Button> _arrowUp;
    Ref<Button> _arrowDown;
    Ref<TextField> _descriptionText;
    Ref<DisplayObject> _noConnect;
    Callback<TouchEvent&> _connectHandler;
};

} // namespace skyrowan
