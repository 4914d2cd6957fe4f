/*
 * Holds what one leaderboard row shows about a friend and tells the attached view to redraw when
 * that changes. Building the row stores the touch handler and then runs the same update that later
 * swaps in another friend, which derives the picture, the offer and the score together. That
 * update does not redraw by itself: the redraw comes when the photo has loaded or when the row is
 * given its place. The view is held weakly, so a redraw without one does nothing.
 */
#include "game/level/dialogs/panels/LeaderboardItemData.h"

#include "engine/display/DisplayObject.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/shell/Frame.h"
#include "game/shell/social/Social.h"
#include "game/shell/social/SocialFront.h"
#include "game/shell/views/MaskingSprite.h"
#include "game/social/FriendModel.h"
#include "game/ui/widgets/Avatar.h"

#include <algorithm>

namespace skyrowan {

void LeaderboardItemData::construct(TouchHandler onTouch, Ref<FriendModel> friendModel) {
    IScrollItem::construct();
    _onTouch = std::move(onTouch);
    update(std::move(friendModel));
}

std::string LeaderboardItemData::userName() const {
    return _friend && _friend->user ? _friend->user->FirstName : std::string();
}

void LeaderboardItemData::setUsed(bool used) {
    _isUsed = used;
    _isSendLives = false;
    _isInvite = false;
}

void LeaderboardItemData::update(Ref<FriendModel> friendModel) {
    _friend = std::move(friendModel);
    // The avatar is made once and then serves later friends too, until reset() destroys it.
    if (!_avatar) {
        _avatar = make<Avatar>(nullptr, nullptr, callback(this, [this](MaskingSprite*) { updateView(); }));
    }
    // The previous friend's photo leaves the display before another is asked for, so it can't
    // stand beside the new name.
    detachPhoto();
    _isMe = false;
    if (!_friend || !_friend->user) {
        return;
    }
    // The completion fires once for each load.
    _avatar->setLoadCompleteHandler(callback(this, [this](MaskingSprite*) { updateView(); }));
    _avatar->setPhotoURL(_friend->user->PhotoBig());
    decideOffer();
    decideScore();
}

// Starts from a used row with no offer and reopens it for one offer at most. A friend listed in
// friendsAppSids gets the life offer unless "life" is already marked in sended, and is not
// considered for an invitation even then.
void LeaderboardItemData::decideOffer() {
    setUsed(true);
    const UserModel* player = Frame::userModel().get();
    const std::string& id = _friend->user->ExternalID;
    _isMe = player && player->ExternalID == id;
    const Social* connector = context().get<SocialFront>().connector();
    const bool plays = connector && std::ranges::count(connector->friendsAppSids, id) > 0;
    if (plays) {
        if (!_friend->sended["life"].toBool()) {
            _isUsed = false;
            _isSendLives = true;
        }
    } else if (player && !_isMe && !_friend->user->invited) {
        _isUsed = false;
        _isInvite = true;
    }
}

/// The last result on the current level counts, when there are several.
void LeaderboardItemData::decideScore() {
    // With entries of 300 and then 250 for the current level the row gets 250. Without a matching
    // entry, or without a history, it gets 0 and not NO_SCORE.
    _userScores = 0;
    const int levelId = context().flags().currentLevel ? context().flags().currentLevel->id() : 0;
    for (const Ref<FriendHistoryItem>& entry : _friend->history.value_or(FriendModel::History{})) {
        if (entry && entry->level == levelId) {
            _userScores = static_cast<int>(entry->scores);
        }
    }
}

void LeaderboardItemData::detachPhoto() {
    if (_avatar && _avatar->photo()) {
        _avatar->photo()->removeFromParent();
    }
}

// Zero stands for no place, and the view then hides the number.
void LeaderboardItemData::updateLeaderboardNumber(unsigned number) {
    _leaderboardNumber = number;
    updateView();
}

void LeaderboardItemData::touched() {
    if (_onTouch) {
        _onTouch(this);
    }
}

void LeaderboardItemData::setView(IScrollItemView* view) {
    _view = view;
    // A null view means the row is losing its display, so the photo must not stay behind in it.
    if (!view) {
        detachPhoto();
    }
}

void LeaderboardItemData::updateView() {
    if (IScrollItemView* view = _view.get()) {
        view->update(this);
    }
}

void LeaderboardItemData::reset() {
    _friend = nullptr;
    if (_avatar) {
        _avatar->destroy();
        _avatar = nullptr;
    }
    _view = nullptr;
}

} // namespace skyrowan
