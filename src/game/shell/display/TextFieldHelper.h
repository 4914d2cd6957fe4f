#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace skyrowan {

class TextField;

/// What a caller of `TextFieldHelper::createTF` sets in place of the named format; empty and 0 leave it to the format.
struct TextFieldOptions {
    /// Multiplies the size by the text scale.
    bool fitToScreen = false;
    double fontSize = 0;
    std::string fontName = {};
    std::string hAlign = {};
    std::string vAlign = {};
    std::string text = {};
    int sizeMin = 0;
    int sizeMax = 256;
    /// Takes font, size, bounds and alignment from the format whatever is set here, and its offset too.
    bool forceFormat = false;
};

/// Builds text fields from the named text formats of the display configuration.
class TextFieldHelper {
public:
    static constexpr const char* DEFAULT_FORMAT = "DefaultTextFormat";

    TextFieldHelper() = delete;

    static Ref<TextField> createTF(double width, double height, const std::string& formatName,
                                   const TextFieldOptions& options = {});
    /// The font's "_big" or "_normal" variant for that size, when there is one.
    static std::string getSizeCorrectedFontName(const std::string& fontName, double size);
};

} // namespace skyrowan
