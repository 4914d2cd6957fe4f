#include "engine/assets/Picture.h"

#include "engine/assets/TextureFile.h"

#include "engine/core/Error.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <SDL_image.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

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
void widenOpaque(const SDL_Surface& surface, Bitmap& bitmap, std::size_t fromRow, std::size_t toRow, std::size_t rows) {
    constexpr std::uint8_t OPAQUE = 255;
    const auto* source = static_cast<const std::uint8_t*>(surface.pixels) + fromRow * surface.pitch;
    std::uint8_t* target = bitmap.pixels.data() + toRow * bitmap.width * BYTES_PER_PIXEL;
    for (std::size_t row = 0; row < rows; ++row, source += surface.pitch) {
        const std::uint8_t* from = source;
        for (int column = 0; column < bitmap.width; ++column, from += 3, target += BYTES_PER_PIXEL) {
            target[0] = from[0];
            target[1] = from[1];
            target[2] = from[2];
            target[3] = OPAQUE;
        }
    }
}

/// A baseline JPEG that restarts its coding at the start of every few rows of blocks can be cut into bands of rows,
/// each decoded on a thread of its own into the rows that a decoding of the whole gives: a band is decoded with the
/// interval above and below it, whose colours the smoothing of the band's edges reads, and those rows are let go.
class JpegBands {
public:
    /// None where the file does not restart at rows, or is too small to be worth cutting.
    static std::optional<JpegBands> of(std::string_view bytes);

    void decodeInto(Bitmap& bitmap) const;
    std::size_t count() const { return _bands; }

private:
    /// The pixels of which a JPEG is cut into a band each, and the most bands.
    static constexpr std::size_t PIXELS_A_BAND = 256 * 1024;
    static constexpr std::size_t MOST_BANDS = 4;
    static constexpr unsigned FIRST_RESTART = 0xd0;
    static constexpr unsigned RESTARTS = 8;

    /// A JPEG of the intervals from `first` to before `end`, as tall as their rows.
    std::string intervals(std::size_t first, std::size_t end) const;
    void decodeBand(std::size_t band, Bitmap& bitmap) const;

    std::string_view _bytes;
    unsigned _width = 0;
    unsigned _height = 0;
    std::size_t _heightAt = 0;
    /// Where the coded data begins, and each interval in it after the first.
    std::size_t _scanAt = 0;
    std::vector<std::size_t> _intervalAt;
    std::size_t _scanEnd = 0;
    unsigned _rowsAnInterval = 0;
    std::size_t _bands = 0;
};

std::optional<JpegBands> JpegBands::of(std::string_view bytes) {
    constexpr unsigned BASELINE = 0xffc0;
    constexpr unsigned EXTENDED = 0xffc1;
    constexpr unsigned OTHER_FRAMES_FROM = 0xffc2;
    constexpr unsigned OTHER_FRAMES_TO = 0xffcf;
    constexpr unsigned HUFFMAN_TABLES = 0xffc4;
    constexpr unsigned RESTART_INTERVAL = 0xffdd;
    constexpr unsigned SCAN = 0xffda;
    constexpr unsigned BLOCK = 8;
    JpegBands bands;
    bands._bytes = bytes;
    unsigned components = 0;
    unsigned mostHorizontal = 1;
    unsigned mostVertical = 1;
    unsigned restartEvery = 0;
    try {
        for (std::size_t at = JPEG_START.size();; at += 2 + bigEndianAt(bytes, at + 2, 2)) {
            const unsigned marker = bigEndianAt(bytes, at, 2);
            if (marker == BASELINE || marker == EXTENDED) {
                bands._heightAt = at + 5;
                bands._height = bigEndianAt(bytes, at + 5, 2);
                bands._width = bigEndianAt(bytes, at + 7, 2);
                components = bigEndianAt(bytes, at + 9, 1);
                for (unsigned component = 0; component < components; ++component) {
                    const unsigned sampling = bigEndianAt(bytes, at + 11 + 3 * component, 1);
                    mostHorizontal = std::max(mostHorizontal, sampling >> 4);
                    mostVertical = std::max(mostVertical, sampling & 0xf);
                }
            } else if (marker >= OTHER_FRAMES_FROM && marker <= OTHER_FRAMES_TO && marker != HUFFMAN_TABLES) {
                return std::nullopt;
            } else if (marker == RESTART_INTERVAL) {
                restartEvery = bigEndianAt(bytes, at + 4, 2);
            } else if (marker == SCAN) {
                // One scan of every component, interleaved.
                if (components == 0 || bigEndianAt(bytes, at + 4, 1) != components) {
                    return std::nullopt;
                }
                bands._scanAt = at + 2 + bigEndianAt(bytes, at + 2, 2);
                break;
            }
        }
    } catch (const Error&) {
        return std::nullopt;
    }
    const std::size_t pixels = std::size_t{bands._width} * bands._height;
    const unsigned blocksAcross = (bands._width + BLOCK * mostHorizontal - 1) / (BLOCK * mostHorizontal);
    // Colours of three components, which the decoder gives as three bytes a pixel.
    constexpr unsigned COLOURS = 3;
    if (components != COLOURS || pixels < 2 * PIXELS_A_BAND || restartEvery == 0 || blocksAcross == 0 ||
        restartEvery % blocksAcross != 0) {
        return std::nullopt;
    }
    bands._rowsAnInterval = restartEvery / blocksAcross * BLOCK * mostVertical;
    // The coded data holds no byte 0xff but before a zero, a restart, a filler or the marker that ends it.
    unsigned nextRestart = 0;
    for (std::size_t at = bytes.find('\xff', bands._scanAt); at != bytes.npos; at = bytes.find('\xff', at + 1)) {
        if (at + 1 >= bytes.size()) {
            return std::nullopt;
        }
        const auto next = static_cast<unsigned char>(bytes[at + 1]);
        if (next == 0 || next == 0xff) {
            continue;
        }
        if (next != FIRST_RESTART + nextRestart) {
            bands._scanEnd = at;
            break;
        }
        nextRestart = (nextRestart + 1) % RESTARTS;
        bands._intervalAt.push_back(at + 2);
        ++at;
    }
    const std::size_t intervals = bands._intervalAt.size() + 1;
    if (bands._scanEnd == 0 || intervals != (bands._height + bands._rowsAnInterval - 1) / bands._rowsAnInterval) {
        return std::nullopt;
    }
    bands._bands = std::min({MOST_BANDS, pixels / PIXELS_A_BAND, intervals / 3});
    if (bands._bands < 2) {
        return std::nullopt;
    }
    return bands;
}

