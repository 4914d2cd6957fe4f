#include "game/shell/display/StartupPicture.h"

#include "engine/assets/Picture.h"
#include "engine/display/Image.h"
#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/render/Texture.h"
#include "game/session/Context.h"
#include "game/shell/assets/DamagedFiles.h"
#include "game/shell/layout/ScaleMode.h"

#include <utility>

namespace skyrowan {
namespace {

constexpr auto FILE = "startup.tex";

/// The game's decoded picture, or none when the package lacks it or it is damaged.
struct DecodedPicture {
    bool isRead = false;
    Ref<Texture> texture;
};

Ref<Texture> decode() {
    std::optional<FileBytes> bytes = context().host().files().read(FILE);
    try {
        return bytes ? Picture::textureFromBytes(std::move(*bytes)) : nullptr;
    } catch (const std::exception& error) {
        // Only a picture behind the splash: the start goes on without it, and the player hears what mends it.
        DamagedFiles::report(FILE, error.what());
        return nullptr;
    }
}

} // namespace

Ref<DisplayObject> StartupPicture::create() {
    // Decoded once in a game: it is shown again with every lost context. Each game of a process reads its own
    // package, and tells its own player of a damaged picture.
    DecodedPicture& picture = context().one<DecodedPicture>();
    if (!std::exchange(picture.isRead, true)) {
        picture.texture = decode();
    }
    const Ref<Texture>& texture = picture.texture;
    return texture ? make<Image>(texture) : nullptr;
}

void StartupPicture::coverScreen(DisplayObject& picture) {
    const HostOptions& options = context().host().options();
    const Point screen{static_cast<double>(options.width), static_cast<double>(options.height)};
    picture.setScale(picture.scale() *
                     ScaleMode::factor({picture.width(), picture.height()}, screen, ScaleMode::NO_BORDER));
    picture.moveTo(std::floor((screen.x - picture.width()) / 2), std::floor((screen.y - picture.height()) / 2));
}

} // namespace skyrowan
