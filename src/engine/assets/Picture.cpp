#include "engine/assets/Picture.h"

#include "engine/assets/TextureFile.h"

#include "engine/core/Error.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <SDL_image.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <type_traits>

#include <jpeglib.h>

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

/// The JPEG decoder that the picture library itself uses, opened with the first JPEG decoded as that library is.
/// Asked for four bytes a pixel, it writes the picture straight into its bitmap: through the library, a landscape's
/// part was decoded into three bytes a pixel and then widened, two copies at once, while a start decodes four of them.
struct JpegLibrary {
    std::string failure;
    decltype(&::jpeg_std_error) std_error = nullptr;
    decltype(&::jpeg_CreateDecompress) CreateDecompress = nullptr;
    decltype(&::jpeg_mem_src) mem_src = nullptr;
    decltype(&::jpeg_read_header) read_header = nullptr;
    decltype(&::jpeg_start_decompress) start_decompress = nullptr;
    decltype(&::jpeg_read_scanlines) read_scanlines = nullptr;
    decltype(&::jpeg_finish_decompress) finish_decompress = nullptr;
    decltype(&::jpeg_destroy_decompress) destroy_decompress = nullptr;

    JpegLibrary() {
        void* library = dlopen("libjpeg.so.62", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char* reason = dlerror();
            failure = reason ? reason : "libjpeg.so.62";
            return;
        }
        const auto find = [library](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            return function != nullptr;
        };
        if (!(find(std_error, "jpeg_std_error") && find(CreateDecompress, "jpeg_CreateDecompress") &&
              find(mem_src, "jpeg_mem_src") && find(read_header, "jpeg_read_header") &&
              find(start_decompress, "jpeg_start_decompress") && find(read_scanlines, "jpeg_read_scanlines") &&
              find(finish_decompress, "jpeg_finish_decompress") &&
              find(destroy_decompress, "jpeg_destroy_decompress"))) {
            failure = "the JPEG decoder lacks a part";
        }
    }
};

const JpegLibrary& jpegs() {
    static const JpegLibrary library;
    if (!library.failure.empty()) {
        throw Error("Pictures cannot be decoded: {}", library.failure);
    }
    return library;
}

/// The decoder and its failure, which leaves through `leaveOnFailure` back to where the decoding began with its
/// message kept. Outside the function that jumps back, so that nothing of its own is changed across the jump.
struct JpegDecoding {
    jpeg_decompress_struct decoder{};
    jpeg_error_mgr manager{};
    std::jmp_buf back{};
    char message[JMSG_LENGTH_MAX] = {};
};

void leaveOnFailure(j_common_ptr decoder) {
    auto* failure =
        reinterpret_cast<JpegDecoding*>(reinterpret_cast<char*>(decoder->err) - offsetof(JpegDecoding, manager));
    failure->manager.format_message(decoder, failure->message);
    std::longjmp(failure->back, 1);
}

/// Into the bitmap of the size that the picture's header tells, row by row; false, with the message, if the decoder
/// failed. Nothing here needs unwinding, since a failure jumps back over it.
bool decodeJpegInto(const JpegLibrary& library, std::string_view bytes, Bitmap& bitmap, JpegDecoding& failure) {
    jpeg_decompress_struct& decoder = failure.decoder;
    decoder.err = library.std_error(&failure.manager);
    failure.manager.error_exit = leaveOnFailure;
    // A warning, such as of a few damaged rows, leaves the picture as the decoder could make it, unprinted.
    failure.manager.output_message = [](j_common_ptr) {};
    if (setjmp(failure.back) != 0) {
        library.destroy_decompress(&decoder);
        return false;
    }
    library.CreateDecompress(&decoder, JPEG_LIB_VERSION, sizeof(decoder));
    library.mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    library.read_header(&decoder, TRUE);
    // As the picture library asks for it, but for the fourth byte, which the decoder sets opaque.
    decoder.out_color_space = JCS_EXT_RGBA;
    decoder.quantize_colors = FALSE;
    library.start_decompress(&decoder);
    if (static_cast<int>(decoder.output_width) != bitmap.width ||
        static_cast<int>(decoder.output_height) != bitmap.height) {
        std::snprintf(failure.message, sizeof(failure.message), "its frame is %ux%u, not as its header tells",
                      decoder.output_width, decoder.output_height);
        library.destroy_decompress(&decoder);
        return false;
    }
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height * BYTES_PER_PIXEL);
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row =
            bitmap.pixels.data() + static_cast<std::size_t>(decoder.output_scanline) * bitmap.width * BYTES_PER_PIXEL;
        library.read_scanlines(&decoder, &row, 1);
    }
    library.finish_decompress(&decoder);
    library.destroy_decompress(&decoder);
    return true;
}

/// Opaque, so premultiplied as it stands.
Bitmap decodeJpeg(std::string_view bytes) {
    Bitmap bitmap = measureJpeg(bytes);
    JpegDecoding failure;
    if (!decodeJpegInto(jpegs(), bytes, bitmap, failure)) {
        throw Error("the picture is damaged: {}", std::string_view(failure.message));
    }
    return bitmap;
}

/// As the decoder gives it: a PNG without transparency comes as three bytes to a pixel, which `decode`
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
/// rather than a converted copy and then another copy.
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
    if (bytes.starts_with(JPEG_START)) {
        return decodeJpeg(bytes);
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
