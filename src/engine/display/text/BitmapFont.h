#pragma once

#include "engine/core/Object.h"
#include "engine/render/Texture.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace skyrowan {

struct Xml;

/// A font whose characters are regions of a texture, and the registry in which text fields find it by name.
class BitmapFont : public Object {
public:
    struct Glyph {
        /// None for a blank.
        Ref<Texture> texture;
        double xOffset = 0;
        double yOffset = 0;
        double xAdvance = 0;
    };

    /// What a BMFont description says, in the texture's pixels and unchecked, so that a file thread can read it and
    /// leave the game's thread only the making of the glyphs.
    struct Description {
        struct Character {
            double id = 0;
            double x = 0;
            double y = 0;
            double width = 0;
            double height = 0;
            double xOffset = 0;
            double yOffset = 0;
            double xAdvance = 0;
        };
        struct Kerning {
            double first = 0;
            double second = 0;
            double amount = 0;
        };

        /// Given its `font` element.
        static Description read(const Xml& description);
        /// Given the document's text. Throws an `Error` when it is no XML.
        static Description parse(std::string_view text);
        /// Reads a document now and keeps what it says, which the first `parse` of the same text then takes instead of
        /// reading it: a process that forks many short games reads their fonts once. Throws as `parse` does.
        static void parseAhead(std::string_view text);

        std::string face;
        /// The file of its first page, as the document names it; empty when it names none.
        std::string page;
        double size = 0;
        double lineHeight = 0;
        double base = 0;
        bool isSmooth = true;
        std::vector<Character> characters;
        std::vector<Kerning> kernings;
    };

    /// The name of a tiny font of capitals that is always there; it is sharpest at multiples of size 7.
    static constexpr const char* BUILT_IN = "builtIn";

    /// Names are compared without regard to case.
    static void registerFont(std::string_view name, Ref<BitmapFont> font);
    static void unregisterFont(std::string_view name);
    /// None for a name that is not registered.
    static BitmapFont* find(std::string_view name);
    /// What stands in for a missing font: the one registered under the default name, else the built-in one.
    static BitmapFont& fallback();
    static void setDefaultName(std::string name);

    /// Reads a BMFont description, given its `font` element. Throws when it is not one.
    void construct(const Ref<Texture>& texture, const Xml& description);
    /// The same for a description that was read already.
    void construct(const Ref<Texture>& texture, const Description& description);
    /// Starts a font without characters.
    void construct(std::string name, double size, double lineHeight);

    const std::string& name() const { return _name; }
    double size() const { return _size; }
    double lineHeight() const { return _lineHeight; }
    double baseline() const { return _baseline; }
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool smooth) { _smoothing = smooth; }

    /// Starts reading the pixels of the font's page ahead of its first drawing.
    void prefetch() const;

    void addGlyph(char32_t character, Glyph glyph);
    /// None for a character that the font lacks.
    const Glyph* glyph(char32_t character) const;
    /// True when the font has every character of a UTF-8 text, white space aside.
    bool hasChars(std::string_view text) const;
    void addKerning(char32_t first, char32_t second, double amount);
    double kerning(char32_t first, char32_t second) const;

private:
    Ref<Texture> _page;
    std::string _name;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_map<std::uint64_t, double> _kernings;
    double _size = 0;
    double _lineHeight = 0;
    double _baseline = 0;
    bool _smoothing = true;
};

} // namespace skyrowan
