/*
 * Turns one message into the texts and picture of a row and passes them to the view that shows the
 * row at the moment. update() fills the fields and then asks for a redraw; the avatar is given the
 * same redraw as its callback. The view is held weakly and may be absent, in which case the redraw
 * does nothing.
 */
#include "game/social/MessagesItemData.h"

#include "game/session/Context.h"
#include "game/shell/Frame.h"
#include "game/shell/UserModel.h"
#include "game/shell/social/SocialFront.h"
#include "game/shell/texts/Language.h"
#include "game/social/MessagesItemView.h"
#include "game/social/MessagesMobile.h"
#include "game/social/NotificationContract.h"
#include "game/ui/widgets/Avatar.h"

#include <fmt/format.h>

namespace skyrowan {

void MessagesItemData::construct(Handler onTouched, Ref<NotificationContract> message) {
    _onTouched = std::move(onTouched);
    update(std::move(message));
}

void MessagesItemData::update(Ref<NotificationContract> message) {
    _data = std::move(message);
    _userName.clear();
    if (!_avatar) {
        _avatar = make<Avatar>(nullptr, nullptr, callback(this, [this] { updateView(); }));
    }
    // A sender who is not found sets no new picture, so without this a reused row would keep the
    // previous sender's.
    _avatar->removePhoto();
    if (_data && !_data->sid.empty()) {
        const Ref<UserModel> sender =
            context().get<SocialFront>().connector() ? Frame::getFriendAllBySID(_data->sid) : nullptr;
        if (sender) {
            _userName = sender->FirstName;
            _avatar->setPhotoURL(sender->PhotoBig());
        }
        const bool isGift = _data->type == MessagesMobile::NOTIFICATION_TYPE_ACCEPT;
        // An accept message with item 10 reads "notify_accept_title_10"; any other type takes the
        // "send" texts.
        _description = Language::getText(fmt::format("notify_{}_title_{}", isGift ? "accept" : "send", _data->item));
        _mainButtonText =
            Language::getText(isGift ? MessagesMobile::ACCEPT_BUTTON_TAG : MessagesMobile::SEND_BUTTON_TAG);
        _isLife = _data->item == MessagesMobile::ITEM_GIFT_LIFE || _data->item == MessagesMobile::ITEM_LIFE;
    } else {
        _description.clear();
        _mainButtonText.clear();
        _avatar->setPhotoURL({});
    }
    updateView();
}

void MessagesItemData::touched() {
    if (_onTouched) {
        _onTouched(this);
    }
}

void MessagesItemData::setView(IScrollItemView* view) {
    _view = as<MessagesItemView>(view);
}

void MessagesItemData::updateView() {
    if (MessagesItemView* view = _view.get()) {
        view->update(this);
    }
}

// Destroys the avatar and lets go of the handler and the view, after which touched() and
// updateView() do nothing. The message itself is kept.
void MessagesItemData::reset() {
    if (_avatar) {
        _avatar->destroy();
        _avatar = nullptr;
    }
    _userName.clear();
    _description.clear();
    _mainButtonText.clear();
    _onTouched = nullptr;
    _view = nullptr;
}

} // namespace skyrowan
