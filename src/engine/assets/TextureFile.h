#pragma once

#include "engine/render/Bitmap.h"

#include <string>
#include <string_view>

namespace skyrowan {

/// The package's own picture file: texels as the renderer takes them, premultiplied when baked, compressed by LZ4.
/// It decodes many times faster than PNG. The baker writes it with the same code that the game reads it with.
///
/// Layout: the 8 bytes of `MAGIC`, the width and the height as 32-bit little-endian numbers, then one LZ4 block of
/// the rows from the top, four bytes (red, green, blue, alpha) to a texel.
class TextureFile {
public:
    static constexpr std::string_view MAGIC = "\x89TEXLZ4\n";
    static constexpr std::size_t HEADER_BYTES = MAGIC.size() + 8;
    /// Files of this extension hold this format.
    static constexpr std::string_view EXTENSION = ".tex";

    static bool holds(std::string_view bytes) { return bytes.starts_with(MAGIC); }
    /// A bitmap with the picture's size and no pixels; needs only the header. Throws an `Error` for anything but
    /// this format.
    static Bitmap measure(std::string_view bytes);
    /// Throws an `Error` when the file is damaged or cut short. Safe on any thread.
    static Bitmap decode(std::string_view bytes);
    static std::string encode(const Bitmap& bitmap);
};

} // namespace skyrowan
