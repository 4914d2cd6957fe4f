#include "engine/assets/TextureFile.h"

#include "engine/core/Error.h"

#include <lz4.h>
#include <lz4hc.h>

#include <climits>
#include <cstring>

namespace skyrowan {
namespace {

constexpr int BYTES_PER_TEXEL = 4;
/// Guards the allocation; the renderer's own limit is checked where the texture is made.
constexpr std::uint32_t LONGEST_SIDE = 16384;

std::uint32_t littleEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t number = 0;
    for (int i = 3; i >= 0; --i) {
        number = number << 8 | static_cast<unsigned char>(bytes[offset + i]);
    }
    return number;
}

void appendLittleEndian(std::string& bytes, std::uint32_t number) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<char>(number >> (8 * i) & 0xff));
    }
}

} // namespace

Bitmap TextureFile::measure(std::string_view bytes) {
    if (!holds(bytes)) {
        throw Error("not a texture file");
    }
    if (bytes.size() < HEADER_BYTES) {
        throw Error("the picture is cut short");
    }
    const std::uint32_t width = littleEndianAt(bytes, MAGIC.size());
    const std::uint32_t height = littleEndianAt(bytes, MAGIC.size() + 4);
    if (width == 0 || height == 0 || width > LONGEST_SIDE || height > LONGEST_SIDE) {
        throw Error("a picture cannot be {} by {} pixels", width, height);
    }
    return {static_cast<int>(width), static_cast<int>(height), {}};
}

Bitmap TextureFile::decode(std::string_view bytes) {
    Bitmap bitmap = measure(bytes);
    const std::size_t length = static_cast<std::size_t>(bitmap.width) * bitmap.height * BYTES_PER_TEXEL;
    bitmap.pixels.resize(length);
    const std::string_view block = bytes.substr(HEADER_BYTES);
    const int written = LZ4_decompress_safe(block.data(), reinterpret_cast<char*>(bitmap.pixels.data()),
                                            static_cast<int>(block.size()), static_cast<int>(length));
    if (written != static_cast<int>(length)) {
        throw Error(written < 0 ? "the picture is damaged" : "the picture is cut short");
    }
    return bitmap;
}

std::string TextureFile::encode(const Bitmap& bitmap) {
    const std::size_t length = static_cast<std::size_t>(bitmap.width) * bitmap.height * BYTES_PER_TEXEL;
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.pixels.size() != length || length > INT_MAX) {
        throw Error("{} bytes are no picture of {} by {} texels", bitmap.pixels.size(), bitmap.width, bitmap.height);
    }
    std::string bytes(MAGIC);
    appendLittleEndian(bytes, bitmap.width);
    appendLittleEndian(bytes, bitmap.height);
    const int bound = LZ4_compressBound(static_cast<int>(length));
    bytes.resize(HEADER_BYTES + bound);
    const int compressed = LZ4_compress_HC(reinterpret_cast<const char*>(bitmap.pixels.data()), &bytes[HEADER_BYTES],
                                           static_cast<int>(length), bound, LZ4HC_CLEVEL_DEFAULT);
    if (compressed <= 0) {
        throw Error("the picture cannot be compressed");
    }
    bytes.resize(HEADER_BYTES + compressed);
    return bytes;
}

} // namespace skyrowan
