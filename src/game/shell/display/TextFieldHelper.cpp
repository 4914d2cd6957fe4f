/*
 * Creates text fields from a named format and the caller's options. The named format is laid over
 * the default one, the gaps in the options are filled from the result, and size, font and
 * alignment are worked out from that. Bold, italic, border and automatic sizing come from the
 * format alone.
 */
#include "game/shell/display/TextFieldHelper.h"

#include "engine/display/text/BitmapFont.h"
#include "engine/display/text/TextField.h"
#include "foundation/config/Config.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/display/TextFieldConfig.h"

#include <algorithm>

namespace skyrowan {
namespace {

// The first size that asks for the "_big" font: 30 does, 29 does not.
constexpr double BIG_FROM_SIZE = 30;
constexpr std::uint32_t WHITE = 0xffffff;

Ref<TextFieldConfig> formatNamed(const std::string& name) {
    const Value keys = Value::map();
    // The default format comes first, so that the named one overwrites it key by key. Nulls are
    // skipped: a null "fontSize" in the named format leaves the default format's size standing.
    for (const Value& entry :
         {Config::getDisplayConfig(TextFieldHelper::DEFAULT_FORMAT), Config::getDisplayConfig(name)}) {
        for (const auto& [key, value] : entry.members()) {
            if (!value.isNull()) {
                keys.set(key, value);
            }
        }
    }
    return make<TextFieldConfig>(keys);
}

/// The options with whatever they leave open, or may not set, taken from the format.
TextFieldOptions completed(TextFieldOptions options, const TextFieldConfig& format) {
    // A forced format wins even over a value that was given; otherwise only an empty text is
    // filled.
    const auto choose = [&options](const std::string& given, const std::string& own) {
        return options.forceFormat || given.empty() ? own : given;
    };
    options.fontName = choose(options.fontName, format.fontName);
    options.hAlign = choose(options.hAlign, format.hAlign);
    options.vAlign = choose(options.vAlign, format.vAlign);
    // A size of zero or less counts as not given.
    if (options.forceFormat || !(options.fontSize > 0)) {
        options.fontSize = format.fontSize;
    }
    if (options.forceFormat) {
        options.sizeMin = format.sizeMin;
        options.sizeMax = format.sizeMax;
    }
    return options;
}

TextFormat textFormatOf(const TextFieldOptions& options) {
    const double size = options.fontSize * (options.fitToScreen ? DisplayManager::textScale() : 1);
    // The limits apply after scaling: 20 at a text scale of 2 becomes 40, and a sizeMax of 30 cuts
    // that to 30.
    const double limitedSize = size > options.sizeMax ? options.sizeMax : std::max<double>(size, options.sizeMin);
    // The font variant goes by the size before scaling, so 20 drawn at 40 still asks for
    // "_normal".
    return TextFormat(TextFieldHelper::getSizeCorrectedFontName(options.fontName, options.fontSize), limitedSize, WHITE,
                      std::string(Align::validateHAlign(options.hAlign)),
                      std::string(Align::validateVAlign(options.vAlign)));
}

} // namespace

Ref<TextField> TextFieldHelper::createTF(double width, double height, const std::string& formatName,
                                         const TextFieldOptions& options) {
    const Ref<TextFieldConfig> format = formatNamed(formatName);
    const auto field = make<TextField>(width, height, options.text, textFormatOf(completed(options, *format)));
    field->format().setBold(format->bold);
    field->format().setItalic(format->italic);
    field->setBorder(format->border);
    field->setTouchable(false);
    field->setAutoScale(format->autoScale);
    if (format->autoSize) {
        field->setAutoSize(TextAutoSize::BothDirections);
    }
    // Only a forced format moves the field; otherwise its position is left to the caller.
    if (options.forceFormat) {
        field->moveTo(format->dx * DisplayManager::textScale(), format->dy * DisplayManager::textScale());
    }
    return field;
}

std::string TextFieldHelper::getSizeCorrectedFontName(const std::string& fontName, double size) {
    const std::string variant = fontName + (size >= BIG_FROM_SIZE ? "_big" : "_normal");
    // A font without a variant for this size keeps its plain name.
    return BitmapFont::find(variant) ? variant : fontName;
}

} // namespace skyrowan
