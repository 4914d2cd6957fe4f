/*
 * Draws a fixed set of characters in one style onto a packed page and describes them in BMFont
 * XML. The constructor loads the faces, measures each character's ink box and packs copies of the
 * boxes; page then paints the characters at those places, and description writes the same places
 * down. Characters, ink boxes and places run in step by index. Glyphs are traced in ems with the
 * baseline at y 0 and negative values above it, and become texels through the pen's scale or
 * toTexels.
 */
#include "bake/art/BitmapFont.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "bake/art/Packer.h"
#include "bake/support/Problems.h"
#include "bake/support/Text.h"

namespace skyrowan::bake {

namespace {

// The baseline lies where it centres capitals and digits in their line.
constexpr double LINE_HEIGHT = 1.14;
// At size 100 a line has 114 rows, with capitals from about row 21 down to row 91.
constexpr double BASELINE = 0.91;
constexpr double CAP_HEIGHT = 0.7;
constexpr int MAX_SIZE = 256;

double channel(int color, int shift) {
    // The shift binds tighter than the mask: 0xFF8000 with shift 8 gives 0x80, or 128 / 255.
    return (color >> shift & 0xFF) / 255.0;
}

/// Fills the path and widens it by a stroke, keeping the path.
void paintPath(cairo_t* pen, double stroke) {
    cairo_set_line_width(pen, stroke);
    cairo_stroke_preserve(pen);
    cairo_fill_preserve(pen);
}

} // namespace

const std::u32string& fontCharacters() {
    static const auto characters = [] {
        std::u32string all;
        for (char32_t character = U' '; character <= U'ÿ'; ++character) {
            // Leaves out U+007F to U+009F, which are control characters without a glyph.
            if (character <= U'~' || character >= U'\u00A0') {
                all += character;
            }
        }
        return all + U"ŒœŸ‘’‚“”„–—…•€™∞−";
    }();
    return characters;
}

BitmapFont::BitmapFont(FontStyle style) : _style(std::move(style)) {
    // Checked before anything is measured, because inkOf divides by the size.
    if (_style.size < 1 || _style.size > MAX_SIZE) {
        refuse("a size must be 1 to {}", MAX_SIZE);
    }
    for (const auto& file : _style.faces) {
        _faces.emplace_back(file);
    }
    for (const char32_t character : fontCharacters()) {
        // A style without any face is refused here, as faceOf finds none, so describeKernings can
        // rely on a first face.
        _inks.push_back(inkOf(character));
    }
    // Packing moves only the copies; the originals keep each box's offset from the pen, which page
    // and describeGlyphs need.
    _places = _inks;
    _page = packRegions(_places);
}

Canvas BitmapFont::page() const {
    Canvas canvas(_page.width, _page.height);
    for (std::size_t i = 0; i < _places.size(); ++i) {
        const auto pen = canvas.pen();
        // Puts the glyph's origin where its ink box lands on its place: a box at 2, -30 placed at
        // 50, 100 needs the origin at 48, 130. This is in texels and so comes before the scale.
        cairo_translate(pen.get(), _places[i].x - _inks[i].x, _places[i].y - _inks[i].y);
        cairo_scale(pen.get(), _style.size, _style.size);
        paint(fontCharacters()[i], pen.get());
    }
    return canvas;
}

std::string BitmapFont::description(const std::string& name) const {
    return fmt::format(R"(<font>
<info face="{0}" size="{1}" unicode="1" smooth="1"/>
<common lineHeight="{2}" base="{3}" scaleW="{4}" scaleH="{5}" pages="1"/>
<pages><page id="0" file="{0}.tex"/></pages>
<chars count="{6}">
{7}</chars>
<kernings>
{8}</kernings>
</font>
)",
                       escapeXml(name), _style.size, toTexels(LINE_HEIGHT), toTexels(BASELINE), _page.width,
                       _page.height, _places.size(), describeGlyphs(), describeKernings());
}

const Typeface& BitmapFont::faceOf(char32_t character) const {
    // A borrowed character is sought from the second face on, and is refused rather than taken
    // from the first if no later face has it.
    const bool isBorrowed = _faces.size() > 1 && _style.borrowed.find(character) != std::u32string::npos;
    const auto face = std::find_if(_faces.begin() + (isBorrowed ? 1 : 0), _faces.end(),
                                   [&](const auto& each) { return each.has(character); });
    if (face == _faces.end()) {
        refuse("no face has U+{:04X}; name a second one", static_cast<unsigned>(character));
    }
    return *face;
}

