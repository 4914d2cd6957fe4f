/*
 * Holds a picture as 32-bit premultiplied ARGB words and converts it between SVG, raw texels, PNG,
 * JPEG and the game's texture file. Cairo draws straight into the words through short-lived
 * surfaces that borrow them, so the canvas must outlive every pen and surface made from it. Raw
 * texels are the words' own bytes: raw writes them, and paste and opaqueInterior read them back. A
 * PNG holds straight alpha, which is why textureOf premultiplies again after reading one.
 */
#include "bake/art/Canvas.h"

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <jpeglib.h>
#include <librsvg/rsvg.h>
#include <stb/stb_image.h>

#include "bake/support/Problems.h"
#include "engine/assets/TextureFile.h"

namespace skyrowan::bake {

namespace {

constexpr int TEXEL_BYTES = 4;
// The encoder halves the colour's resolution, which the soft shading of the backgrounds hides. The map's pictures are
// most of the package: side by side at the size the screen shows them, 65 and 76 look the same, and 65 with
// Huffman tables fitted to each picture takes a fifth less room.
constexpr int JPEG_QUALITY = 65;

void refuseOn(GError* error) {
    if (!error) {
        return;
    }
    // Copied first, because the error is freed before refuse leaves the function.
    const std::string message = error->message;
    g_error_free(error);
    refuse("cannot be drawn: {}", message);
}

} // namespace

Canvas::Canvas(int width, int height) : _width(width), _height(height), _texels(width * height) {}

Canvas Canvas::fromSvg(std::string_view svg, int width, int height, int top, int drawingHeight) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    refuseOn(error);

    // A drawingHeight of 0, or one no greater than height, means that the canvas shows the whole
    // drawing; top is then ignored.
    const int wholeHeight = std::max(height, drawingHeight);
    Canvas canvas(width, wholeHeight);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(wholeHeight)};
    // The pen is a temporary that is gone at the end of this statement, before any texel is read.
    rsvg_handle_render_document(handle.get(), canvas.pen().get(), &viewport, &error);
    refuseOn(error);
    if (wholeHeight == height) {
        return canvas;
    }
    // Keeps the copy below within the drawing: 30 rows from row 40 of 64 would end at 70 and are
    // refused.
    if (top < 0 || top + height > wholeHeight) {
        refuse("the band of rows {} to {} lies outside the drawing's {}", top, top + height, wholeHeight);
    }
    Canvas band(width, height);
    // Both canvases have the same width, so the band is one unbroken run of words.
    std::copy_n(canvas._texels.begin() + static_cast<std::ptrdiff_t>(top) * width,
                static_cast<std::ptrdiff_t>(height) * width, band._texels.begin());
    return band;
}

Canvas::Surface Canvas::surface() const {
    // The surface takes a plain pointer and owns nothing. The cast lets const methods use it as a
    // source, and they must not draw into it.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(_texels.data()));
    return {cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, _width, _height, _width * TEXEL_BYTES),
            cairo_surface_destroy};
}

Canvas::Pen Canvas::pen() {
    // The context holds a reference to the surface, so the temporary handle may go.
    return {cairo_create(surface().get()), cairo_destroy};
}

void Canvas::paintCentred(cairo_t* pen, double alpha) const {
    const Surface source = surface();
    cairo_set_source_surface(pen, source.get(), -_width / 2.0, -_height / 2.0);
    cairo_paint_with_alpha(pen, alpha);
}

void Canvas::paste(std::string_view texels, const Region& region) {
    const int rowBytes = region.width * TEXEL_BYTES;
    // The copies below trust the region's size, so texels of any other length must stop here.
    if (std::ssize(texels) != rowBytes * region.height) {
        refuse("a cached sprite is damaged; delete the cache");
    }
    // Rows -1 and height repeat the first and last row, and each row then repeats its end texels,
    // which fills the corners too. The region therefore needs a free texel on every side within
    // the page; nothing here checks that.
    for (int y = -1; y <= region.height; ++y) {
        auto* row = &_texels[(region.y + y) * _width + region.x];
        std::memcpy(row, &texels[std::clamp(y, 0, region.height - 1) * rowBytes], rowBytes);
        row[-1] = row[0];
        row[region.width] = row[region.width - 1];
    }
}

bool Canvas::isOpaque() const {
    // Alpha is the top byte of the word, whatever the machine's byte order.
    return std::all_of(_texels.begin(), _texels.end(), [](std::uint32_t texel) { return texel >> 24 == 0xFF; });
}

