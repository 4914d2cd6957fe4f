/*
 * Finds the friends' buttons by name, taps those within reach, and waits for the game's own counts
 * of messages, lives and requests to fall. Each total grows by the count before the wait less the
 * count after it, so a wait that runs out still adds what was done by then. The messages and
 * leaderboard methods also remember the dialog that they last worked in, so that a caller may try
 * them again and again without repeating the main press.
 */
#include "playtest/bots/FriendsVisit.h"

#include "game/level/dialogs/panels/Leaderboard.h"
#include "game/level/dialogs/panels/LeaderboardItemData.h"
#include "game/map/MapStateView.h"
#include "game/session/Context.h"
#include "game/social/AskForHelpMobile.h"
#include "game/social/FriendsModelData.h"
#include "game/social/MessagesMobile.h"
#include "game/ui/dialogs/DialogWithSidePanel.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "playtest/bots/Bot.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/Search.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// The server answers the messages one after the other.
constexpr double ANSWERS_SECONDS = 30;
constexpr auto MESSAGES_PANEL = "MessagesInfoPanel";
constexpr auto MESSAGES_DIALOG = "MessagesMobile";
constexpr auto SETTINGS_PANEL = "SettingsPanel";
constexpr auto SETTINGS_BUTTON = "interactiveLayer.settingBtn";
constexpr auto SETTINGS_DIALOG = "SettingsDialogMobile";
constexpr auto INVITE_BUTTON = "interactiveLayer.buttonInvite";
constexpr auto INVITE_DIALOG = "AskForHelpMobile";

// Compares addresses, so callers hold the dialog in a `Ref` over their waits: a freed one's
// address could come back as another dialog. Null is never shown, even when no dialog is open.
bool isShown(const DialogMobile* dialog) {
    const DialogMobile* current = context().get<Dialogs>().currentDialog();
    return dialog && current == dialog;
}

// The player's own row never counts: of four rows that offer lives, one of them the player's,
// three remain.
int livesOffered(const Leaderboard& board) {
    return static_cast<int>(std::ranges::count_if(
        board.rows(), [](const Ref<LeaderboardItemData>& row) { return row->isSendLives() && !row->isMe(); }));
}

} // namespace

DisplayObject* FriendsVisit::messagesButton() {
    MapStateView* map = MapStateView::shown();
    DialogView* panel = map ? map->panels()->getPanelView(MESSAGES_PANEL) : nullptr;
    return panel ? panel->getDisplayByName("buttonMain").get() : nullptr;
}

bool FriendsVisit::openMessages() {
    if (!tap(messagesButton())) {
        return false;
    }
    ++_messagesOpened;
    return true;
}

bool FriendsVisit::answerIn(DialogMobile& shown) {
    if (shown.name() != MESSAGES_DIALOG) {
        return false;
    }
    const Ref<DialogMobile> dialog = &shown;
    const int waiting = MessagesMobile::messagesCount();
    // The exchange runs first, so a dialog is marked even when no message waits. With `_pressedIn`
    // at 0 and a dialog of id 7, the first call gets 0 back and presses the main button; the next
    // gets 7 back and falls through to the close button. So does a first call whose main button is
    // out of reach.
    if (std::exchange(_pressedIn, dialog->objectId()) != dialog->objectId() && waiting > 0 &&
        tap(Search(dialog->view()).named(MessagesMobile::MAIN_BUTTON).get())) {
        // Ends early when another dialog takes this one's place, for the count might then not
        // reach zero.
        _game.waitUntil([&] { return MessagesMobile::messagesCount() == 0 || !isShown(dialog.get()); },
                        ANSWERS_SECONDS);
        // With five waiting before and two left after, three are added.
        _messagesHandled += waiting - MessagesMobile::messagesCount();
        return true;
    }
    return tap(Search(dialog->view()).named(MessagesMobile::CLOSE_BUTTON).get());
}

