#pragma once

#include "engine/display/Sprite.h"

#include <string>

namespace skyrowan {

/// The blurred picture of the current level's episode, which covers the screen as soon as its texture is there.
class LevelBackground : public Sprite {
public:
    void construct();
    void dispose() override;
    void fit(bool isLandscape);

private:
    void showPicture();

    std::string _textureName;
};

} // namespace skyrowan
