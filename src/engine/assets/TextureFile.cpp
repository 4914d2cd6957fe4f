/*
 * Packs a bitmap into a compressed file and unpacks it. The file holds the magic bytes, width,
 * height, the number of stripes, the compressed length of each stripe and then the LZ4 blocks,
 * with each number in four bytes, lowest first. `stripesOf` checks that table and plans where each
 * block goes; the stripes are then decoded side by side into one bitmap, or one after another into
 * a reused buffer. Row boundaries are not stored, so `encode` and `stripesOf` must compute them
 * alike.
 */
#include "engine/assets/TextureFile.h"

#include "engine/core/Error.h"

#include <lz4.h>
#include <lz4hc.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>

namespace skyrowan {
namespace {

constexpr int BYTES_PER_TEXEL = 4;
/// Guards the allocation; the renderer's own limit is checked where the texture is made.
constexpr std::uint32_t LONGEST_SIDE = 16384;

// The caller must have checked that four bytes are there. The cast keeps a byte above 127 from
// being sign-extended over the others; the bytes 0, 4, 0, 0 give 1024.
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

struct Stripe {
    std::string_view block;
    std::size_t offset = 0;
    std::size_t length = 0;
    // What LZ4 returned: the number of bytes written, or a negative one on failure.
    int written = -1;
};

/// Writes the stripe's texels from `at`.
void decodeStripe(Stripe& stripe, std::uint8_t* at) {
    // LZ4 writes no more than `length` bytes, so a damaged block cannot spill into another
    // stripe's rows.
    stripe.written = LZ4_decompress_safe(stripe.block.data(), reinterpret_cast<char*>(at),
                                         static_cast<int>(stripe.block.size()), static_cast<int>(stripe.length));
}

/// The first here, the others each on a thread of its own; here alone where no thread can be had.
void decodeStripes(std::vector<Stripe>& stripes, std::uint8_t* pixels) {
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < stripes.size(); ++i) {
        // The list must not change its size while threads hold references into it. They write to
        // separate ranges and leave their outcome in `written`, since an exception leaving a
        // thread would end the process.
        Stripe& stripe = stripes[i];
        try {
            threads.emplace_back([&stripe, pixels] { decodeStripe(stripe, pixels + stripe.offset); });
        } catch (const std::system_error&) {
            decodeStripe(stripe, pixels + stripe.offset);
        }
    }
    decodeStripe(stripes[0], pixels + stripes[0].offset);
    // Neither the pixels nor the outcomes may be read before all threads are joined.
    for (std::thread& thread : threads) {
        thread.join();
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

namespace {

/// Where each stripe of a texture file lies, in its bytes and in the picture's rows.
std::vector<Stripe> stripesOf(std::string_view bytes, const Bitmap& size) {
    const auto rows = static_cast<std::uint32_t>(size.height);
    const std::size_t rowBytes = static_cast<std::size_t>(size.width) * BYTES_PER_TEXEL;
    // A file too short to hold the count gets 0 here, and the message below tells that case from a
    // bad count.
    const std::uint32_t count =
        bytes.size() < TextureFile::HEADER_BYTES + 4 ? 0 : littleEndianAt(bytes, TextureFile::HEADER_BYTES);
    // More stripes than rows would leave some stripe without a row.
    if (count == 0 || count > TextureFile::MOST_STRIPES || count > rows) {
        throw Error(bytes.size() < TextureFile::HEADER_BYTES + 4 ? "the picture is cut short"
                                                                 : "the picture is damaged");
    }
    const std::size_t tableEnd = TextureFile::HEADER_BYTES + 4 + std::size_t{4} * count;
    if (bytes.size() < tableEnd) {
        throw Error("the picture is cut short");
    }
    std::vector<Stripe> stripes(count);
    std::size_t at = tableEnd;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t length = littleEndianAt(bytes, TextureFile::HEADER_BYTES + 4 + std::size_t{4} * i);
        // Ten rows in three stripes begin at rows 0, 3 and 6, and the last ends at 10, so there is
        // neither gap nor overlap.
        const std::size_t firstRow = std::size_t{rows} * i / count;
        const std::size_t endRow = std::size_t{rows} * (i + 1) / count;
        // `at` never passes the end, so the subtraction cannot wrap around.
        if (length > bytes.size() - at) {
            throw Error("the picture is cut short");
        }
        stripes[i] = {bytes.substr(at, length), firstRow * rowBytes, (endRow - firstRow) * rowBytes};
        at += length;
    }
    // The blocks must fill the file exactly; bytes left over count as damage.
    if (at != bytes.size()) {
        throw Error("the picture is damaged");
    }
    return stripes;
}

void checkDecoded(const Stripe& stripe) {
    // A block can decode without an error and still fill less than its rows.
    if (stripe.written != static_cast<int>(stripe.length)) {
        throw Error(stripe.written < 0 ? "the picture is damaged" : "the picture is cut short");
    }
}

} // namespace

Bitmap TextureFile::decode(std::string_view bytes) {
    Bitmap bitmap = measure(bytes);
    std::vector<Stripe> stripes = stripesOf(bytes, bitmap);
    // At full size before any decoding, as the threads write through a plain pointer.
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * BYTES_PER_TEXEL * bitmap.height);
    decodeStripes(stripes, bitmap.pixels.data());
    std::ranges::for_each(stripes, checkDecoded);
    return bitmap;
}

void TextureFile::decodeInStripes(std::string_view bytes, const TakeRows& take) {
    const Bitmap size = measure(bytes);
    const std::size_t rowBytes = static_cast<std::size_t>(size.width) * BYTES_PER_TEXEL;
    std::vector<Stripe> stripes = stripesOf(bytes, size);
    Bitmap rows{size.width, 0, {}};
    // The buffer is overwritten by the next stripe, so `take` must be done with the rows when it
    // returns. A damaged stripe throws after those before it were handed over.
    for (Stripe& stripe : stripes) {
        rows.height = static_cast<int>(stripe.length / rowBytes);
        rows.pixels.resize(stripe.length);
        decodeStripe(stripe, rows.pixels.data());
        checkDecoded(stripe);
        take(rows, static_cast<int>(stripe.offset / rowBytes));
    }
}

std::string TextureFile::encode(const Bitmap& bitmap, std::size_t stripeBytes) {
    const std::size_t length = static_cast<std::size_t>(bitmap.width) * bitmap.height * BYTES_PER_TEXEL;
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.pixels.size() != length || length > INT_MAX) {
        throw Error("{} bytes are no picture of {} by {} texels", bitmap.pixels.size(), bitmap.width, bitmap.height);
    }
    const auto rows = static_cast<std::uint32_t>(bitmap.height);
    const std::size_t rowBytes = static_cast<std::size_t>(bitmap.width) * BYTES_PER_TEXEL;
    // Rounded down, so stripes may be larger than asked for: 3,900,000 bytes at 1,000,000 each
    // come to 3 stripes before the limits apply. A size of 0 counts as 1, which avoids dividing by
    // zero.
    const auto count = static_cast<std::uint32_t>(std::clamp<std::size_t>(
        length / std::max<std::size_t>(stripeBytes, 1), 1, std::min<std::size_t>(MOST_STRIPES, rows)));
    std::string bytes(MAGIC);
    appendLittleEndian(bytes, bitmap.width);
    appendLittleEndian(bytes, bitmap.height);
    appendLittleEndian(bytes, count);
    const std::size_t tableAt = bytes.size();
    // Room for the lengths, each known only once its block is compressed.
    bytes.resize(tableAt + std::size_t{4} * count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t from = std::size_t{rows} * i / count * rowBytes;
        const auto stripeBytes = static_cast<int>(std::size_t{rows} * (i + 1) / count * rowBytes - from);
        const int bound = LZ4_compressBound(stripeBytes);
        const std::size_t blockAt = bytes.size();
        // Grown to LZ4's worst case and cut to what was used afterwards, so that the next block
        // follows directly.
        bytes.resize(blockAt + bound);
        const int compressed = LZ4_compress_HC(reinterpret_cast<const char*>(bitmap.pixels.data()) + from,
                                               &bytes[blockAt], stripeBytes, bound, LZ4HC_CLEVEL_DEFAULT);
        if (compressed <= 0) {
            throw Error("the picture cannot be compressed");
        }
        bytes.resize(blockAt + compressed);
        std::string length;
        appendLittleEndian(length, static_cast<std::uint32_t>(compressed));
        // Four bytes for four, so the blocks behind the table do not move.
        bytes.replace(tableAt + std::size_t{4} * i, 4, length);
    }
    return bytes;
}

} // namespace skyrowan
