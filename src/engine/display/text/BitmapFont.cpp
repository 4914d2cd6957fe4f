/*
 * Builds fonts from BMFont descriptions and keeps them in a registry by name. A description is
 * first read into plain numbers without checks; constructing the font then checks them, converts
 * pixels to points by the texture's scale and cuts one subtexture for each visible character.
 * Glyphs and kernings end up in hash maps that are queried by character. Looking up a font may
 * create the built-in one, which therefore needs no registration.
 */
#include "engine/display/text/BitmapFont.h"

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/core/ParsedAhead.h"
#include "engine/core/Xml.h"
#include "engine/display/Display.h"
#include "engine/display/text/BuiltInFont.h"
#include "engine/display/text/Utf8.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace skyrowan {

/// The fonts by name, and the name of the one that stands in for a missing font.
struct FontRegistry {
    std::unordered_map<std::string, Ref<BitmapFont>> fonts;
    std::string defaultName;
};

namespace {

/// The display in use's, so that a game's fonts go with its screen and two games side by side each find their own;
/// without a display, the process's.
FontRegistry& registry() {
    Display* display = Display::current();
    if (!display) {
        static FontRegistry process;
        return process;
    }
    std::shared_ptr<FontRegistry>& fonts = display->fonts();
    // The display starts without a registry; the first access makes it.
    if (!fonts) {
        fonts = std::make_shared<FontRegistry>();
    }
    return *fonts;
}

std::string keyOf(std::string_view name) {
    std::string key(name);
    // The letter is taken as unsigned because `std::tolower` is undefined for negative values,
    // which bytes above 127 would give where `char` is signed.
    std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return key;
}

std::uint64_t pairOf(char32_t first, char32_t second) {
    // The first character fills the upper 32 bits, so order counts: "AV" gives 65 · 2^32 + 86 and
    // "VA" gives 86 · 2^32 + 65, two separate kernings.
    return std::uint64_t{first} << 32 | second;
}

// Descriptions are read unchecked, so each of their numbers passes through here before it is used;
// NaN and infinity throw with the attribute's name.
double measure(double value, std::string_view key) {
    if (!std::isfinite(value)) {
        throw Error("A font's \"{}\" is not a number", key);
    }
    return value;
}

BitmapFont::Glyph makeGlyph(const Texture& texture, const BitmapFont::Description::Character& character) {
    // A width of 20 pixels in a texture of scale 2 becomes 10 points.
    const auto inPoints = [&](double value, std::string_view key) { return measure(value, key) / texture.scale(); };
    const Rectangle area{inPoints(character.x, "x"), inPoints(character.y, "y"), inPoints(character.width, "width"),
                         inPoints(character.height, "height")};
    // An empty area, such as a blank's, gets no texture but keeps its advance, so it still moves
    // the text on.
    return {area.isEmpty() ? nullptr : Texture::fromTexture(texture, {area}), inPoints(character.xOffset, "xoffset"),
            inPoints(character.yOffset, "yoffset"), inPoints(character.xAdvance, "xadvance")};
}

} // namespace

void BitmapFont::registerFont(std::string_view name, Ref<BitmapFont> font) {
    registry().fonts[keyOf(name)] = std::move(font);
}

void BitmapFont::unregisterFont(std::string_view name) {
    registry().fonts.erase(keyOf(name));
}

BitmapFont* BitmapFont::find(std::string_view name) {
    // The built-in font is made once per registry, when it is first asked for. A font already
    // registered under its name is left in place.
    if (name == BUILT_IN && !registry().fonts.contains(keyOf(name))) {
        registerFont(name, makeBuiltInFont());
    }
    const auto found = registry().fonts.find(keyOf(name));
    return found == registry().fonts.end() ? nullptr : found->second.get();
}

BitmapFont& BitmapFont::fallback() {
    BitmapFont* chosen = find(registry().defaultName);
    // Looking up the built-in name registers that font if need be, so the second result is never
    // null.
    return chosen ? *chosen : *find(BUILT_IN);
}

void BitmapFont::setDefaultName(std::string name) {
    registry().defaultName = std::move(name);
}

