#pragma once

#include "engine/core/Callback.h"
#include "game/ui/dialogs/DialogMobile.h"

#include <optional>
#include <set>
#include <vector>

namespace skyrowan {

class MessagesItemData;
class FriendModel;
class NotificationContract;
class ScrollBar;
class VirtualScrollContainer;

/// The friends' pending requests and gifts: one list for the process, fetched from the game server, and the dialog
/// that answers and accepts them, row by row or all in turn.
class MessagesMobile : public DialogMobile {
public:
    using Message = Ref<NotificationContract>;
    using Messages = std::vector<Message>;
    /// Whether the reply succeeded.
    using CommandDone = Callback<bool>;

    static constexpr auto CLASS = ClassName{"dialogs.mobile.messages::MessagesMobile"};

    static constexpr int NOTIFICATION_TYPE_SEND = 2;
    static constexpr int NOTIFICATION_TYPE_ACCEPT = 3;
    static constexpr int NOTIFICATION_TYPE_UNKNOWN = 4;
    static constexpr int NOTIFICATION_TYPE_FREE_GOLD = 5;
    static constexpr int NOTIFICATION_TYPE_BEST_PLAYER = 6;
    static constexpr int ITEM_OPEN_EPISODE = 10;
    static constexpr int ITEM_GIFT_LIFE = 11;
    static constexpr int ITEM_LIFE = 12;
    /// The helpers that open a gate.
    static constexpr int GATE_HELPERS = 3;
    /// Longer sender ids than this must belong to in-game friends.
    static constexpr std::size_t MAX_STRANGER_ID_LENGTH = 6;
    /// Senders with shorter ids who are nobody's friend become test friends where debugging is on.
    static constexpr std::size_t TEST_FRIEND_ID_LENGTH = 5;
    static constexpr double TEST_MESSAGES_DELAY = 5;
    /// The gifts whose acceptance has left for the server and whose reply has not been taken, in the local store.
    static constexpr auto ACCEPTING_KEY = "acceptingGifts";

    static constexpr auto MESSAGES_COUNT_CHANGED = EventName{"Messages::MESSAGES_COUNT_CHANGED"};
    static constexpr auto SEND_TO_ALL_BUTTON_TAG = "button_send_to_all";
    static constexpr auto SEND_BUTTON_TAG = "popup_messages_button_send";
    static constexpr auto ACCEPT_BUTTON_TAG = "popup_messages_button_accept";

    static constexpr auto CLOSE_BUTTON = "interactiveLayer.buttonClose";
    static constexpr auto MAIN_BUTTON = "interactiveLayer.buttonMain";
    static constexpr auto REQUEST_BUTTON = "interactiveLayer.buttonRequest";
    static constexpr auto REQUEST_NUMBER = "interactiveLayer.buttonRequest.number";
    static constexpr auto LIST_HOLDER = "interactiveLayer.friendHolder";
    static constexpr auto ROW_TEMPLATE = "interactiveLayer.friendHolder.friendHolder_1";
    static constexpr auto SCROLL_TRACK = "background.bgScroll";
    static constexpr auto SCROLL_SLIDER = "interactiveLayer.scroll";
    static constexpr auto EMPTY_TEXT = "background.emptyText";

    /// Fetches the pending messages; a reply with a list replaces the old one.
    static void getNotified();
    /// Takes a reply of "GetNotified".
    static void onNotified(const Value& reply);
    static int messagesCount();
    static const std::optional<Messages>& pendingMessages() { return _pending; }
    static void onLogout();

    /// Answers a request with the item it asks for.
    static void sendGift(const Message& message, CommandDone done);
    /// Takes a gift: a life, or a friend's help at the next gate. `opensEpisode` tells whether it was the third.
    static void acceptGift(const Message& message, Callback<bool, bool> done);

    void construct();

    void activate() override;
    void deactivate() override;

    const std::vector<Ref<MessagesItemData>>& rows() const { return _rows; }
    /// The main button: every request and gift in turn, the last row first.
    void handleAll();
    /// A row's button.
    void onRowTouched(MessagesItemData* row);

protected:
    void prepare(const Value& params) override;
    void onHideComplete() override;

private:
    enum class Command { Answer, Accept };
    struct Entry {
        Command command;
        int id;
    };

    /// A list that is the server's also takes anew what a closed game left.
    static void takeList(const Value& reply, bool isServersList);
    static void keepAcceptableMessages();
    static void onAcceptReply(const Message& message, const Value& reply, const Callback<bool, bool>& done);
    static void rememberAccepting(const Message& message);
    /// Whether the gift was awaited.
    static bool forgetAccepting(const Message& message);
    /// Takes anew the gifts whose reply a closed game never took; the server answers such a gift as it did.
    static void resumeAccepting();
    static void replaceWithTestMessages();
    static void removeMessage(const Message& message);
    static Ref<FriendModel> friendOrTestFriend(const std::string& sid);
    static void recordEpisodeHelp(FriendModel* helper);

    void buildScrollBar();
    void buildList();
    void buildRows();
    void showWhetherEmpty() const;
    void setMainButtonLabel();
    void runNext();
    void ensureStartGame(Callback<> then);
    void run(Command command, const Message& message);
    void onCommandDone(const Message& message, bool opensEpisode);
    MessagesItemData* rowOf(int messageId) const;

    static inline std::optional<Messages> _pending;

    Ref<ScrollBar> _scrollBar;
    Ref<VirtualScrollContainer> _list;
    std::vector<Ref<MessagesItemData>> _rows;
    std::vector<Entry> _queue;
    /// The messages whose command awaits its reply.
    std::set<ObjectId> _awaiting;
    std::vector<Callback<>> _afterStartGame;
    bool _isStartGameMade = false;
    bool _isStartGameRequested = false;
    bool _isEpisodeToOpen = false;
};

} // namespace skyrowan
