#include "engine/display/text/BitmapFont.h"

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/core/Xml.h"
#include "engine/display/text/BuiltInFont.h"
#include "engine/display/text/Utf8.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace skyrowan {
namespace {

struct Registry {
    std::unordered_map<std::string, Ref<BitmapFont>> fonts;
    std::string defaultName;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

std::string keyOf(std::string_view name) {
    std::string key(name);
    std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return key;
}

std::uint64_t pairOf(char32_t first, char32_t second) {
    return std::uint64_t{first} << 32 | second;
}

double measure(const Xml& element, std::string_view key) {
    const double value = element.number(key);
    if (!std::isfinite(value)) {
        throw Error("A font's \"{}\" is not a number", key);
    }
    return value;
}

BitmapFont::Glyph readGlyph(const Texture& texture, const Xml& element) {
    const auto inPoints = [&](std::string_view key) { return measure(element, key) / texture.scale(); };
    const Rectangle area{inPoints("x"), inPoints("y"), inPoints("width"), inPoints("height")};
    return {area.isEmpty() ? nullptr : Texture::fromTexture(texture, {area}), inPoints("xoffset"), inPoints("yoffset"),
            inPoints("xadvance")};
}

} // namespace

void BitmapFont::registerFont(std::string_view name, Ref<BitmapFont> font) {
    registry().fonts[keyOf(name)] = std::move(font);
}

void BitmapFont::unregisterFont(std::string_view name) {
    registry().fonts.erase(keyOf(name));
}

BitmapFont* BitmapFont::find(std::string_view name) {
    if (name == BUILT_IN && !registry().fonts.contains(keyOf(name))) {
        registerFont(name, makeBuiltInFont());
    }
    const auto found = registry().fonts.find(keyOf(name));
    return found == registry().fonts.end() ? nullptr : found->second.get();
}

BitmapFont& BitmapFont::fallback() {
    BitmapFont* chosen = find(registry().defaultName);
    return chosen ? *chosen : *find(BUILT_IN);
}

void BitmapFont::setDefaultName(std::string name) {
    registry().defaultName = std::move(name);
}

void BitmapFont::construct(const Ref<Texture>& texture, const Xml& description) {
    const double scale = texture->scale();
    const Xml& info = description.child("info");
    const Xml& common = description.child("common");
    construct(info.attribute("face"), std::abs(measure(info, "size")) / scale, measure(common, "lineHeight") / scale);
    _baseline = measure(common, "base") / scale;
    _smoothing = info.attribute("smooth") != "0";
    for (const Xml& element : description.child("chars").children) {
        addGlyph(toUint32(measure(element, "id")), readGlyph(*texture, element));
    }
    for (const Xml& element : description.child("kernings").children) {
        addKerning(toUint32(measure(element, "first")), toUint32(measure(element, "second")),
                   measure(element, "amount") / scale);
    }
    if (_glyphs.empty()) {
        throw Error("The font \"{}\" has no characters", _name);
    }
}

void BitmapFont::construct(std::string name, double size, double lineHeight) {
    if (!(size > 0 && lineHeight > 0)) {
        throw Error("The font \"{}\" has no size or line height", name);
    }
    _name = std::move(name);
    _size = size;
    _lineHeight = lineHeight;
    _baseline = lineHeight;
}

void BitmapFont::addGlyph(char32_t character, Glyph glyph) {
    _glyphs[character] = std::move(glyph);
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    const auto found = _glyphs.find(character);
    return found == _glyphs.end() ? nullptr : &found->second;
}

bool BitmapFont::hasChars(std::string_view text) const {
    return std::ranges::all_of(decodeUtf8(text), [this](char32_t each) { return each <= U' ' || glyph(each); });
}

void BitmapFont::addKerning(char32_t first, char32_t second, double amount) {
    _kernings[pairOf(first, second)] = amount;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = _kernings.find(pairOf(first, second));
    return found == _kernings.end() ? 0 : found->second;
}

} // namespace skyrowan
