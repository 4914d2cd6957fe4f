/*
 * Looks up the play field's textures by name or prefix and remembers the answers, so that later
 * requests skip the display manager. The lookups share one `Pool` kept in the game's context.
 * Images take their texture from `getTexture`, while animations share the pooled lists with
 * `getTextures`. A single texture or an animation without art is reported as a fault and gets a
 * coloured square, and `clearPool` makes the next request search again.
 */
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/session/Context.h"

#include "engine/core/Faults.h"
#include "engine/display/FrameClip.h"
#include "game/shell/DisplayManager.h"

#include <unordered_map>

namespace skyrowan {
namespace {

using Textures = std::vector<Ref<Texture>>;

constexpr double PLACEHOLDER_SIZE = 100;
constexpr std::uint32_t PLACEHOLDER_COLOR = 0xFF0000;
constexpr double PLACEHOLDER_ALPHA = 0.75;

/// Single textures and lists are kept apart, so that one key may stand for both.
struct Pool {
    std::unordered_map<std::string, Ref<Texture>> textures;
    std::unordered_map<std::string, Textures> lists;
};

Pool& pool() {
    return context().one<Pool>();
}

Ref<Texture> placeholderFor(const std::string& name, double alpha) {
    Faults::report(Fault::Kind::PlaceholderTexture, name);
    return Texture::fromColor(PLACEHOLDER_SIZE, PLACEHOLDER_SIZE, PLACEHOLDER_COLOR, alpha);
}

} // namespace

Ref<Image> ImageManagerMobile::createImage(const std::string& name) {
    return make<Image>(getTexture(name));
}

Ref<FrameClip> ImageManagerMobile::createAnimation(const std::string& prefix) {
    const auto pooled = pool().lists.find(prefix);
    // This is a copy, so a placeholder pushed below does not reach a list that is already pooled,
    // and `try_emplace` leaves such a list as it is.
    Textures frames = pooled == pool().lists.end() ? DisplayManager::getTextures(prefix) : pooled->second;
    if (frames.empty()) {
        frames.push_back(placeholderFor(prefix, 1));
    }
    pool().lists.try_emplace(prefix, frames);
    return make<FrameClip>(frames);
}

Ref<Texture> ImageManagerMobile::getTexture(const std::string& name) {
    // A new name adds a null entry here, and the reference writes the answer straight into the
    // pool.
    Ref<Texture>& texture = pool().textures[name];
    if (!texture) {
        texture = DisplayManager::getTexture(name);
    }
    if (!texture) {
        texture = placeholderFor(name, PLACEHOLDER_ALPHA);
    }
    return texture;
}

Textures ImageManagerMobile::getTextures(const std::string& prefix) {
    const auto [entry, isNew] = pool().lists.try_emplace(prefix);
    if (isNew) {
        // Without an asset manager there is nothing to search, so the list holds one placeholder;
        // with one, an empty answer is pooled as it is.
        entry->second = DisplayManager::assetManager() ? DisplayManager::getTextures(prefix)
                                                       : Textures{placeholderFor(prefix, PLACEHOLDER_ALPHA)};
    }
    return entry->second;
}

Ref<Texture> ImageManagerMobile::getEmptyTexture(double width, double height) {
    // The size is part of the key, so 2 by 3 and 3 by 2 are separate textures.
    Ref<Texture>& texture = pool().textures["empty" + numberToString(width) + "x" + numberToString(height)];
    if (!texture) {
        texture = Texture::empty(width, height);
    }
    return texture;
}

void ImageManagerMobile::clearPool() {
    // Textures are counted, so letting go of them is all the disposal that they need.
    pool() = {};
}

} // namespace skyrowan
