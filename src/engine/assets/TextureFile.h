#pragma once

#include "engine/render/Bitmap.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace skyrowan {

/// The package's own picture file: texels as the renderer takes them, premultiplied when baked, compressed by LZ4.
/// It decodes many times faster than PNG. The baker writes it with the same code that the game reads it with.
///
/// Layout: the 8 bytes of `MAGIC`, the width and the height, then the number of stripes and the length of each
/// stripe's block, all as 32-bit little-endian numbers, then the blocks. A stripe is an LZ4 block of rows from the
/// top, four bytes (red, green, blue, alpha) to a texel; stripe `i` of `n` holds the rows from `height * i / n` up to
/// `height * (i + 1) / n`. A large page is cut into several, which are decoded at once on threads of their own: most
/// of a decoding is the fresh memory that its writes fault in, and a page of the first screen waited for it.
class TextureFile {
public:
    static constexpr std::string_view MAGIC = "\x89TEXLZS\n";
    /// What `measure` needs.
    static constexpr std::size_t HEADER_BYTES = MAGIC.size() + 8;
    /// Texels of about this many bytes make a stripe, up to `MOST_STRIPES`.
    static constexpr std::size_t STRIPE_BYTES = std::size_t{2} << 20;
    static constexpr std::uint32_t MOST_STRIPES = 4;
    /// Files of this extension hold this format.
    static constexpr std::string_view EXTENSION = ".tex";

    static bool holds(std::string_view bytes) { return bytes.starts_with(MAGIC); }
    /// A bitmap with the picture's size and no pixels; needs only the header. Throws an `Error` for anything but
    /// this format.
    static Bitmap measure(std::string_view bytes);
    /// Throws an `Error` when the file is damaged or cut short. Safe on any thread.
    static Bitmap decode(std::string_view bytes);
    /// The same a stripe at a time, from the top, each handed to `take` and let go before the next is decoded, so
    /// that a renderer can be given the picture without a whole copy of it: what `take` was given before an error
    /// came from the stripes above the damage.
    static void decodeInStripes(std::string_view bytes, const TakeRows& take);
    /// In a stripe for each `stripeBytes` of texels, up to `MOST_STRIPES`.
    static std::string encode(const Bitmap& bitmap, std::size_t stripeBytes = STRIPE_BYTES);
};

} // namespace skyrowan
