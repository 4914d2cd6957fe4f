/*
 * Draws a tiny font from numbers in the code, so it needs no file. The patterns are painted side
 * by side into one bitmap, which becomes a texture; each character is then a region of it. Small
 * and marked letters are added last, because they reuse the glyphs of characters that must already
 * be there.
 */
#include "engine/display/text/BuiltInFont.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace skyrowan {
namespace {

constexpr int GLYPH_WIDTH = 3;
constexpr int GLYPH_HEIGHT = 5;
// The extra column is the gap between letters, both in the bitmap and in the advance.
constexpr int CELL_WIDTH = GLYPH_WIDTH + 1;
constexpr int LINE_HEIGHT = GLYPH_HEIGHT + 2;

/// From the blank to the underscore; each octal digit is a row, from the top.
constexpr int PATTERNS[] = {
    000000, 022202, 055000, 057575, 036236, 051245, 025253, 022000, 012221, 042224, 005250, 002720, 000024,
    000700, 000002, 011244, 075557, 026227, 071747, 071317, 055711, 074717, 074757, 071122, 075757, 075717,
    002020, 002024, 012421, 007070, 042124, 061202, 075743, 025755, 065656, 034443, 065556, 074647, 074644,
    034553, 055755, 072227, 011152, 055655, 044447, 057755, 065555, 025552, 065644, 025563, 065655, 034216,
    072222, 055557, 055552, 055775, 055255, 055222, 071247, 032223, 044211, 062226, 025000, 000007,
};
constexpr int GLYPH_COUNT = std::size(PATTERNS);

/// Letters of the five languages that the font has no room to mark, each drawn as the letter it marks, so that a
/// sentence keeps all its letters.
constexpr std::pair<char32_t, char> MARKED[] = {
    {U'ä', 'A'}, {U'à', 'A'}, {U'â', 'A'}, {U'á', 'A'}, {U'Ä', 'A'}, {U'À', 'A'},  {U'Â', 'A'}, {U'Á', 'A'},
    {U'é', 'E'}, {U'è', 'E'}, {U'ê', 'E'}, {U'ë', 'E'}, {U'É', 'E'}, {U'È', 'E'},  {U'Ê', 'E'}, {U'Ë', 'E'},
    {U'í', 'I'}, {U'ì', 'I'}, {U'î', 'I'}, {U'ï', 'I'}, {U'Í', 'I'}, {U'Ì', 'I'},  {U'Î', 'I'}, {U'Ï', 'I'},
    {U'ö', 'O'}, {U'ò', 'O'}, {U'ô', 'O'}, {U'ó', 'O'}, {U'Ö', 'O'}, {U'Ò', 'O'},  {U'Ô', 'O'}, {U'Ó', 'O'},
    {U'ü', 'U'}, {U'ù', 'U'}, {U'û', 'U'}, {U'ú', 'U'}, {U'Ü', 'U'}, {U'Ù', 'U'},  {U'Û', 'U'}, {U'Ú', 'U'},
    {U'ç', 'C'}, {U'Ç', 'C'}, {U'ñ', 'N'}, {U'Ñ', 'N'}, {U'ß', 'S'}, {U'’', '\''}, {U'«', '"'}, {U'»', '"'},
};

Bitmap drawGlyphs() {
    Bitmap bitmap = Bitmap::filled(GLYPH_COUNT * CELL_WIDTH, GLYPH_HEIGHT, 0, 0);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Each row takes three bits, the top one highest: y = 0 shifts by 12 and y = 4 by 0,
            // and the mask keeps one octal digit.
            const int row = PATTERNS[x / CELL_WIDTH] >> GLYPH_WIDTH * (GLYPH_HEIGHT - 1 - y) & 07;
            // The leftmost pixel is the digit's highest bit. In the cell's fourth column 04 is
            // shifted down to 0, so the gap stays clear.
            if (row & 04 >> x % CELL_WIDTH) {
                // Four bytes of 255 make an opaque white pixel, which tinting can turn into any
                // colour.
                std::fill_n(bitmap.pixels.begin() + std::ptrdiff_t{4} * (y * bitmap.width + x), 4, 255);
            }
        }
    }
    return bitmap;
}

} // namespace

Ref<BitmapFont> makeBuiltInFont() {
    const Ref<Texture> texture = Texture::fromBitmap(drawGlyphs());
    Ref<BitmapFont> font = make<BitmapFont>(BitmapFont::BUILT_IN, LINE_HEIGHT, LINE_HEIGHT);
    // Without smoothing the pixels keep hard edges when enlarged.
    font->setSmoothing(false);
    for (int i = 0; i < GLYPH_COUNT; ++i) {
        const Rectangle area{1.0 * i * CELL_WIDTH, 0, GLYPH_WIDTH, GLYPH_HEIGHT};
        // An offset of 1 leaves one empty row above the 5 drawn ones and one below, filling the
        // line height of 7.
        font->addGlyph(U' ' + i, {Texture::fromTexture(*texture, {area}), 0, 1, CELL_WIDTH});
    }
    for (char32_t letter = U'a'; letter <= U'z'; ++letter) {
        // The glyph is copied, but its texture region is the capital's.
        font->addGlyph(letter, *font->glyph(letter - U'a' + U'A'));
    }
    for (const auto& [marked, letter] : MARKED) {
        font->addGlyph(marked, *font->glyph(static_cast<char32_t>(letter)));
    }
    return font;
}

} // namespace skyrowan
