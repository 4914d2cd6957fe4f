/*
 * Blurs a picture through a filter whose output is cached at construction, so the blur is not
 * worked out anew for each frame; disposal releases the filter before the image.
 */
#include "game/ui/widgets/ImageTextureProcessed.h"

#include "engine/display/filters/BlurFilter.h"
#include "game/shell/display/DisposeUtil.h"

namespace skyrowan {

void ImageTextureProcessed::construct(Ref<Texture> texture) {
    constexpr double STRENGTH = 3;
    constexpr double RESOLUTION = 2;
    Image::construct(std::move(texture));
    const auto blur = make<BlurFilter>(STRENGTH, STRENGTH, RESOLUTION);
    setFilter(blur);
    blur->cache();
}

void ImageTextureProcessed::dispose() {
    DisposeUtil::disposeFilter(filter());
    Image::dispose();
}

} // namespace skyrowan
