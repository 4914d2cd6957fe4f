#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/art/Canvas.h"
#include "bake/art/Typeface.h"

namespace skyrowan::bake {

/// The characters that every font holds.
const std::u32string& fontCharacters();

/// How a font looks; lengths are in ems.
struct FontStyle {
    /// Each character comes from the first face that has it.
    std::vector<std::filesystem::path> faces;
    /// Characters that the first face draws too like others, taken from the next face that has them.
    std::u32string borrowed;
    int size = 0;
    /// Colours from the top of the capitals down to the baseline.
    std::vector<int> fill;
    int outlineColor = 0;
    double outline = 0;
    /// How much lower a second copy of the outline lies.
    double drop = 0;
    /// A stroke in the fill's colour.
    double fatten = 0;
    double tracking = 0;
};

/// One style of a typeface laid out on a page of glyphs, with its BMFont description.
class BitmapFont {
public:
    explicit BitmapFont(FontStyle style);

    Canvas page() const;
    std::string description(const std::string& name) const;

private:
    const Typeface& faceOf(char32_t character) const;
    Region inkOf(char32_t character) const;
    void paint(char32_t character, cairo_t* pen) const;
    void useFill(cairo_t* pen) const;
    std::string describeGlyphs() const;
    std::string describeKernings() const;
    int toTexels(double ems) const;

    FontStyle _style;
    std::vector<Typeface> _faces;
    /// For each of `fontCharacters`, its box relative to the pen, and its place on the page.
    std::vector<Region> _inks;
    std::vector<Region> _places;
    Region _page;
};

} // namespace skyrowan::bake
