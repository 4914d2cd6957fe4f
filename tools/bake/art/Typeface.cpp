/*
 * Measures and traces single characters through FreeType, and gets the kerning of pairs by shaping
 * them with HarfBuzz. Both work in the font's own units, which are divided by the units per em on
 * the way out. Glyphs are loaded into the one slot of the face, so each load replaces the last and
 * its result must be used before the next.
 */
#include "bake/art/Typeface.h"

#include <cstdint>

#include <freetype/ftoutln.h>

#include "bake/support/Problems.h"

namespace skyrowan::bake {

namespace {

int moveTo(const FT_Vector* to, void* pen) {
    // FreeType reports no end of a contour, so each new one closes the one before; trace closes
    // the last.
    cairo_close_path(static_cast<cairo_t*>(pen));
    cairo_move_to(static_cast<cairo_t*>(pen), to->x, to->y);
    return 0;
}

int lineTo(const FT_Vector* to, void* pen) {
    cairo_line_to(static_cast<cairo_t*>(pen), to->x, to->y);
    return 0;
}

int conicTo(const FT_Vector* control, const FT_Vector* to, void* pen) {
    double x = 0;
    double y = 0;
    cairo_get_current_point(static_cast<cairo_t*>(pen), &x, &y);
    // Cairo has only cubic curves. Each control point lies two thirds of the way from an end to
    // the quadratic's control: along one axis, 0, 30, 60 gives 20 and 40.
    const auto towards = [](double end, double middle) { return (end + 2 * middle) / 3; };
    cairo_curve_to(static_cast<cairo_t*>(pen), towards(x, control->x), towards(y, control->y),
                   towards(to->x, control->x), towards(to->y, control->y), to->x, to->y);
    return 0;
}

int cubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* pen) {
    cairo_curve_to(static_cast<cairo_t*>(pen), first->x, first->y, second->x, second->y, to->x, to->y);
    return 0;
}

} // namespace

Typeface::Typeface(const fs::path& file) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    _library.reset(library);
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
        refuse("cannot read the font {}", file.string());
    }
    _face.reset(face);

    auto* blob = hb_blob_create_from_file(file.c_str());
    auto* tables = hb_face_create(blob, 0);
    _shaper.reset(hb_font_create(tables));
    // The font holds its own reference to the face, and the face to the blob, so only the local
    // references end here.
    hb_face_destroy(tables);
    hb_blob_destroy(blob);
}

bool Typeface::has(char32_t character) const {
    // Index 0 stands for a missing glyph.
    return FT_Get_Char_Index(_face.get(), character) != 0;
}

double Typeface::advance(char32_t character) const {
    return static_cast<double>(load(character)->metrics.horiAdvance) / _face->units_per_EM;
}

double Typeface::kerning(char32_t first, char32_t second) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    const std::uint32_t pair[] = {first, second};
    hb_buffer_add_utf32(buffer.get(), pair, 2, 0, 2);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_shaper.get(), buffer.get(), nullptr, 0);
    // A pair that merges into one glyph, as a ligature does, has no kerning to measure.
    if (hb_buffer_get_length(buffer.get()) != 2) {
        return 0;
    }
    const auto glyph = hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint;
    const double kerned = hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance;
    // The first glyph's shaped advance less its plain one: 550 against 600 at 1000 units per em
    // gives -0.05.
    return (kerned - hb_font_get_glyph_h_advance(_shaper.get(), glyph)) / _face->units_per_EM;
}

void Typeface::trace(char32_t character, cairo_t* pen) const {
    constexpr FT_Outline_Funcs TRACER = {moveTo, lineTo, conicTo, cubicTo, 0, 0};
    cairo_save(pen);
    // Font outlines have y pointing up, hence the negative scale. Cairo's restore brings back the
    // scale but leaves the path in place.
    cairo_scale(pen, 1.0 / _face->units_per_EM, -1.0 / _face->units_per_EM);
    FT_Outline_Decompose(&load(character)->outline, &TRACER, pen);
    cairo_close_path(pen);
    cairo_restore(pen);
}

FT_GlyphSlot Typeface::load(char32_t character) const {
    // Unscaled loading keeps font units and needs no size set on the face.
    if (FT_Load_Char(_face.get(), character, FT_LOAD_NO_SCALE) != 0) {
        refuse("cannot read the glyph U+{:04X}", static_cast<unsigned>(character));
    }
    return _face->glyph;
}

} // namespace skyrowan::bake
