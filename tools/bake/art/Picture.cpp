#include "bake/art/Picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <tuple>

#include "bake/art/Packer.h"
#include "bake/support/Problems.h"
#include "bake/support/Text.h"

namespace skyrowan::bake {

namespace {

/// Attributes that place a sheet or a sprite; all others pass down to what it holds.
bool isFraming(std::string_view attribute) {
    constexpr std::string_view FRAMING[] = {"viewBox", "width", "height", "x", "y", "xmlns", "version"};
    return std::find(std::begin(FRAMING), std::end(FRAMING), attribute) != std::end(FRAMING);
}

bool isDrawnInPlace(pugi::xml_node element) {
    constexpr std::string_view ONLY_REFERRED_TO[] = {"defs",    "style", "symbol",   "linearGradient", "radialGradient",
                                                     "pattern", "mask",  "clipPath", "filter",         "title"};
    return std::find(std::begin(ONLY_REFERRED_TO), std::end(ONLY_REFERRED_TO), element.name()) ==
           std::end(ONLY_REFERRED_TO);
}

/// Writes a drawing and, under fresh ids, all that it refers to, so that the ids of two sheets never clash.
class Composer {
public:
    explicit Composer(const DrawingLibrary& library) : _library(library) {}

    std::string compose(const Drawing& drawing) {
        for (const auto* sheet : _library.sharedSheets()) {
            takeStyle({sheet, {}, drawing.variables, {}});
        }
        writeSprite(drawing);
        _text += "<defs>";
        for (std::size_t index = 0; index < _targets.size(); ++index) {
            writeTarget(Target(_targets[index]), index);
        }
        return fmt::format("<style>{}</style>{}</defs>", escapeXml(_style), _text);
    }

private:
    /// Something referred to; a boxed sprite is fitted into the size of its `<use>`.
    struct Target {
        Drawing drawing;
        bool isBoxed = false;
    };

    void takeStyle(const Drawing& drawing) {
        if (_styledSheets.insert(drawing.sheet).second) {
            _style += rewrite(drawing.sheet->style, drawing);
        }
    }

    void writeTarget(const Target& target, std::size_t index) {
        const auto& drawing = target.drawing;
        const auto id = fmt::format(R"( id="d{}")", index);
        if (drawing.name.empty()) {
            writeElement(drawing.node, drawing, id);
            return;
        }
        const std::string_view tag = target.isBoxed ? "symbol" : "g";
        const auto viewBox = substitute(drawing.node.attribute("viewBox").value(), drawing.variables);
        _text += fmt::format(R"(<{}{} viewBox="{}">)", tag, id, escapeXml(viewBox));
        writeSprite(drawing);
        _text += fmt::format("</{}>", tag);
    }

    void writeSprite(const Drawing& drawing) {
        takeStyle(drawing);
        const bool isWholeFile = drawing.node == drawing.sheet->root();
        openGroup(isWholeFile ? pugi::xml_node() : drawing.sheet->root(), drawing);
        openGroup(drawing.node, drawing);
        writeChildren(drawing.node, drawing);
        _text += "</g></g>";
    }

    void openGroup(pugi::xml_node element, const Drawing& context) {
        _text += "<g";
        for (const auto attribute : element.attributes()) {
            if (!isFraming(attribute.name())) {
                writeAttribute(attribute, element, context);
            }
        }
        _text += '>';
    }

    void writeElement(pugi::xml_node element, const Drawing& context, std::string_view id = {}) {
        _text += fmt::format("<{}{}", element.name(), id);
        for (const auto attribute : element.attributes()) {
            writeAttribute(attribute, element, context);
        }
        _text += '>';
        writeChildren(element, context);
        _text += fmt::format("</{}>", element.name());
    }

    void writeChildren(pugi::xml_node parent, const Drawing& context) {
        for (const auto child : parent.children()) {
            if (child.type() != pugi::node_element) {
                _text += escapeXml(substitute(child.value(), context.variables));
            } else if (isDrawnInPlace(child)) {
                writeElement(child, context);
            }
        }
    }

