#include "engine/assets/Picture.h"

#include "engine/assets/TextureFile.h"

#include "engine/core/Error.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <SDL_image.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <cstring>
#include <memory>

namespace skyrowan {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view PNG_START = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JPEG_START = "\xff\xd8";
constexpr std::string_view JPEG_SCAN = "\xff\xda";
constexpr std::string_view JPEG_END = "\xff\xd9";
constexpr size_t BYTES_PER_PIXEL = 4;

unsigned bigEndianAt(std::string_view bytes, size_t offset, size_t length) {
    if (offset + length > bytes.size()) {
        throw Error("the picture is cut short");
    }
    unsigned number = 0;
    for (const unsigned char byte : bytes.substr(offset, length)) {
        number = number << 8 | byte;
    }
    return number;
}

Bitmap sized(unsigned width, unsigned height) {
    constexpr unsigned LONGEST = Renderer::MAX_SURFACE_SIZE;
    if (width == 0 || height == 0 || width > LONGEST || height > LONGEST) {
        throw Error("a picture cannot be {} by {} pixels", width, height);
    }
    return {static_cast<int>(width), static_cast<int>(height), {}};
}

Bitmap measureJpeg(std::string_view bytes) {
    constexpr unsigned FIRST_FRAME_MARKER = 0xffc0;
    constexpr unsigned LAST_FRAME_MARKER = 0xffc2;
    for (size_t at = JPEG_START.size();; at += 2 + bigEndianAt(bytes, at + 2, 2)) {
        const unsigned marker = bigEndianAt(bytes, at, 2);
        if (marker >= FIRST_FRAME_MARKER && marker <= LAST_FRAME_MARKER) {
            return sized(bigEndianAt(bytes, at + 7, 2), bigEndianAt(bytes, at + 5, 2));
        }
    }
}

/// The decoder would fill the missing part of a JPEG with grey and call that a success.
bool isCutJpeg(std::string_view bytes) {
    return bytes.starts_with(JPEG_START) && bytes.find(JPEG_END, bytes.rfind(JPEG_SCAN)) == bytes.npos;
}

/// SDL2_image and its decoders are opened with the first PNG or JPEG decoded: the start's first picture comes from a
/// texture file, so the program is not linked to them.
struct ImageLibrary {
    std::string failure;
    decltype(&::IMG_Init) Init = nullptr;
    decltype(&::IMG_Load_RW) Load_RW = nullptr;

    ImageLibrary() {
        void* library = dlopen("libSDL2_image-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char* reason = dlerror();
            failure = reason ? reason : "libSDL2_image-2.0.so.0";
            return;
        }
        Init = reinterpret_cast<decltype(Init)>(dlsym(library, "IMG_Init"));
        Load_RW = reinterpret_cast<decltype(Load_RW)>(dlsym(library, "IMG_Load_RW"));
        if (!Init || !Load_RW) {
            failure = "the picture library lacks its decoder";
            return;
        }
        Init(IMG_INIT_PNG | IMG_INIT_JPG);
    }
};

const ImageLibrary& images() {
    static const ImageLibrary library;
    if (!library.failure.empty()) {
        throw Error("Pictures cannot be decoded: {}", library.failure);
    }
    return library;
}

/// As the decoder gives it: a JPEG and a PNG without transparency come as three bytes to a pixel, which `decode`
/// widens itself, and anything else but four bytes to a pixel is converted to those.
SdlSurface load(std::string_view bytes) {
    SdlSurface surface(images().Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                       &SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32 &&
        surface->format->format != SDL_PIXELFORMAT_RGB24) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        throw Error("the picture is damaged: {}", std::string_view(SDL_GetError()));
    }
    return surface;
}

/// Each pixel of three bytes with an opaque alpha after them, as the library's conversion makes it, in one pass
/// rather than a converted copy and then another copy. A map's landscape is a JPEG of about two megapixels, which a
/// start waits for.
void widenOpaque(const SDL_Surface& surface, Bitmap& bitmap) {
    constexpr std::uint8_t OPAQUE = 255;
    const auto* source = static_cast<const std::uint8_t*>(surface.pixels);
    std::uint8_t* target = bitmap.pixels.data();
    for (int row = 0; row < bitmap.height; ++row, source += surface.pitch) {
        const std::uint8_t* from = source;
        for (int column = 0; column < bitmap.width; ++column, from += 3, target += BYTES_PER_PIXEL) {
            target[0] = from[0];
            target[1] = from[1];
            target[2] = from[2];
            target[3] = OPAQUE;
        }
    }
}

} // namespace

Bitmap Picture::measure(std::string_view bytes) {
    if (TextureFile::holds(bytes)) {
        const Bitmap bitmap = TextureFile::measure(bytes);
        return sized(bitmap.width, bitmap.height);
    }
    if (bytes.starts_with(PNG_START)) {
        return sized(bigEndianAt(bytes, 16, 4), bigEndianAt(bytes, 20, 4));
    }
    if (bytes.starts_with(JPEG_START)) {
        return measureJpeg(bytes);
    }
    throw Error("not a texture, PNG or JPEG picture");
}

Bitmap Picture::decode(std::string_view bytes) {
    measure(bytes);
    if (TextureFile::holds(bytes)) {
        // Baked with its colours premultiplied.
        return TextureFile::decode(bytes);
    }
    if (isCutJpeg(bytes)) {
        throw Error("the picture is cut short");
    }
    const SdlSurface surface = load(bytes);
    Bitmap bitmap = sized(surface->w, surface->h);
    const size_t rowSize = bitmap.width * BYTES_PER_PIXEL;
    bitmap.pixels.resize(rowSize * bitmap.height);
    if (surface->format->format == SDL_PIXELFORMAT_RGB24) {
        // Opaque, so premultiplied as it stands.
        widenOpaque(*surface, bitmap);
        return bitmap;
    }
    for (int row = 0; row < bitmap.height; ++row) {
        std::memcpy(&bitmap.pixels[row * rowSize], static_cast<char*>(surface->pixels) + row * surface->pitch, rowSize);
    }
    bitmap.premultiply();
    return bitmap;
}

Ref<Texture> Picture::textureFromBytes(FileBytes bytes) {
    Bitmap bitmap = Renderer::current().drawsPixels() ? decode(bytes) : measure(bytes);
    return Texture::fromBitmap(std::move(bitmap), {.restore = [bytes = std::move(bytes)] { return decode(bytes); }});
}

} // namespace skyrowan
