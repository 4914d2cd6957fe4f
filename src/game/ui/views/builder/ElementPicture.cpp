#include "game/ui/views/builder/ElementPicture.h"

#include "engine/core/Faults.h"
#include "engine/display/Image.h"
#include "engine/display/RenderTexture.h"
#include "game/shell/DisplayManager.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

Rectangle roundedUp(const Rectangle& tile) {
    return {std::ceil(tile.x), std::ceil(tile.y), std::ceil(tile.width), std::ceil(tile.height)};
}

} // namespace

Ref<Image> ElementPicture::compose() const {
    const auto found = DisplayManager::getTexture(correctTextureName());
    const auto image = make<Image>(found ? found : Texture::empty(1, 1));
    const ViewSize size = getOriginSize(units, bounds, {image->width(), image->height()});
    if (found) {
        setPropertyToImage(*image, size);
    } else {
        resizedImage(*image, size, bounds);
    }
    return image;
}

void ElementPicture::setPropertyToImage(Image& image, ViewSize size) const {
    if (scale9Rect) {
        // The corners grow and shrink with the screen, as the rest of the view does.
        image.setScale9Grid(scale9Rect, DisplayManager::viewScale());
    } else if (tileRect) {
        image.setTileGrid(roundedUp(inPoints(*tileRect, {units.width, units.height, units.width, units.height})));
    }
    const bool isMirrored = isImageFlipped() != (bounds.width < 0);
    image.moveTo(0, 0);
    resizedImage(image, size, {0, 0, isMirrored ? -1.0 : 1.0, bounds.height});
}

Ref<Image> ElementPicture::getImageByRequestTexture() const {
    const auto image = compose();
    requestTexture(callback([recipe = *this, waiting = Weak(image.get())](Texture* texture) {
        if (waiting) {
            recipe.updateImageTexture(*waiting, texture);
        }
    }));
    return image;
}

void ElementPicture::updateImageTexture(Image& image, Texture* texture) const {
    // A disposed picture has let go of its placeholder.
    if (!texture || !image.texture()) {
        return;
    }
    const ViewSize size{image.width(), image.height()};
    image.setTexture(texture);
    image.readjustSize();
    setPropertyToImage(image, size);
}

Ref<Texture> ElementPicture::getResizedRenderTexture() const {
    if (textureName.empty()) {
        return nullptr;
    }
    const auto image = compose();
    const auto canvas =
        make<RenderTexture>(std::max(1.0, std::round(image->width())), std::max(1.0, std::round(image->height())));
    // Most of a button's looks are never shown, and the first screen's are drawn from pages read ahead.
    canvas->drawAtFirstUse(image);
    return canvas;
}

void ElementPicture::requestTexture(Callback<Texture*> onArrival) const {
    const std::string name = correctTextureName();
    if (name.empty() || DisplayManager::getTexture(name)) {
        return;
    }
    if (!atlasName.empty()) {
        DisplayManager::requestTexture(name, atlasName, std::move(onArrival));
    } else if (name.find('{') == name.npos) {
        // A name with a placeholder is for the view's owner to complete.
        Faults::report(Fault::Kind::PlaceholderTexture, name);
    }
}

} // namespace skyrowan
