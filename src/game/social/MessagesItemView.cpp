/*
 * Shows one message row on a sprite whose parts are found by their names. update() ties the view
 * to a row's data in both directions and fills the parts from it; a touch on either button goes
 * back to that data through touched(). Since views are recycled, a view may be given another row
 * at any time and must first let go of the old one.
 */
#include "game/social/MessagesItemView.h"

#include "engine/display/Button.h"
#include "engine/display/text/TextField.h"
#include "game/session/Context.h"
#include "game/shell/sound/Sounds.h"
#include "game/social/MessagesItemData.h"
#include "game/social/MessagesMobile.h"
#include "game/social/NotificationContract.h"
#include "game/ui/dialogs/DialogMobile.h"
#include "game/ui/widgets/Avatar.h"

#include <fmt/format.h>

namespace skyrowan {
namespace {

constexpr auto AVATAR_HOLDER = "avatarPlayer";
constexpr auto AVATAR_MASK = "avatarMask";
constexpr auto DESCRIPTION = "description";
constexpr auto USER_NAME = "userName";
constexpr auto SEND_BUTTON = "buttonSend";
constexpr auto ACCEPT_BUTTON = "buttonAccept";
constexpr auto LIFE_MARKER = "healthOnFriend";
constexpr auto HELP_MARKER = "btnAddOnFriend";
constexpr std::string_view ITEM_ICON = "itemIcon_";

// Accepts null, so a layout without the marker needs no check at the call.
void setShown(DisplayObject* object, bool shown) {
    if (object) {
        object->setVisible(shown);
    }
}

} // namespace

void MessagesItemView::construct(DisplayObject* display) {
    takeView(display, "The view must be a Sprite and can not be null.");
}

// Needs the display that construct() takes, as `_view` is used without a check.
DisplayObject* MessagesItemView::child(std::string_view name) const {
    return _view->getChildByName(name);
}

void MessagesItemView::activate() {
    // The exchange sets the flag and tells what it was, so a repeated activation adds no second
    // set of listeners.
    if (std::exchange(_isActive, true)) {
        return;
    }
    for (const char* name : {SEND_BUTTON, ACCEPT_BUTTON}) {
        if (DisplayObject* button = child(name)) {
            button->addEventListener(TouchEvent::TOUCH, callback(this, &MessagesItemView::onButtonTouch));
        }
    }
}

// Names the same object and method as activate() did, which is what identifies the listeners to
// remove.
void MessagesItemView::deactivate() {
    _isActive = false;
    for (const char* name : {SEND_BUTTON, ACCEPT_BUTTON}) {
        if (DisplayObject* button = child(name)) {
            button->removeEventListener(TouchEvent::TOUCH, callback(this, &MessagesItemView::onButtonTouch));
        }
    }
}

// Both buttons end here, and which one was pressed is not passed on: the dialog chooses between
// answering and accepting by the message's type.
void MessagesItemView::onButtonTouch(TouchEvent& event) {
    if (!DialogMobile::isTouchPhaseValid(event) || !_item) {
        return;
    }
    context().get<Sounds>().playSound("sound_check_button");
    _item->touched();
}

void MessagesItemView::update(IScrollItem* item) {
    // The old row must forget this view first, or its next redraw would bind the view back to it
    // and overwrite the new row.
    if (_item && _item.get() != item) {
        _item->setView(nullptr);
    }
    _item = as<MessagesItemData>(item);
    if (!_item) {
        return;
    }
    _item->setView(this);
    DisplayObject* holder = child(AVATAR_HOLDER);
    DisplayObject* mask = child(AVATAR_MASK);
    const Ref<Avatar>& avatar = _item->avatar();
    if (avatar) {
        avatar->setMask(mask);
        avatar->setHolder(holder);
    }
    // The holder serves as the placeholder until there is a photo. Where holder and mask are one
    // object its visibility is left alone.
    if (holder && mask && holder != mask) {
        holder->setVisible(!avatar || !avatar->photo());
    }
    if (auto* text = as<TextField>(child(DESCRIPTION))) {
        text->setText(_item->description());
    }
    if (auto* text = as<TextField>(child(USER_NAME))) {
        text->setText(_item->userName());
    }
    setShown(child(LIFE_MARKER), _item->isLife());
    setShown(child(HELP_MARKER), !_item->isLife());
    showButtons();
    showItemIcon();
}

// With both buttons in the layout, the message's type picks the one to show. With the accept
// button alone, that button serves either type and carries the text chosen by the row's data.
// Without an accept button nothing changes.
void MessagesItemView::showButtons() {
    auto* accept = as<Button>(child(ACCEPT_BUTTON));
    if (!accept) {
        return;
    }
    auto* send = as<Button>(child(SEND_BUTTON));
    const Ref<NotificationContract>& message = _item->data();
    if (message && send) {
        send->setVisible(message->type == MessagesMobile::NOTIFICATION_TYPE_SEND);
        accept->setVisible(message->type == MessagesMobile::NOTIFICATION_TYPE_ACCEPT);
        return;
    }
    accept->setText(_item->mainButtonText());
    accept->setVisible(true);
}

// Icons are chosen by the message's type, not by its item: type 3 shows "itemIcon_3" and hides the
// other children whose names contain the prefix. The remaining children are left as they are.
void MessagesItemView::showItemIcon() {
    const Ref<NotificationContract>& message = _item->data();
    if (!message) {
        return;
    }
    const std::string shown = fmt::format("{}{}", ITEM_ICON, message->type);
    for (int index = 0; index < _view->numChildren(); ++index) {
        DisplayObject* icon = _view->getChildAt(index);
        if (icon->name().find(ITEM_ICON) != std::string::npos) {
            icon->setVisible(icon->name() == shown);
        }
    }
}

} // namespace skyrowan
