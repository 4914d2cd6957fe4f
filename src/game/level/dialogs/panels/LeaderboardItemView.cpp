/*
 * Draws one leaderboard row from the data item bound to it and hands valid touches back to that
 * item. The texts and picture parts are looked up once by name when the view is made, and each
 * update binds an item and redraws everything from it. Parts that the layout lacks stay null and
 * are passed over while drawing. Removal takes the display apart first and unbinds the item last.
 */
#include "game/level/dialogs/panels/LeaderboardItemView.h"

#include "engine/display/text/TextField.h"
#include "foundation/utils/StringUtils.h"
#include "game/level/dialogs/panels/LeaderboardItemData.h"
#include "game/ui/dialogs/DialogMobile.h"
#include "game/ui/widgets/Avatar.h"

namespace skyrowan {
namespace {

// Accepts null, so a lookup by name can be passed in directly.
void setShown(DisplayObject* object, bool shown) {
    if (object) {
        object->setVisible(shown);
    }
}

} // namespace

void LeaderboardItemView::construct(DisplayObject* display) {
    takeView(display, "view must be glintra.display.Sprite and can not be null.");
    _avatarHolder = inScores("avatarPlayer");
    _avatarMask = inScores("avatarMask");
    _highlight = inScores("bgTempFriend");
    _nameText = as<TextField>(inScores("friendNameTF"));
    _positionText = as<TextField>(inScores("positionFriendNumber"));
    _scoreText = as<TextField>(inScores("friendScoreTF"));
    _addFriend = inScores(ADD_FRIEND);
    _sendLife = inScores(SEND_LIFE);
}

DisplayObject* LeaderboardItemView::child(std::string_view name) const {
    return _view->getChildByName(name);
}

// Gives null when "scores" is missing or is no container, and every part looked up through it is
// then null as well.
DisplayObject* LeaderboardItemView::inScores(std::string_view name) const {
    auto* scores = as<DisplayObjectContainer>(child(SCORES));
    return scores ? scores->getChildByName(name) : nullptr;
}

void LeaderboardItemView::onTouch(TouchEvent& event) {
    // Without a bound item there is nobody to tell, so the touch is dropped.
    if (DialogMobile::isTouchPhaseValid(event) && _item) {
        _item->touched();
    }
}

void LeaderboardItemView::update(IScrollItem* item) {
    // Everything below reads _item, so a refused binding must end the update here.
    if (!bind(item)) {
        return;
    }
    drawPicture();
    if (_nameText) {
        _nameText->setText(_item->userName());
    }
    drawScore();
    drawOffers();
    if (_positionText) {
        // Place 0 still writes "0" into the field, but the field is hidden.
        _positionText->setVisible(_item->leaderboardNumber() > 0);
        _positionText->setText(std::to_string(_item->leaderboardNumber()));
    }
    setShown(_highlight.get(), _item->isMe());
}

/// The placeholder shows while the picture has no photo.
void LeaderboardItemView::drawPicture() {
    const Ref<Avatar>& avatar = _item->avatar();
    if (!avatar) {
        return;
    }
    avatar->setMask(_avatarMask.get());
    avatar->setHolder(_avatarHolder.get());
    // The holder's visibility is left alone when it also serves as the mask, or when either of the
    // two is missing.
    if (_avatarHolder && _avatarMask && _avatarHolder != _avatarMask) {
        _avatarHolder->setVisible(!avatar->photo());
    }
}

void LeaderboardItemView::drawScore() {
    if (!_scoreText) {
        return;
    }
    // An invitation row hides its score. Otherwise a place is enough to show it: place 3 with
    // score 0 is shown, while place 0 with score 1 is hidden and place 0 with score 2 is shown.
    const bool hidden = _item->isInvite() || (_item->leaderboardNumber() == 0 && _item->userScores() < 2);
    _scoreText->setVisible(!hidden);
    _scoreText->setText(StringUtils::dividePerGrade(std::to_string(_item->userScores())));
}

/// A row only ever shows its "scores" and "invite" parts; the layout decides whether they start hidden.
void LeaderboardItemView::drawOffers() {
    // Both offers are set either way, because a recycled view may still show the offer of its
    // previous item.
    setShown(child(SEND_LIFE), _item->isSendLives());
    setShown(child(ADD_FRIEND), _item->isInvite());
    if (_item->isSendLives()) {
        setShown(child(SCORES), true);
    }
    if (_item->isInvite()) {
        setShown(child(INVITE), true);
    }
}

// Needs a constructed view, as _view is used unchecked.
void LeaderboardItemView::remove() {
    deactivate();
    for (const Ref<TextField>& text : {_nameText, _positionText, _scoreText}) {
        if (text) {
            text->removeFromParent(true);
        }
    }
    for (const Ref<DisplayObject>& control : {_addFriend, _sendLife}) {
        if (control) {
            control->removeFromParent(true);
        }
    }
    // The row goes before the item lets go of its photo, as the photo may stand in it.
    _view->removeChildren(0, -1, true);
    _view->removeFromParent(true);
    unbind();
}

} // namespace skyrowan
