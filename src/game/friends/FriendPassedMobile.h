#pragma once

#include "game/ui/dialogs/DialogMobile.h"

#include <string>
#include <vector>

namespace skyrowan {

class Avatar;
class UserModel;

/// The player has gone past a friend on the map: a picture of the map with both avatars, and a post of it.
class FriendPassedMobile : public DialogMobile {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile::FriendPassedMobile"};
    static constexpr auto POST_NAME = "overtook_friend";
    static constexpr auto MAP_PLACEHOLDER = "background.mapPlaceholder";

    void activate() override;

    const Ref<UserModel>& friendProfile() const { return _friend; }
    int levelId() const { return _levelId; }
    bool hasMapPicture() const { return _hasMapPicture; }

protected:
    void prepare(const Value& params) override;

private:
    void placeAvatar(const char* group, const std::string& photoUrl);
    void drawMap();
    void share();

    Ref<UserModel> _friend;
    int _levelId = 0;
    std::string _levelType;
    std::vector<Ref<Avatar>> _avatars;
    bool _hasMapPicture = false;
};

} // namespace skyrowan
