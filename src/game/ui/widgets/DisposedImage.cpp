/*
 * Runs a callback when the image reaches the stage and disposes of its texture when it leaves.
 * Each listener removes itself, and the first one adds the second, so both steps happen once and
 * in that order.
 */
#include "game/ui/widgets/DisposedImage.h"

#include "engine/render/Texture.h"

namespace skyrowan {

void DisposedImage::construct(Ref<Texture> texture, Callback<> onInit) {
    Image::construct(std::move(texture));
    _onInit = std::move(onInit);
    addEventListener(ADDED_TO_STAGE, callback(this, &DisposedImage::onAddedToStage));
}

void DisposedImage::onAddedToStage() {
    removeEventListener(ADDED_TO_STAGE, callback(this, &DisposedImage::onAddedToStage));
    addEventListener(REMOVED_FROM_STAGE, callback(this, &DisposedImage::onRemovedFromStage));
    _onInit.callOnce();
}

void DisposedImage::onRemovedFromStage() {
    removeEventListener(REMOVED_FROM_STAGE, callback(this, &DisposedImage::onRemovedFromStage));
    if (texture()) {
        // Disposes of the texture itself, so no other display object should still be using it.
        texture()->dispose();
    }
}

} // namespace skyrowan
