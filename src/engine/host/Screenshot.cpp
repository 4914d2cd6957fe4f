#include "engine/host/Screenshot.h"

#include "engine/core/Error.h"

#include <SDL_image.h>

#include <memory>

namespace skyrowan {

void savePng(Bitmap picture, const std::filesystem::path& file) {
    if (picture.pixels.empty()) {
        throw Error("There is no picture for {}: nothing is being rendered.", file.string());
    }
    picture.unpremultiply();
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32, picture.width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw Error("Cannot write {}: {}", file.string(), SDL_GetError());
    }
}

} // namespace skyrowan
