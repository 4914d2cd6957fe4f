#pragma once

#include "engine/display/FrameClip.h"
#include "game/ui/widgets/Recreatable.h"

#include <functional>
#include <vector>

namespace skyrowan {

/// An image that asks its owner for a fresh texture after the graphics context was lost.
class ImageRecreatable : public Image, public Recreatable {
public:
    void construct(Ref<Texture> texture);
    void dispose() override;
    void recreate() override;

    /// A handler that names its owner should hold it by `Weak`.
    void setGetTextureHandler(std::function<Ref<Texture>()> handler) { _getTextureHandler = std::move(handler); }
    void setApplyFilterHandler(Callback<ImageRecreatable*> handler) { _applyFilterHandler = std::move(handler); }

private:
    std::function<Ref<Texture>()> _getTextureHandler;
    Callback<ImageRecreatable*> _applyFilterHandler;
};

/// The same for all frames of a clip.
class FrameClipRecreatable : public FrameClip, public Recreatable {
public:
    using Frames = std::vector<Ref<Texture>>;

    void construct(const Frames& frames, double fps = 12);
    /// Also takes it off the main clock.
    void dispose() override;
    void recreate() override;

    void setGetTextureHandler(std::function<Frames()> handler) { _getTextureHandler = std::move(handler); }

private:
    std::function<Frames()> _getTextureHandler;
};

} // namespace skyrowan
