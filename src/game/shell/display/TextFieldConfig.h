/*
 * Holds the settings of one text format, with defaults for whatever the configuration leaves out.
 */
#pragma once

#include "foundation/records/Record.h"

#include <string>

namespace skyrowan {

/// A named text format of the display configuration.
class TextFieldConfig : public Record<TextFieldConfig> {
public:
    static void describe(Members<TextFieldConfig>& members);

    std::string fontName = "fontMainRegularOutlineBlue";
    int fontSize = 20;
    std::string hAlign = "center";
    std::string vAlign = "center";
    bool italic = false;
    bool bold = false;
    bool autoScale = false;
    bool autoSize = false;
    bool border = false;
    // These limits replace those in the caller's options only when the format is forced.
    int sizeMin = 0;
    int sizeMax = 256;
    // Offsets used only with a forced format, multiplied by the text scale.
    double dx = 0;
    double dy = 0;
};

} // namespace skyrowan
