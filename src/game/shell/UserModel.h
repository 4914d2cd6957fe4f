#pragma once

#include "engine/core/Value.h"

namespace skyrowan {

/// A social profile: the player's, or a friend's. An empty text stands for none.
class UserModel : public Object {
public:
    static constexpr auto DEFAULT_AVATAR_TEXTURE_NAME = "defaultUserAvatarTexture";
    static constexpr auto DEFAULT_AVATAR_BIG_TEXTURE_NAME = "defaultUserAvatarBigTexture";

    /// An address; for a user without a picture of their own, the name of our placeholder texture.
    std::string Photo() const { return photoOr(DEFAULT_AVATAR_TEXTURE_NAME, _photo); }
    std::string PhotoBig() const { return photoOr(DEFAULT_AVATAR_BIG_TEXTURE_NAME, _photoBig); }
    void setPhoto(std::string url) { _photo = std::move(url); }
    void setPhotoBig(std::string url) { _photoBig = std::move(url); }

    std::string ExternalID = "0";
    std::string auth_key;
    std::string FirstName;
    std::string LastName;
    std::string Nickname;
    std::string Birthday;
    std::string Sex = "male";
    std::string locale;
    std::string email;
    Value currency;
    Value devices = Value::list();
    bool isDefaultPhoto = true;
    bool invited = false;
    int Level = 0;

private:
    std::string photoOr(std::string_view placeholderKey, const std::string& url) const;

    std::string _photo;
    std::string _photoBig;
};

} // namespace skyrowan