Region BitmapFont::inkOf(char32_t character) const {
    // One texel is enough, since only the path's extents are read, and these ignore the surface's
    // size.
    Canvas scratch(1, 1);
    const auto pen = scratch.pen();
    cairo_scale(pen.get(), _style.size, _style.size);
    faceOf(character).trace(character, pen.get());
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    cairo_path_extents(pen.get(), &left, &top, &right, &bottom);
    // A blank such as the space gets an empty box, yet keeps its index and its advance.
    if (left == right) {
        return {};
    }
    // Strokes reach half their width beyond the contour, and one texel is added for smoothed
    // edges. At size 40 with an outline of 0.1, that is 0.05 + 0.025 ems, or 3 texels. The drop
    // widens the box only downwards.
    const double margin = std::max(_style.outline, _style.fatten) / 2 + 1.0 / _style.size;
    const int x = toTexels(left - margin);
    const int y = toTexels(top - margin);
    return {x, y, toTexels(right + margin) - x, toTexels(bottom + margin + _style.drop) - y};
}

void BitmapFont::paint(char32_t character, cairo_t* pen) const {
    const auto traceAt = [&](double y) {
        cairo_new_path(pen);
        cairo_translate(pen, 0, y);
        faceOf(character).trace(character, pen);
        // Cairo fixes a path's points as they are traced, so undoing the shift leaves the path in
        // place and the gradient tied to the baseline.
        cairo_translate(pen, 0, -y);
    };
    cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
    if (_style.outline > 0) {
        const int color = _style.outlineColor;
        cairo_set_source_rgb(pen, channel(color, 16), channel(color, 8), channel(color, 0));
        // The dropped copy comes first so that the outline proper covers it.
        for (const double y : {_style.drop, 0.0}) {
            traceAt(y);
            paintPath(pen, _style.outline);
        }
    }
    // The fill comes last, over the inner half of the outline.
    traceAt(0);
    useFill(pen);
    paintPath(pen, _style.fatten);
}

void BitmapFont::useFill(cairo_t* pen) const {
    auto* gradient = cairo_pattern_create_linear(0, -CAP_HEIGHT, 0, 0);
    // Three colours sit at 0, 0.5 and 1. The lower bound of 1 avoids dividing by zero for a single
    // colour, which sits at 0 and fills everything.
    const double spacing = 1.0 / std::max<double>(1, _style.fill.size() - 1.0);
    for (std::size_t i = 0; i < _style.fill.size(); ++i) {
        const int color = _style.fill[i];
        cairo_pattern_add_color_stop_rgb(gradient, i * spacing, channel(color, 16), channel(color, 8),
                                         channel(color, 0));
    }
    cairo_set_source(pen, gradient);
    // The pen holds its own reference to the pattern.
    cairo_pattern_destroy(gradient);
}

std::string BitmapFont::describeGlyphs() const {
    std::string text;
    for (std::size_t i = 0; i < _places.size(); ++i) {
        const char32_t character = fontCharacters()[i];
        const auto& [x, y, width, height] = _places[i];
        // The ink box counts from the baseline, while yoffset counts from the line's top: at size
        // 100, a box at -71 gets 91 - 71 = 20. Half of the tracking goes before the glyph, and the
        // advance holds all of it.
        text += fmt::format(
            R"(<char id="{}" x="{}" y="{}" width="{}" height="{}" xoffset="{}" yoffset="{}" xadvance="{}" page="0"/>)",
            static_cast<unsigned>(character), x, y, width, height, _inks[i].x + toTexels(_style.tracking / 2),
            _inks[i].y + toTexels(BASELINE), toTexels(faceOf(character).advance(character) + _style.tracking));
        text += '\n';
    }
    return text;
}

std::string BitmapFont::describeKernings() const {
    // Pairs of accented letters would multiply the file, which is parsed at every start, for little gain.
    constexpr std::u32string_view KERNED = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzäéö.,'’";
    constexpr double SMALLEST_KERNING = 0.025;
    std::string text;
    for (const char32_t first : KERNED) {
        for (const char32_t second : KERNED) {
            // Kerning comes from the first face alone, even for characters drawn from another.
            const double kerning = _faces.front().kerning(first, second);
            if (std::abs(kerning) >= SMALLEST_KERNING) {
                text += fmt::format("<kerning first=\"{}\" second=\"{}\" amount=\"{}\"/>\n",
                                    static_cast<unsigned>(first), static_cast<unsigned>(second), toTexels(kerning));
            }
        }
    }
    return text;
}

int BitmapFont::toTexels(double ems) const {
    return static_cast<int>(std::lround(ems * _style.size));
}

} // namespace skyrowan::bake
