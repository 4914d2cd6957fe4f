/*
 * Gives images and frame clips fresh textures when recreate is called. Each joins the recovery on
 * construction and leaves it on disposal; in between, recreate asks the owner's handler for
 * textures. Without a handler or a usable result it logs an error and keeps what it has.
 */
#include "game/ui/widgets/ImageRecreatable.h"

#include "engine/display/filters/Filter.h"
#include "engine/time/Clock.h"
#include "foundation/Log.h"
#include "game/shell/display/DisposeUtil.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr auto IMAGE_TAG = "ImageRecreatable";
constexpr auto CLIP_TAG = "FrameClipRecreatable";

} // namespace

void ImageRecreatable::construct(Ref<Texture> texture) {
    Image::construct(std::move(texture));
    joinRecovery(this);
}

void ImageRecreatable::dispose() {
    DisposeUtil::disposeFilter(filter());
    Image::dispose();
    // Frees whatever the handlers captured, and makes a later recreate stop at its first check.
    _getTextureHandler = nullptr;
    _applyFilterHandler = nullptr;
    leaveRecovery(this);
}

void ImageRecreatable::recreate() {
    if (!_getTextureHandler) {
        return Log::error(IMAGE_TAG, "Can't recreate - invalig getTextureHandler");
    }
    const auto fresh = _getTextureHandler();
    if (!fresh) {
        return Log::error(IMAGE_TAG, "Can't recreate - invalig texture");
    }
    setTexture(fresh);
    readjustSize();
    // Runs last, so that the handler meets the image with its new texture and size.
    _applyFilterHandler(this);
    Log::info(IMAGE_TAG, "recreate success");
}

void FrameClipRecreatable::construct(const Frames& frames, double fps) {
    FrameClip::construct(frames, fps);
    joinRecovery(this);
}

void FrameClipRecreatable::dispose() {
    Clock::main().remove(this);
    DisposeUtil::disposeFrameClip(this);
    FrameClip::dispose();
    _getTextureHandler = nullptr;
    leaveRecovery(this);
}

void FrameClipRecreatable::recreate() {
    if (!_getTextureHandler) {
        return Log::error(CLIP_TAG, "Can't recreate - invalid getTexturesHandler");
    }
    const Frames fresh = _getTextureHandler();
    if (fresh.empty()) {
        return Log::error(CLIP_TAG, "Can't recreate - invalid textures vector");
    }
    // The shorter count sets the limit: 6 fresh textures for a clip of 8 renew frames 0 to 5 and
    // leave 6 and 7. A null texture skips just its own frame.
    for (int frame = 0; frame < std::min<int>(numFrames(), std::ssize(fresh)); ++frame) {
        if (!fresh[frame]) {
            Log::error(CLIP_TAG, fmt::format("Can't recreate frame[{}] - restored frame texture is null", frame));
            continue;
        }
        setFrameTexture(frame, fresh[frame]);
        // The frame on show is also set directly, without waiting for the clip to come round to
        // it.
        if (frame == currentFrame()) {
            setTexture(fresh[frame]);
        }
    }
    readjustSize();
    Log::info(CLIP_TAG, "recreate success");
}

} // namespace skyrowan
