#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace skyrowan {

class FrameClip;
class Image;
class Texture;

/// The pool of the play field's textures, which gives a red square for art that is missing.
class ImageManagerMobile {
public:
    ImageManagerMobile() = delete;

    static Ref<Image> createImage(const std::string& name);
    /// A clip of the textures whose names begin with the prefix.
    static Ref<FrameClip> createAnimation(const std::string& prefix);

    /// Never nothing. A name that once got the placeholder keeps it until the pool is cleared.
    static Ref<Texture> getTexture(const std::string& name);
    static std::vector<Ref<Texture>> getTextures(const std::string& prefix);
    static Ref<Texture> getEmptyTexture(double width = 1, double height = 1);
    static void clearPool();
};

} // namespace skyrowan