    void writeAttribute(pugi::xml_attribute attribute, pugi::xml_node element, const Drawing& context) {
        const std::string_view name = attribute.name();
        const std::string value = attribute.value();
        if (name == "href" || name == "xlink:href") {
            if (!value.starts_with('#')) {
                refuse("\"{}\" is not a reference like #id", value);
            }
            _text += fmt::format(R"( href="#{}")", idOf(value.substr(1), context, !element.attribute("width").empty()));
        } else if (name != "id" && !name.starts_with("data-") && name.find(':') == name.npos) {
            _text += fmt::format(R"( {}="{}")", name, escapeXml(rewrite(value, context)));
        }
    }

    /// Fills in the variables and redirects every `url(#id)`.
    std::string rewrite(std::string_view source, const Drawing& context) {
        constexpr std::string_view OPENING = "url(#";
        std::string result;
        for (auto at = source.find(OPENING); at != source.npos; at = source.find(OPENING)) {
            const auto start = at + OPENING.size();
            const auto id = source.substr(start, source.find(')', start) - start);
            result += substitute(source.substr(0, start), context.variables);
            result += idOf(std::string(id), context, false);
            source.remove_prefix(start + id.size());
        }
        return result + substitute(source, context.variables);
    }

    std::string idOf(const std::string& reference, const Drawing& context, bool hasBox) {
        auto drawing = _library.resolve(reference, context);
        const bool isBoxed = hasBox && !drawing.name.empty();
        const auto [entry, isNew] = _indices.emplace(Key(drawing.node, drawing.variables, isBoxed), _targets.size());
        if (isNew) {
            _targets.push_back({std::move(drawing), isBoxed});
        }
        return fmt::format("d{}", entry->second);
    }

    using Key = std::tuple<pugi::xml_node, Variables, bool>;

    const DrawingLibrary& _library;
    std::string _text;
    std::string _style;
    std::set<const Sheet*> _styledSheets;
    std::vector<Target> _targets;
    std::map<Key, std::size_t> _indices;
};

/// Rows of the JPEG's blocks, with the colours sampled at half the rows.
constexpr int JPEG_BLOCK_ROWS = 16;
constexpr double EPSILON = 1e-6;

int texelsFor(const std::string& units, double scale) {
    const double texels = std::round(std::atof(units.c_str()) * scale);
    if (!(texels >= 1 && texels <= MAX_PAGE_SIDE)) {
        refuse("a side must be 1 to {} texels long", MAX_PAGE_SIDE);
    }
    return static_cast<int>(texels);
}

} // namespace

Picture Picture::compose(const Drawing& drawing, const DrawingLibrary& library) try {
    const auto viewBox = substitute(drawing.node.attribute("viewBox").value(), drawing.variables);
    const auto numbers = wordsOf(viewBox, " ,");
    if (numbers.size() != 4) {
        refuse("needs a viewBox of four numbers");
    }
    const double sheetScale = drawing.sheet->root().attribute("data-scale").as_double(1);
    const double scale = drawing.node.attribute("data-scale").as_double(sheetScale);

    Picture picture{{}, texelsFor(numbers[2], scale), texelsFor(numbers[3], scale), scale};
    picture.unitsTall = std::atof(numbers[3].c_str());
    picture.svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{}" )"
                              R"(preserveAspectRatio="none" stroke-linejoin="round" stroke-linecap="round">{}</svg>)",
                              picture.width, picture.height, escapeXml(viewBox), Composer(library).compose(drawing));
    return picture;
} catch (const std::exception& error) {
    refuse("{}: {}", drawing.name, error.what());
}

Picture Picture::band(int top, int unitsHigh) const {
    // The drawing's rows per unit: its height rounded to whole texels makes them differ a little from its scale.
    const double rowsPerUnit = unitsTall > 0 ? height / unitsTall : scale;
    const double exactTop = top * rowsPerUnit;
    const double exactEnd = (top + unitsHigh) * rowsPerUnit;
    // The band takes whole blocks of the whole picture's JPEG rows, so that its blocks hold what the whole picture's
    // did, and within the picture a block more above and below its units, so that the colours of its rows are
    // smoothed with their neighbours as the whole picture's were.
    const auto block = [](double row) { return static_cast<int>(std::floor(row / JPEG_BLOCK_ROWS)) * JPEG_BLOCK_ROWS; };
    const int first = std::max(0, block(exactTop + EPSILON) - (top > 0 ? JPEG_BLOCK_ROWS : 0));
    const int end = std::min(height, block(exactEnd - EPSILON) + 2 * JPEG_BLOCK_ROWS);
    if (top < 0 || unitsHigh <= 0 || first >= end || end > height) {
        refuse("the band of {} units from {} does not lie within the picture's {} texels", unitsHigh, top, height);
    }
    Picture part = *this;
    part.height = end - first;
    part.shownTop = exactTop - first > EPSILON ? exactTop - first : 0;
    if (part.shownTop > 0 || std::abs(exactEnd - exactTop - part.height) > EPSILON) {
        // Within its rows, as the game adds them up.
        part.shownHeight = std::min(exactEnd - exactTop, part.height - part.shownTop);
        while (part.shownTop + part.shownHeight > part.height) {
            part.shownHeight = std::nextafter(part.shownHeight, 0.0);
        }
    }
    part.bandTop = bandTop + first;
    part.drawingHeight = drawingHeight > 0 ? drawingHeight : height;
    // The document names its band, so that what is kept of one band is never taken for another's.
    part.svg.insert(part.svg.rfind("</svg>"),
                    fmt::format("<!-- rows {} to {} cut from the {} of the whole -->", part.bandTop,
                                part.bandTop + part.height, part.drawingHeight));
    return part;
}

Picture Picture::scaled(double share) const {
    if (!(share > 0) || drawingHeight > 0) {
        refuse("only a whole picture can be drawn at a share of {}", share);
    }
    Picture small = *this;
    small.width = std::max(1, static_cast<int>(std::lround(width * share)));
    small.height = std::max(1, static_cast<int>(std::lround(height * share)));
    small.scale = scale * share;
    // The document tells its size, so that what is kept of the small one is never taken for the whole one.
    const auto size = fmt::format(R"(width="{}" height="{}")", width, height);
    const auto at = small.svg.find(size);
    if (at == std::string::npos) {
        refuse("its document does not tell its size");
    }
    small.svg.replace(at, size.size(), fmt::format(R"(width="{}" height="{}")", small.width, small.height));
    return small;
}

} // namespace skyrowan::bake
