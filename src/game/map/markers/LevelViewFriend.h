#pragma once

#include "engine/display/Sprite.h"

#include <string>

namespace skyrowan {

class Avatar;

/// One friend's picture on the map, in its frame over a background and under a mask, as the display settings
/// "LevelViewFriend" draw it. Without those settings it stays invisible and empty. It takes no touches.
class LevelViewFriend : public Sprite {
public:
    static constexpr auto CONFIG_NAME = "LevelViewFriend";

    void construct();
    void dispose() override;

    void setPhoto(const std::string& url);
    const Ref<Avatar>& avatar() const { return _avatar; }

private:
    /// Read once and kept for the run.
    static const Value& config();

    Ref<Avatar> _avatar;
};

} // namespace skyrowan