std::string JpegBands::intervals(std::size_t first, std::size_t end) const {
    const auto startOf = [&](std::size_t interval) { return interval == 0 ? _scanAt : _intervalAt[interval - 1]; };
    const std::size_t to = end > _intervalAt.size() ? _scanEnd : _intervalAt[end - 1] - 2;
    std::string band(_bytes.substr(0, _scanAt));
    const unsigned rows = std::min<std::size_t>(_height - first * _rowsAnInterval, (end - first) * _rowsAnInterval);
    band[_heightAt] = static_cast<char>(rows >> 8);
    band[_heightAt + 1] = static_cast<char>(rows & 0xff);
    band.append(_bytes.substr(startOf(first), to - startOf(first)));
    // Its restarts counted from its own start.
    for (std::size_t interval = first + 1; interval < end; ++interval) {
        const std::size_t restart = _scanAt + (_intervalAt[interval - 1] - 1 - startOf(first));
        band[restart] = static_cast<char>(FIRST_RESTART + (interval - first - 1) % RESTARTS);
    }
    band.append(JPEG_END);
    return band;
}

void JpegBands::decodeBand(std::size_t band, Bitmap& bitmap) const {
    const std::size_t intervals = _intervalAt.size() + 1;
    const std::size_t first = intervals * band / _bands;
    const std::size_t end = intervals * (band + 1) / _bands;
    const std::size_t from = first > 0 ? first - 1 : first;
    const std::size_t to = std::min(end + 1, intervals);
    const SdlSurface surface = load(this->intervals(from, to));
    const std::size_t skipped = (first - from) * _rowsAnInterval;
    const std::size_t rows = std::min<std::size_t>(_height, end * _rowsAnInterval) - first * _rowsAnInterval;
    if (surface->format->format != SDL_PIXELFORMAT_RGB24 || surface->w != bitmap.width ||
        static_cast<std::size_t>(surface->h) < skipped + rows) {
        throw Error("a band of the picture is damaged");
    }
    widenOpaque(*surface, bitmap, skipped, first * _rowsAnInterval, rows);
}

void JpegBands::decodeInto(Bitmap& bitmap) const {
    std::vector<std::exception_ptr> failures(_bands);
    const auto decode = [&](std::size_t band) {
        try {
            decodeBand(band, bitmap);
        } catch (...) {
            failures[band] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    std::size_t band = 1;
    try {
        for (; band < _bands; ++band) {
            threads.emplace_back(decode, band);
        }
    } catch (const std::system_error&) {
        // No thread to be had: the rest here.
    }
    decode(0);
    for (std::size_t left = band; left < _bands; ++left) {
        decode(left);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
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
    if (const std::optional<JpegBands> bands = JpegBands::of(bytes)) {
        Bitmap bitmap = measureJpeg(bytes);
        bitmap.pixels.resize(std::size_t{BYTES_PER_PIXEL} * bitmap.width * bitmap.height);
        try {
            bands->decodeInto(bitmap);
            return bitmap;
        } catch (const Error&) {
            // Whatever a band finds amiss, the whole file is decoded as it would be uncut.
        }
    }
    const SdlSurface surface = load(bytes);
    Bitmap bitmap = sized(surface->w, surface->h);
    const size_t rowSize = bitmap.width * BYTES_PER_PIXEL;
    bitmap.pixels.resize(rowSize * bitmap.height);
    if (surface->format->format == SDL_PIXELFORMAT_RGB24) {
        // Opaque, so premultiplied as it stands.
        widenOpaque(*surface, bitmap, 0, 0, bitmap.height);
        return bitmap;
    }
    for (int row = 0; row < bitmap.height; ++row) {
        std::memcpy(&bitmap.pixels[row * rowSize], static_cast<char*>(surface->pixels) + row * surface->pitch, rowSize);
    }
    bitmap.premultiply();
    return bitmap;
}

int Picture::bandsOf(std::string_view bytes) {
    const std::optional<JpegBands> bands = bytes.starts_with(JPEG_START) ? JpegBands::of(bytes) : std::nullopt;
    return bands ? static_cast<int>(bands->count()) : 0;
}

Ref<Texture> Picture::textureFromBytes(std::string bytes) {
    Bitmap bitmap = Renderer::current().drawsPixels() ? decode(bytes) : measure(bytes);
    return Texture::fromBitmap(std::move(bitmap), {.restore = [bytes = std::move(bytes)] { return decode(bytes); }});
}

} // namespace skyrowan
