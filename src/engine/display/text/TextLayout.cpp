/*
 * Sets text into a box as scaled and tinted glyph patches. `TextLayout::of` picks the font, splits
 * the text into paragraphs and lets a `Typesetter` break and measure them, again at smaller sizes
 * if the box scales its text. Only the block chosen last is aligned and drawn. Lines are views
 * into the paragraphs, so the paragraphs must outlive every block made from them.
 */
#include "engine/display/text/TextLayout.h"

#include "engine/display/text/TextFormat.h"
#include "engine/display/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

constexpr double SMALLEST_AUTO_SIZE = 4;
// Bounds the work of scaling down: a size of 5000 drops to 1024 in the first step and then falls
// by 1 at a time.
constexpr double LARGEST_AUTO_SIZE = 1024;
/// In points: an overhang that nobody sees.
constexpr double TOLERANCE = 0.01;
constexpr char32_t NO_BREAK_SPACE = 0xa0;

bool isBlank(char32_t character) {
    return character == U' ' || character == U'\t';
}

/// French sets these off by a blank, but they never begin a line.
bool clingsToWord(char32_t character) {
    return std::u32string_view(U"!?:;").find(character) != std::u32string_view::npos;
}

// An empty text has no paragraph and so no line. Otherwise each break opens a new one, and "\r\n"
// counts once: "a\r\nb" gives two paragraphs, "a\n" gives "a" and an empty one.
std::vector<std::u32string> paragraphsOf(std::string_view text) {
    std::vector<std::u32string> paragraphs(text.empty() ? 0 : 1);
    char32_t previous = 0;
    for (const char32_t character : decodeUtf8(text)) {
        if (character != U'\n' && character != U'\r') {
            paragraphs.back() += character;
        } else if (character == U'\r' || previous != U'\r') {
            paragraphs.emplace_back();
        }
        previous = character;
    }
    return paragraphs;
}

/// Breaks and measures lines at one size, in points.
class Typesetter {
public:
    struct Line {
        std::u32string_view text;
        double width;
    };

    struct Block {
        std::vector<Line> lines;
        double width = 0;
        double height = 0;
        bool splitsWord = false;
    };

    // Keeps references to the font and the format, which must outlive it. A font made at 32 and
    // set at 16 has a scale of 0.5.
    Typesetter(const BitmapFont& font, const TextFormat& format, double size)
        : _font(font), _format(format), _scale(size / font.size()) {}

    Block set(const std::vector<std::u32string>& paragraphs, double wrapWidth) const {
        Block block;
        for (std::u32string_view rest : paragraphs) {
            // The body runs at least once, so an empty paragraph still makes an empty line. It
            // ends because `lengthThatFits` takes at least one character of a text that has any.
            do {
                const std::size_t length = lengthThatFits(rest, wrapWidth, block.splitsWord);
                block.lines.push_back(measured(rest.substr(0, length)));
                block.width = std::max(block.width, block.lines.back().width);
                rest.remove_prefix(length);
            } while (!rest.empty());
        }
        if (!block.lines.empty()) {
            // Leading lies only between lines, so the last line's is taken off: three lines of 20
            // with a leading of 4 at scale 1 are 3 * 24 - 4 = 68 high.
            block.height = static_cast<double>(block.lines.size()) * linePitch() - _format.leading() * _scale;
        }
        return block;
    }

    void draw(const Line& line, Point origin, TextLayout& layout) const {
        walk(line.text, [&](std::size_t, const BitmapFont::Glyph& glyph, double pen) {
            // A glyph without a texture draws nothing, though `walk` still moves the pen past it.
            if (glyph.texture) {
                Patch patch = Patch::showing(*glyph.texture);
                patch.transform(
                    {_scale, 0, 0, _scale, origin.x + pen + glyph.xOffset * _scale, origin.y + glyph.yOffset * _scale});
                patch.tint(_format.color());
                layout.patches.push_back(patch);
                layout.texture = glyph.texture;
            }
            return true;
        });
    }

