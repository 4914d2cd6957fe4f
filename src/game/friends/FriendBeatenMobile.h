#pragma once

#include "game/ui/dialogs/DialogMobile.h"

#include <string>
#include <vector>

namespace skyrowan {

class Avatar;
class UserModel;

/// The player's score on a level has beaten a friend's: both rows, and the player's rising above the friend's, with
/// a post of it.
class FriendBeatenMobile : public DialogMobile {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile::FriendBeatenMobile"};
    static constexpr auto POST_NAME = "beat_friend";
    static constexpr auto FRIEND_ROW = "interactiveLayer.lineScoreFriend";
    static constexpr auto PLAYER_ROW = "interactiveLayer.lineScorePlayer";
    static constexpr double OVERTAKE_SECONDS = 0.6;

    void activate() override;

    const Ref<UserModel>& friendProfile() const { return _friend; }
    int levelId() const { return _levelId; }
    const std::string& levelType() const { return _levelType; }

protected:
    void prepare(const Value& params) override;

private:
    void fillRow(const char* row, const Ref<UserModel>& profile, double score);
    void share();

    Ref<UserModel> _friend;
    std::vector<Ref<Avatar>> _avatars;
    double _friendScore = 0;
    int _levelId = 0;
    std::string _levelType;
    double _upperY = 0;
    double _lowerY = 0;
    bool _hasRows = false;
};

} // namespace skyrowan
