#pragma once

#include "engine/core/Callback.h"
#include "game/ui/widgets/scroll/ScrollContainerParams.h"

#include <string>

namespace skyrowan {

class Avatar;
class FriendModel;

/// One row of the friends' leaderboard: a friend, or the player, with the score on the current level, the place, and
/// what the row still offers: a life to a friend who plays, an invitation to one who does not.
class LeaderboardItemData : public IScrollItem {
public:
    using TouchHandler = Callback<LeaderboardItemData*>;

    /// What a row shows before it knows the score; 1 marks a level opened without a win.
    static constexpr int NO_SCORE = 2;

    void construct(TouchHandler onTouch, Ref<FriendModel> friendModel = nullptr);

    /// Makes the row's data from the friend: picture, offer and score.
    void update(Ref<FriendModel> friendModel);
    void updateLeaderboardNumber(unsigned number = 0);
    void touched();
    void setView(IScrollItemView* view) override;
    void updateView() override;
    void reset() override;

    /// The row offers nothing more; setting it either way also clears both offers.
    bool isUsed() const { return _isUsed; }
    void setUsed(bool used);
    bool isSendLives() const { return _isSendLives; }
    bool isInvite() const { return _isInvite; }
    bool isMe() const { return _isMe; }
    int userScores() const { return _userScores; }
    unsigned leaderboardNumber() const { return _leaderboardNumber; }
    const Ref<FriendModel>& friendModel() const { return _friend; }
    const Ref<Avatar>& avatar() const { return _avatar; }
    /// The profile's first name, or nothing without a profile.
    std::string userName() const;

private:
    void decideOffer();
    void decideScore();
    void detachPhoto();

    bool _isUsed = false;
    Weak<IScrollItemView> _view;
    Ref<FriendModel> _friend;
    TouchHandler _onTouch;
    int _userScores = NO_SCORE;
    bool _isSendLives = false;
    bool _isInvite = false;
    Ref<Avatar> _avatar;
    unsigned _leaderboardNumber = 0;
    bool _isMe = false;
};

} // namespace skyrowan