Region Canvas::opaqueInterior(std::string_view texels, int width, int height) {
    Region best;
    if (width <= 0 || height <= 0 || texels.size() < static_cast<std::size_t>(width) * height * TEXEL_BYTES) {
        return best;
    }
    // Row by row, each column's run of opaque texels ending at that row, and the largest rectangle under those runs.
    std::vector<int> runs(static_cast<std::size_t>(width) + 1, 0);
    // Columns whose runs strictly rise from left to right. Each waits here until a column with no
    // longer run shows where its rectangle ends.
    std::vector<int> rising;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t texel = 0;
            // Copied because a string's bytes need not be aligned for a 32-bit read.
            std::memcpy(&texel, texels.data() + (static_cast<std::size_t>(y) * width + x) * TEXEL_BYTES, TEXEL_BYTES);
            runs[x] = texel >> 24 == 0xFF ? runs[x] + 1 : 0;
        }
        rising.clear();
        // The extra column at width always has run 0, so it closes every rectangle still open at
        // the row's end.
        for (int x = 0; x <= width; ++x) {
            // Runs 2, 3, 3, 1 ending at row 4: column 2 closes column 1 with area 3, then column 3
            // closes column 2, whose left edge reaches back to 1, giving 2 x 3 = 6 at x 1, y 2.
            // Column 0 then offers 3 x 2 = 6, which doesn't replace it, as only a larger area
            // does.
            while (!rising.empty() && runs[rising.back()] >= runs[x]) {
                const int run = runs[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (run * (x - left) > best.width * best.height) {
                    best = {left, y - run + 1, x - left, run};
                }
            }
            rising.push_back(x);
        }
    }
    return best;
}

std::string Canvas::raw() const {
    return {reinterpret_cast<const char*>(_texels.data()), _texels.size() * TEXEL_BYTES};
}

std::string Canvas::png() const {
    const auto append = [](void* bytes, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string bytes;
    if (const auto status = cairo_surface_write_to_png_stream(surface().get(), append, &bytes)) {
        refuse("cannot be encoded: {}", cairo_status_to_string(status));
    }
    return bytes;
}

// Alpha is dropped and the premultiplied colours are taken as they are, which is right only for an
// opaque picture; Atlas::image asks isOpaque first.
std::string Canvas::jpeg() const {
    std::vector<std::uint8_t> colors;
    colors.reserve(_texels.size() * 3);
    for (const auto texel : _texels) {
        for (const int shift : {16, 8, 0}) {
            colors.push_back(static_cast<std::uint8_t>(texel >> shift));
        }
    }
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    // The library's own handler would end the whole program; this one blames the picture instead.
    errors.error_exit = [](j_common_ptr info) {
        char message[JMSG_LENGTH_MAX];
        (*info->err->format_message)(info, message);
        jpeg_destroy(info);
        refuse("cannot be encoded: {}", message);
    };
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = _width;
    encoder.image_height = _height;
    encoder.input_components = 3;
    encoder.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space and overwrite quality and coding settings, so
    // this belongs between the two groups.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, JPEG_QUALITY, TRUE);
    encoder.optimize_coding = TRUE;
    encoder.dct_method = JDCT_ISLOW;
    jpeg_start_compress(&encoder, TRUE);
    while (encoder.next_scanline < encoder.image_height) {
        // Each write moves next_scanline on, which is what ends the loop.
        JSAMPROW row = &colors[static_cast<std::size_t>(encoder.next_scanline) * _width * 3];
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // The library allocated the buffer with malloc and leaves it to the caller. Its address and
    // size are final only after jpeg_finish_compress.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(buffer, std::free);
    return {reinterpret_cast<const char*>(buffer), size};
}

std::string Canvas::textureOf(std::string_view png) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // Four channels are asked for whatever the PNG holds, so the size computed below fits a
    // picture without alpha too.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> texels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &width,
                              &height, &channels, TEXEL_BYTES),
        stbi_image_free);
    if (!texels) {
        refuse("cannot be read back: {}", stbi_failure_reason());
    }
    Bitmap bitmap{width, height, {texels.get(), texels.get() + static_cast<std::size_t>(width) * height * TEXEL_BYTES}};
    bitmap.premultiply();
    return TextureFile::encode(bitmap);
}

Canvas Canvas::fromTexture(std::string_view texture) {
    const Bitmap bitmap = TextureFile::decode(texture);
    Canvas canvas(bitmap.width, bitmap.height);
    for (std::size_t i = 0; i < canvas._texels.size(); ++i) {
        const std::uint8_t* texel = &bitmap.pixels[i * TEXEL_BYTES];
        // Turns R, G, B, A bytes into one word: 10 20 30 FF becomes 0xFF102030. Alpha is widened
        // first because a full byte shifted by 24 doesn't fit a signed int.
        canvas._texels[i] = std::uint32_t{texel[3]} << 24 | std::uint32_t{texel[0]} << 16 | texel[1] << 8 | texel[2];
    }
    return canvas;
}

} // namespace skyrowan::bake
