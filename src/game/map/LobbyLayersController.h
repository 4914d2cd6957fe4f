#pragma once

#include "engine/display/CullingSprite.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// Orders the children of a map's scroll container by the named layers of the current realm.
class LobbyLayersController : public Object {
public:
    static constexpr auto HELPERS_BLOCK = "helpersBlock";
    static constexpr auto EPISODE_CONTENT_LOCKER = "episodeContentLocker";
    static constexpr auto EPISODE_CONTENT_LOCKER_ACTIVE = "episodeContentLockerActive";
    static constexpr auto MAP_END = "mapEnd";
    static constexpr auto REWARD_BOX = "rewardBox";
    static constexpr auto LEVEL_VIEW_FRONT = "levelViewFront";
    static constexpr auto LEVEL_VIEW_BACK = "levelViewBack";
    static constexpr auto AVATARS = "avatars";
    static constexpr auto UNDER_BACKGROUND = "underBackground";
    static constexpr auto BACKGROUND = "background";
    static constexpr auto ANIMATION_FRONT = "animationFront";
    static constexpr auto ANIMATION_BACK = "animationBack";

    void construct(CullingSprite* container);

    /// `index` orders the children of one layer. A layer that is not configured lies below all others.
    DisplayObject* addChildAtLayer(DisplayObject* child, std::string_view layer, int index = -1);
    DisplayObject* removeChild(DisplayObject* child);
    /// To be called when a child has moved; false for one that the container does not hold.
    bool updateChild(const DisplayObject* child);
    /// False for a child that is culled.
    bool hasChild(const DisplayObject* child) const;

    std::optional<Rectangle> visibleViewport() const;
    int dynamicNumChildren() const { return _container ? _container->dynamicNumChildren() : 0; }
    /// The scroll position.
    double y() const { return _container ? _container->y() : 0; }

private:
    static constexpr int LAYER_CAPACITY = 1000;

    Ref<CullingSprite> _container;
    std::vector<std::string> _layers;
};

} // namespace skyrowan
