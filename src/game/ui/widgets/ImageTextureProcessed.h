#pragma once

#include "engine/display/Image.h"

namespace skyrowan {

/// A picture that is blurred once and then kept so.
class ImageTextureProcessed : public Image {
public:
    void construct(Ref<Texture> texture);
    void dispose() override;
};

} // namespace skyrowan
