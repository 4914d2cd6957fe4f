#pragma once

#include "engine/display/Patch.h"
#include "engine/display/text/BitmapFont.h"

#include <string_view>
#include <vector>

namespace skyrowan {

class TextFormat;

/// A text set into a box, ready to draw.
struct TextLayout {
    /// An infinite side takes the size of the text.
    struct Box {
        double width = 0;
        double height = 0;
        bool wordWrap = true;
        bool autoScale = false;
    };

    static TextLayout of(std::string_view text, const TextFormat& format, const Box& box);

    Ref<BitmapFont> font;
    /// True when the format's font was missing.
    bool usesFallback = false;
    /// Any glyph's: they share a page.
    Ref<Texture> texture;
    std::vector<Patch> patches;
    double width = 0;
    double height = 0;
    int numLines = 0;
    /// The size at which the letters are set: less than the format's where the box made them smaller.
    double size = 0;
    bool overflows = false;
};

} // namespace skyrowan
