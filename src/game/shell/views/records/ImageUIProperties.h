#pragma once

#include "game/shell/views/records/BaseUIProperties.h"

namespace skyrowan {

/// An element that is a picture, a plain rectangle, or only a group of its children.
class ImageUIProperties : public Record<ImageUIProperties, BaseUIProperties> {
public:
    static void describe(Members<ImageUIProperties>& members);

    /// A leading "-" mirrors it.
    std::string texture;
    /// Loaded on demand when the texture is not there yet.
    std::string atlasName;
    /// In the texture's pixels.
    std::optional<Rectangle> scale9Rect;
    /// The size of a tile, in fractions of the view.
    std::optional<Rectangle> textureBounds;
    /// The alpha above which it masks; NaN for a plain picture.
    double threshold = NOT_A_NUMBER;
    bool useRenderTexture = false;
    int textureFromColor = -1;
};

/// An element that shows textures in turn.
class FrameClipUIProperties : public Record<FrameClipUIProperties, BaseUIProperties> {
public:
    static void describe(Members<FrameClipUIProperties>& members);

    std::string texturePrefix;
    /// Further frames; "empty" is a blank one.
    std::vector<std::string> textures;
    unsigned fps = 12;
    /// 1 plays once and then goes; 0 or less never ends.
    int repeatCount = 1;
    /// A negative one never starts it.
    double delay = 0;
    bool paused = false;
    bool reversed = false;
    int framesCount = -1;
};

/// One stop of a gradient.
class GradientVertexProperties : public Record<GradientVertexProperties, BaseUIProperties> {
public:
    static void describe(Members<GradientVertexProperties>& members);

    /// From 0 at the left edge to 1 at the right.
    double vertex = 0;
    unsigned topColor = 0;
    unsigned bottomColor = 0;
    double topAlpha = 1;
    double bottomAlpha = 1;
};

/// An element that blends colours from left to right and from top to bottom.
class GradientUIProperties : public Record<GradientUIProperties, BaseUIProperties> {
public:
    static void describe(Members<GradientUIProperties>& members);

    std::optional<std::vector<Ref<GradientVertexProperties>>> vertices;
};

} // namespace skyrowan
