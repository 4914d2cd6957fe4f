/*
 * Holds the state of one friend's row apart from the view that happens to show it. A change of the
 * check mark is passed on to the attached view, if there is one, and reset cuts the record off
 * from avatar, profile and view.
 */
#include "game/social/AskFriendItemData.h"

#include "game/shell/UserModel.h"
#include "game/social/AskFriendItemView.h"
#include "game/ui/widgets/Avatar.h"

namespace skyrowan {

void AskFriendItemData::construct(Ref<UserModel> user, bool checked) {
    // The profile goes first, as setChecked turns down a check mark without one.
    setUser(std::move(user));
    setChecked(checked);
}

void AskFriendItemData::setUser(Ref<UserModel> user) {
    _user = std::move(user);
    if (!_avatar) {
        _avatar = make<Avatar>(nullptr, nullptr);
    }
    if (_user) {
        _sid = _user->ExternalID;
        _avatar->setLoadCompleteHandler(callback(this, [this] { updateView(); }));
        _avatar->setPhotoURL(_user->PhotoBig());
    } else {
        _sid.clear();
        _checked = false;
        _avatar->removePhoto();
    }
}

void AskFriendItemData::setChecked(bool checked) {
    _checked = checked && _user;
    updateView();
}

void AskFriendItemData::setView(IScrollItemView* view) {
    _view = as<AskFriendItemView>(view);
}

void AskFriendItemData::updateView() {
    if (_avatar) {
        // The photo comes off first; the view's update then gives the avatar its mask and holder
        // again.
        _avatar->removePhoto();
    }
    if (AskFriendItemView* view = _view.get()) {
        view->update(this);
    }
}

void AskFriendItemData::reset() {
    if (_avatar) {
        _avatar->removePhoto();
        _avatar = nullptr;
    }
    _user = nullptr;
    _view = nullptr;
}

} // namespace skyrowan
