/*
 * Turns a rendered picture into a PNG file through SDL_image, which is looked up at run time; an
 * empty picture, a missing library or a failed write ends in an Error.
 */
#include "engine/host/Screenshot.h"

#include "engine/core/Error.h"

#include <SDL_image.h>
#include <dlfcn.h>

#include <memory>

namespace skyrowan {
namespace {

/// The picture library is opened with the first picture saved or decoded, so the program is not linked to it.
decltype(&::IMG_SavePNG) pngWriter() {
    // Looked up once: a failed opening is remembered too, and later saves then throw as well.
    static const auto writer = [] {
        void* library = dlopen("libSDL2_image-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        return library ? reinterpret_cast<decltype(&::IMG_SavePNG)>(dlsym(library, "IMG_SavePNG")) : nullptr;
    }();
    return writer;
}

} // namespace

void savePng(Bitmap picture, const std::filesystem::path& file) {
    if (picture.pixels.empty()) {
        throw Error("There is no picture for {}: nothing is being rendered.", file.string());
    }
    // PNG stores colours that are not multiplied by their alpha.
    picture.unpremultiply();
    // A bare file name has no parent path until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // The surface borrows the pixels, in rows without padding, so the picture must outlive it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32, picture.width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    const auto writePng = pngWriter();
    if (!writePng) {
        throw Error("Cannot write {}: the picture library cannot be opened.", file.string());
    }
    if (!surface || writePng(surface.get(), file.c_str()) != 0) {
        throw Error("Cannot write {}: {}", file.string(), SDL_GetError());
    }
}

} // namespace skyrowan
