#pragma once

#include <cstdint>

namespace skyrowan {

class DialogMobile;
class DisplayObject;
class Driver;

/// A player's dealings with friends, by touches: the map's messages button, which logs in first when need be, the
/// messages dialog's button that answers every request and takes every gift, and the leaderboard's button that sends
/// a life to each friend beside a level. For the bots and the tests.
class FriendsVisit {
public:
    explicit FriendsVisit(Driver& game) : _game(game) {}

    /// The map's messages button while it shows; none elsewhere and where there is no social network.
    static DisplayObject* messagesButton();
    /// Taps the map's messages button; false when it is not in reach.
    bool openMessages();
    /// In the messages dialog: handles every message by its main button once and waits for the answers, then
    /// closes it. False for any other dialog.
    bool answerIn(DialogMobile& dialog);
    /// In a dialog with the leaderboard beside it: sends a life to every friend whose row offers one, once a dialog.
    /// False when there is none to send.
    bool sendLivesIn(DialogMobile& dialog);
    /// From the map, where members have asked the player to be friends: accepts them all by inviting them back, from
    /// the settings' invitation of friends, and closes the dialogs. They are friends at the next friends' request.
    /// False when nobody asks, or the way there is not in reach.
    bool acceptFriendships();

    int messagesOpened() const { return _messagesOpened; }
    int messagesHandled() const { return _messagesHandled; }
    int livesSent() const { return _livesSent; }
    int friendshipsAccepted() const { return _friendshipsAccepted; }

private:
    bool tap(DisplayObject* object);
    /// Waits for the ready dialog of that name; none when another shows or it takes too long.
    DialogMobile* awaitDialog(std::string_view name);

    Driver& _game;
    std::uint64_t _pressedIn = 0;
    std::uint64_t _sentFrom = 0;
    int _messagesOpened = 0;
    int _messagesHandled = 0;
    int _livesSent = 0;
    int _friendshipsAccepted = 0;
};

} // namespace skyrowan
