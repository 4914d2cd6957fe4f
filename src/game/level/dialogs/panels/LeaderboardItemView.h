#pragma once

#include "engine/display/Sprite.h"
#include "game/ui/widgets/scroll/ScrollItemView.h"

#include <string_view>

namespace skyrowan {

class LeaderboardItemData;
class TextField;

/// The recycled view of one leaderboard row: picture, name, place, score and the row's offer.
class LeaderboardItemView : public ScrollItemViewOf<LeaderboardItemData, Sprite> {
public:
    static constexpr auto SCORES = "scores";
    static constexpr auto INVITE = "invite";
    static constexpr auto SEND_LIFE = "healthOnFriend";
    static constexpr auto ADD_FRIEND = "addFriend";

    /// The row must be a sprite.
    void construct(DisplayObject* display);

    void update(IScrollItem* item) override;
    void remove() override;

private:
    DisplayObject* inScores(std::string_view name) const;
    DisplayObject* child(std::string_view name) const;
    void drawPicture();
    void drawScore();
    void drawOffers();
    void onTouch(TouchEvent& event) override;

    Ref<TextField> _nameText;
    Ref<TextField> _positionText;
    Ref<TextField> _scoreText;
    Ref<DisplayObject> _addFriend;
    Ref<DisplayObject> _sendLife;
    Ref<DisplayObject> _avatarHolder;
    Ref<DisplayObject> _avatarMask;
    Ref<DisplayObject> _highlight;
};

} // namespace skyrowan
