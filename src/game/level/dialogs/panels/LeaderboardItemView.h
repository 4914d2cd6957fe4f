#pragma once

#include "game/ui/widgets/scroll/ScrollContainerParams.h"

#include <string_view>

namespace skyrowan {

class DisplayObject;
class LeaderboardItemData;
class Sprite;
class TextField;
class TouchEvent;

/// The recycled view of one leaderboard row: picture, name, place, score and the row's offer.
class LeaderboardItemView : public IScrollItemView {
public:
    static constexpr auto SCORES = "scores";
    static constexpr auto INVITE = "invite";
    static constexpr auto SEND_LIFE = "healthOnFriend";
    static constexpr auto ADD_FRIEND = "addFriend";

    /// The row must be a sprite.
    void construct(DisplayObject* display);

    DisplayObject* view() const override;
    void activate() override;
    void deactivate() override;
    void update(IScrollItem* item) override;
    void remove() override;

private:
    DisplayObject* inScores(std::string_view name) const;
    DisplayObject* child(std::string_view name) const;
    void drawPicture();
    void drawScore();
    void drawOffers();
    void onTouch(TouchEvent& event);

    Ref<Sprite> _view;
    Ref<LeaderboardItemData> _item;
    Ref<TextField> _nameText;
    Ref<TextField> _positionText;
    Ref<TextField> _scoreText;
    Ref<DisplayObject> _addFriend;
    Ref<DisplayObject> _sendLife;
    Ref<DisplayObject> _avatarHolder;
    Ref<DisplayObject> _avatarMask;
    Ref<DisplayObject> _highlight;
    bool _isActive = false;
};

} // namespace skyrowan
