#pragma once

#include "engine/core/Callback.h"
#include "game/ui/views/builder/ElementGeometry.h"

#include <optional>
#include <string>

namespace skyrowan {

class Image;
class Texture;

/// The recipe of one picture of an element, which can be followed again when its texture arrives or was lost.
struct ElementPicture {
    /// A leading "-" mirrors it.
    std::string textureName;
    std::string atlasName;
    Rectangle units;
    Rectangle bounds;
    std::optional<Rectangle> scale9Rect = {};
    std::optional<Rectangle> tileRect = {};

    /// Transparent until its texture has arrived.
    Ref<Image> getImageByRequestTexture() const;
    /// The picture drawn once at its final size, as a button's state; none without a texture name.
    Ref<Texture> getResizedRenderTexture() const;
    /// Does nothing when the texture is there already.
    void requestTexture(Callback<Texture*> onArrival) const;
    /// Puts the arrived texture into a picture made before it came, which keeps its size.
    void updateImageTexture(Image& image, Texture* texture) const;

private:
    bool isImageFlipped() const { return textureName.starts_with('-'); }
    std::string correctTextureName() const { return textureName.substr(isImageFlipped() ? 1 : 0); }
    /// With what is there now.
    Ref<Image> compose() const;
    void setPropertyToImage(Image& image, ViewSize size) const;
};

} // namespace skyrowan
