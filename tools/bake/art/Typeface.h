#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>
#include <freetype/freetype.h>
#include <hb.h>

namespace skyrowan::bake {

/// The outlines and spacing of a font file, in ems, with y pointing down from the baseline.
class Typeface {
public:
    explicit Typeface(const std::filesystem::path& file);

    bool has(char32_t character) const;
    double advance(char32_t character) const;
    double kerning(char32_t first, char32_t second) const;

    /// Adds the character's outline to the pen's path.
    void trace(char32_t character, cairo_t* pen) const;

private:
    FT_GlyphSlot load(char32_t character) const;

    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, FT_Done_FreeType};
    std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)> _face{nullptr, FT_Done_Face};
    // FreeType cannot read the kerning of modern fonts.
    std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> _shaper{nullptr, hb_font_destroy};
};

} // namespace skyrowan::bake
