/*
 * Ties configuration keys to the members of pictures, frame clips and gradients. All these records
 * extend the common element record, so only the members they add are listed. A gradient holds its
 * stops as a list of records of their own.
 */
#include "game/shell/views/records/ImageUIProperties.h"

namespace skyrowan {

void ImageUIProperties::describe(Members<ImageUIProperties>& members) {
    members.field("texture", &ImageUIProperties::texture);
    members.field("atlasName", &ImageUIProperties::atlasName);
    members.field("scale9Rect", &ImageUIProperties::scale9Rect);
    // Like scale9Rect, this is not the "bounds" key, so its numbers cannot carry the stage mark.
    members.field("textureBounds", &ImageUIProperties::textureBounds);
    // The default is NaN, which compares unequal even to itself, so whether it is set needs an
    // isnan test.
    members.field("threshold", &ImageUIProperties::threshold);
    members.field("useRenderTexture", &ImageUIProperties::useRenderTexture);
    members.field("textureFromColor", &ImageUIProperties::textureFromColor);
}

void FrameClipUIProperties::describe(Members<FrameClipUIProperties>& members) {
    members.field("texturePrefix", &FrameClipUIProperties::texturePrefix);
    members.field("textures", &FrameClipUIProperties::textures);
    members.field("fps", &FrameClipUIProperties::fps);
    members.field("repeatCount", &FrameClipUIProperties::repeatCount);
    members.field("delay", &FrameClipUIProperties::delay);
    members.field("paused", &FrameClipUIProperties::paused);
    members.field("reversed", &FrameClipUIProperties::reversed);
    members.field("framesCount", &FrameClipUIProperties::framesCount);
}

void GradientVertexProperties::describe(Members<GradientVertexProperties>& members) {
    members.field("vertex", &GradientVertexProperties::vertex);
    members.field("topColor", &GradientVertexProperties::topColor);
    members.field("bottomColor", &GradientVertexProperties::bottomColor);
    // Stored as given, unlike the element's own alpha, which its setter clamps to 0 to 1.
    members.field("topAlpha", &GradientVertexProperties::topAlpha);
    members.field("bottomAlpha", &GradientVertexProperties::bottomAlpha);
}

void GradientUIProperties::describe(Members<GradientUIProperties>& members) {
    // Optional, so a missing list can be told from an empty one.
    members.field("vertices", &GradientUIProperties::vertices);
}

} // namespace skyrowan