    double linePitch() const { return (_font.lineHeight() + _format.leading()) * _scale; }

private:
    /// Visits each character that the font has, with its index and the pen's place, until the visitor says no.
    template <class Visitor>
    void walk(std::u32string_view text, Visitor visit) const {
        double pen = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const BitmapFont::Glyph* glyph =
                _font.glyph(isBlank(text[i]) || text[i] == NO_BREAK_SPACE ? U' ' : text[i]);
            // A character that the font lacks takes no room, but the indices still count it, so
            // they stay valid for cutting the text.
            if (!glyph) {
                continue;
            }
            if (i > 0 && _format.kerning()) {
                pen += _font.kerning(text[i - 1], text[i]) * _scale;
            }
            if (!visit(i, *glyph, pen)) {
                return;
            }
            pen += (glyph->xAdvance + _format.letterSpacing()) * _scale;
        }
    }

    /// Blanks at the end of a line take no room.
    Line measured(std::u32string_view text) const {
        double width = 0;
        walk(text, [&](std::size_t i, const BitmapFont::Glyph& glyph, double pen) {
            // The width ends at the last character that is not a blank, without the letter spacing
            // after it. A no-break space is no blank here and does count.
            width = isBlank(text[i]) ? width : pen + glyph.xAdvance * _scale;
            return true;
        });
        return {text, width};
    }

    /// A line ends after a blank or a hyphen, or else in the middle of a word that is wider than the box.
    std::size_t lengthThatFits(std::u32string_view text, double width, bool& splitsWord) const {
        std::size_t length = text.size();
        std::size_t wordStart = 0;
        walk(text, [&](std::size_t i, const BitmapFont::Glyph& glyph, double pen) {
            // The first character is taken even when it is wider than the box, or `set` would
            // never advance. Blanks never cause a break; they hang over the end of the line.
            if (i == 0 || isBlank(text[i])) {
                return true;
            }
            // A hyphen that begins its word allows no break after it: "-5" stays whole, while
            // "well-known" may break before "known".
            if ((isBlank(text[i - 1]) && !clingsToWord(text[i])) || (text[i - 1] == U'-' && i > wordStart + 1)) {
                wordStart = i;
            }
            if (pen + glyph.xAdvance * _scale <= width + TOLERANCE) {
                return true;
            }
            // With letters 10 wide and a box of 50, "the cat" overflows at "a", which ends at 60;
            // `wordStart` is 4, so the line is "the ". At `wordStart` 0 the line holds no earlier
            // break, so the word itself is cut.
            splitsWord = splitsWord || wordStart == 0;
            length = wordStart == 0 ? i : wordStart;
            return false;
        });
        return length;
    }

    const BitmapFont& _font;
    const TextFormat& _format;
    double _scale;
};

// A cut word counts as not fitting, so `autoScale` goes on shrinking until words stay whole or the
// smallest size is near.
bool fits(const Typesetter::Block& block, const TextLayout::Box& box) {
    return !block.splitsWord && block.width <= box.width + TOLERANCE && block.height <= box.height + TOLERANCE;
}

void arrange(const Typesetter& typesetter, const Typesetter::Block& block, const TextFormat& format,
             TextLayout& layout) {
    // Negative when the block is higher than the box and the fraction is not 0: the text then
    // starts above the box.
    double y = (layout.height - block.height) * Align::fraction(format.verticalAlign());
    for (const Typesetter::Line& line : block.lines) {
        typesetter.draw(line, {(layout.width - line.width) * Align::fraction(format.horizontalAlign()), y}, layout);
        y += typesetter.linePitch();
    }
}

} // namespace

TextLayout TextLayout::of(std::string_view text, const TextFormat& format, const Box& box) {
    TextLayout layout;
    BitmapFont* named = BitmapFont::find(format.font());
    layout.font = named ? named : &BitmapFont::fallback();
    layout.usesFallback = !named;

    const std::vector<std::u32string> paragraphs = paragraphsOf(text);
    const double wrapWidth = box.wordWrap ? box.width : HUGE_VAL;
    const auto setAt = [&](double size) { return Typesetter(*layout.font, format, size).set(paragraphs, wrapWidth); };
    // A size of -2 with a font made at 16 gives 32.
    double size = format.size() < 0 ? -format.size() * layout.font->size() : format.size();
    Typesetter::Block block = setAt(size);
    // Stops before a step would go below the smallest size, so the text may still overflow
    // afterwards; a size that starts below it is left alone.
    while (box.autoScale && !fits(block, box) && size - 1 >= SMALLEST_AUTO_SIZE) {
        size = std::min(size - 1, LARGEST_AUTO_SIZE);
        block = setAt(size);
    }

    layout.width = std::isinf(box.width) ? block.width : box.width;
    layout.height = std::isinf(box.height) ? block.height : box.height;
    layout.numLines = static_cast<int>(block.lines.size());
    layout.size = size;
    layout.overflows = !block.lines.empty() && !fits(block, box);
    // Needs the layout's width and height set above, since lines are aligned within them.
    arrange(Typesetter(*layout.font, format, size), block, format, layout);
    return layout;
}

} // namespace skyrowan