BitmapFont::Description BitmapFont::Description::read(const Xml& description) {
    const Xml& info = description.child("info");
    const Xml& common = description.child("common");
    Description said{.face = info.attribute("face"),
                     .page = description.child("pages").child("page").attribute("file"),
                     .size = info.number("size"),
                     .lineHeight = common.number("lineHeight"),
                     .base = common.number("base"),
                     .isSmooth = info.attribute("smooth") != "0"};
    const auto& characters = description.child("chars").children;
    said.characters.reserve(characters.size());
    for (const Xml& element : characters) {
        said.characters.push_back({element.number("id"), element.number("x"), element.number("y"),
                                   element.number("width"), element.number("height"), element.number("xoffset"),
                                   element.number("yoffset"), element.number("xadvance")});
    }
    const auto& kernings = description.child("kernings").children;
    said.kernings.reserve(kernings.size());
    for (const Xml& element : kernings) {
        said.kernings.push_back({element.number("first"), element.number("second"), element.number("amount")});
    }
    return said;
}

BitmapFont::Description BitmapFont::Description::parse(std::string_view text) {
    if (auto said = ParsedAhead<Description>::instance().take(text)) {
        return std::move(*said);
    }
    return read(Xml::parse(text));
}

void BitmapFont::Description::parseAhead(std::string_view text) {
    // The reading comes before the keeping, so a document that throws leaves nothing behind.
    ParsedAhead<Description>::instance().keep(text, read(Xml::parse(text)));
}

void BitmapFont::construct(const Ref<Texture>& texture, const Xml& description) {
    construct(texture, Description::read(description));
}

void BitmapFont::construct(const Ref<Texture>& texture, const Description& description) {
    _page = texture;
    const double scale = texture->scale();
    // BMFont writes a negative size when it matches the character height instead of the line
    // height; only the magnitude matters here. A size of -32 at scale 2 gives 16 points.
    const double size = std::abs(measure(description.size, "size")) / scale;
    construct(description.face, size, measure(description.lineHeight, "lineHeight") / scale);
    // This must follow the call above, which sets the baseline to the line height.
    _baseline = measure(description.base, "base") / scale;
    _smoothing = description.isSmooth;
    for (const Description::Character& character : description.characters) {
        const char32_t id = toUint32(measure(character.id, "id"));
        addGlyph(id, makeGlyph(*texture, character));
    }
    for (const Description::Kerning& kerning : description.kernings) {
        const char32_t first = toUint32(measure(kerning.first, "first"));
        const char32_t second = toUint32(measure(kerning.second, "second"));
        addKerning(first, second, measure(kerning.amount, "amount") / scale);
    }
    // Checked last, after all characters are added, so a font made from a description has at least
    // one glyph.
    if (_glyphs.empty()) {
        throw Error("The font \"{}\" has no characters", _name);
    }
}

void BitmapFont::construct(std::string name, double size, double lineHeight) {
    // Written as a negated condition so that NaN, for which every comparison is false, is refused
    // along with zero and negative values.
    if (!(size > 0 && lineHeight > 0)) {
        throw Error("The font \"{}\" has no size or line height", name);
    }
    _name = std::move(name);
    _size = size;
    _lineHeight = lineHeight;
    _baseline = lineHeight;
}

void BitmapFont::prefetch() const {
    if (_page) {
        _page->prefetch();
    }
}

void BitmapFont::addGlyph(char32_t character, Glyph glyph) {
    // A character added twice keeps its last glyph, and pointers to its entry then see the new
    // one.
    _glyphs[character] = std::move(glyph);
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    const auto found = _glyphs.find(character);
    // The pointer leads into the map; adding further characters does not invalidate it, as
    // `std::unordered_map` keeps its elements in place.
    return found == _glyphs.end() ? nullptr : &found->second;
}

bool BitmapFont::hasChars(std::string_view text) const {
    // Everything up to the blank, line breaks and tabs included, passes without a glyph, and so
    // does an empty text.
    return std::ranges::all_of(decodeUtf8(text), [this](char32_t each) { return each <= U' ' || glyph(each); });
}

void BitmapFont::addKerning(char32_t first, char32_t second, double amount) {
    _kernings[pairOf(first, second)] = amount;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = _kernings.find(pairOf(first, second));
    // A pair without an entry needs no adjustment.
    return found == _kernings.end() ? 0 : found->second;
}

} // namespace skyrowan
