#include "game/shell/display/StartupPicture.h"

#include "engine/assets/Picture.h"
#include "engine/display/Image.h"
#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/render/Texture.h"
#include "game/session/Context.h"
#include "game/shell/assets/DamagedFiles.h"
#include "game/shell/layout/ScaleMode.h"

namespace skyrowan {
namespace {

constexpr auto FILE = "startup.tex";

} // namespace

Ref<DisplayObject> StartupPicture::create() {
    // Decoded once: it is shown again with every lost context.
    static const Ref<Texture> texture = []() -> Ref<Texture> {
        std::optional<FileBytes> bytes = context().host().files().read(FILE);
        try {
            return bytes ? Picture::textureFromBytes(std::move(*bytes)) : nullptr;
        } catch (const std::exception& error) {
            // Only a picture behind the splash: the start goes on without it, and the player hears what mends it.
            DamagedFiles::report(FILE, error.what());
            return nullptr;
        }
    }();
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
