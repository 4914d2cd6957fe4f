#pragma once

#include "game/ui/widgets/scroll/ScrollContainerParams.h"

#include <string>

namespace skyrowan {

class AskFriendItemView;
class Avatar;
class UserModel;

/// One friend in the list of the ask-for-help and invite dialog: the profile, its photo and whether it is checked.
class AskFriendItemData : public IScrollItem {
public:
    void construct(Ref<UserModel> user, bool checked);

    const Ref<UserModel>& user() const { return _user; }
    /// A record without a profile has no id and is never checked.
    void setUser(Ref<UserModel> user);
    const std::string& sid() const { return _sid; }
    bool checked() const { return _checked; }
    void setChecked(bool checked);
    const Ref<Avatar>& avatar() const { return _avatar; }

    void setView(IScrollItemView* view) override;
    void updateView() override;
    void reset() override;

private:
    Ref<UserModel> _user;
    std::string _sid;
    Ref<Avatar> _avatar;
    Weak<AskFriendItemView> _view;
    bool _checked = false;
};

} // namespace skyrowan