bool FriendsVisit::sendLivesIn(DialogMobile& shown) {
    auto* sided = as<DialogWithSidePanel>(&shown);
    const Ref<Leaderboard> board = sided ? as<Leaderboard>(sided->panel().get()) : nullptr;
    // Every refusal comes before the dialog is marked, so one whose rows offer nothing yet can be
    // tried again later.
    if (!board || !board->view() || _sentFrom == shown.objectId() || livesOffered(*board) == 0) {
        return false;
    }
    const Ref<DialogMobile> dialog = &shown;
    // Marked before the wait and the tap, so a panel that stays inactive or a button out of reach
    // costs one wait per dialog, not one at each call.
    _sentFrom = dialog->objectId();
    // The send button listens once the panel has slid out.
    if (!_game.waitUntil([&] { return board->isActive(); }, ANSWERS_SECONDS) ||
        !tap(Search(board->view().get()).named(Leaderboard::SEND_BUTTON_NAME).get())) {
        return false;
    }
    // Counted anew, since the game ran on while the panel slid out and the rows may have changed.
    const int offered = livesOffered(*board);
    _game.waitUntil([&] { return livesOffered(*board) == 0 || !isShown(dialog.get()); }, ANSWERS_SECONDS);
    _livesSent += offered - livesOffered(*board);
    return true;
}

// Goes from the settings panel to the menu and on to the invitation, and gives up at the first
// step out of reach, leaving open whatever dialog it has come to. With nobody asking, it touches
// nothing.
bool FriendsVisit::acceptFriendships() {
    const std::size_t asking = FriendsModelData::getFriendsToInvite().size();
    MapStateView* map = MapStateView::shown();
    DialogView* settings = map && asking > 0 ? map->panels()->getPanelView(SETTINGS_PANEL) : nullptr;
    if (!settings || !tap(settings->getDisplayByName(SETTINGS_BUTTON).get())) {
        return false;
    }
    // A plain pointer will do here, as its button is found before the game runs on; the invitation
    // is used across a wait and needs a `Ref`.
    DialogMobile* menu = awaitDialog(SETTINGS_DIALOG);
    if (!menu || !tap(Search(menu->view()).named(INVITE_BUTTON).get())) {
        return false;
    }
    const Ref<DialogMobile> invitation = awaitDialog(INVITE_DIALOG);
    if (!invitation || !tap(Search(invitation->view()).named(AskForHelpMobile::MAIN_BUTTON).get())) {
        return false;
    }
    _game.waitUntil([] { return FriendsModelData::getFriendsToInvite().empty(); }, ANSWERS_SECONDS);
    // Of four who asked, one still listed after the wait makes three accepted.
    _friendshipsAccepted += static_cast<int>(asking - FriendsModelData::getFriendsToInvite().size());
    // The invitation stays open for more, over the map.
    if (isShown(invitation.get())) {
        tap(Search(invitation->view()).named(AskForHelpMobile::CLOSE_BUTTON).get());
    }
    return true;
}

// Whether the wait succeeded is not asked: a second look at the ready dialog decides, and gives
// null after a timeout or when another dialog is ready.
DialogMobile* FriendsVisit::awaitDialog(std::string_view name) {
    _game.waitUntil(
        [name] {
            const DialogMobile* ready = Bot::readyDialog();
            return ready && ready->name() == name;
        },
        ANSWERS_SECONDS);
    DialogMobile* ready = Bot::readyDialog();
    return ready && ready->name() == name ? ready : nullptr;
}

// Takes null, so that callers can pass on a lookup's result unchecked. An object without a touch
// point is not tapped, and gives false as well.
bool FriendsVisit::tap(DisplayObject* object) {
    const std::optional<Point> point = object ? Search::touchPoint(*object) : std::nullopt;
    if (point) {
        _game.tap(*point);
    }
    return point.has_value();
}

} // namespace skyrowan
