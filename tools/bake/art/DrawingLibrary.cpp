/*
 * Turns parsed SVG sheets and JSON palettes into named drawings, one for each palette row and
 * listed word, and finds what a reference inside a drawing means. Loading a sheet indexes its
 * elements by id; sprites then leave that index and are kept by variant name, so that lookup can
 * tell them from mere definitions. Drawings hold pointers and node handles into the loaded sheets,
 * so the library must outlive them. Palettes must be added before the sheets that name them,
 * because variants are expanded at once.
 */
#include "bake/art/DrawingLibrary.h"

#include <algorithm>
#include <cctype>

#include "bake/support/Problems.h"
#include "bake/support/Source.h"
#include "bake/support/Text.h"

namespace skyrowan::bake {

namespace {

bool isVariableName(std::string_view text) {
    const auto isWordCharacter = [](unsigned char character) { return std::isalnum(character) || character == '_'; };
    return !text.empty() && std::all_of(text.begin(), text.end(), isWordCharacter);
}

void indexChildren(Sheet& sheet, pugi::xml_node parent) {
    for (const auto child : parent.children()) {
        if (const auto id = child.attribute("id")) {
            // Emplace keeps the first element in document order when an id occurs twice.
            sheet.definitions.emplace(id.value(), child);
        }
        if (std::string_view(child.name()) == "style") {
            sheet.style += child.text().get();
        }
        indexChildren(sheet, child);
    }
}

std::vector<Variables> withEach(const std::vector<Variables>& rows, std::string_view each) {
    std::vector<Variables> pairs;
    for (const auto& row : rows) {
        // Each row is paired with each word: two rows and "a b c" give six, in row order. A list
        // without words leaves no rows, and so no variants.
        for (const auto& word : wordsOf(each)) {
            pairs.emplace_back(row)["i"] = word;
        }
    }
    return pairs;
}

} // namespace

std::string substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        result += text.substr(0, open);
        text.remove_prefix(open + 1);
        const auto name = text.substr(0, text.find('}'));
        // With no closing brace the name runs to the end of the text. That and anything but a
        // plain word keep their brace, so CSS such as ".a{fill:red}" passes through unchanged,
        // while "{n}" is filled in.
        if (name.size() == text.size() || !isVariableName(name)) {
            result += '{';
            continue;
        }
        const auto variable = variables.find(name);
        if (variable == variables.end()) {
            refuse("no palette gives {{{}}} a value", name);
        }
        // The value goes straight to the result and is not scanned again, so braces inside a value
        // stay as they are.
        result += variable->second;
        text.remove_prefix(name.size() + 1);
    }
    return result += text;
}

void DrawingLibrary::addPalette(const fs::path& file) {
    auto& rows = _palettes[file.stem()];
    const auto table = readJsonObject(file);
    for (const auto& row : table.items()) {
        // The row's key becomes the variable "n", unless a cell of that name replaces it.
        auto& variables = rows.emplace_back(Variables{{"n", row.key()}});
        for (const auto& cell : row.value().items()) {
            // Dumping a string would keep its JSON quotes; a number such as 12 becomes the text
            // "12".
            variables[cell.key()] = cell.value().is_string() ? cell.value().get<std::string>() : cell.value().dump();
        }
    }
}

void DrawingLibrary::addSharedDefinitions(const fs::path& file, const std::string& text) {
    const auto& sheet = load(file, text);
    _sharedSheets.push_back(&sheet);
    std::string clash;
    for (const auto& [id, node] : sheet.definitions) {
        // The first sheet to define an id stays its owner. The loop runs on after a clash, so the
        // message names the last one in id order.
        if (const auto [owner, isNew] = _sharedIds.emplace(id, &sheet); !isNew) {
            clash = fmt::format("#{} is also defined in {}", id, owner->second->file.string());
        }
    }
    if (!clash.empty()) {
        refuse("{}", clash);
    }
}

std::vector<Drawing> DrawingLibrary::addSheet(const fs::path& file) {
    auto& sheet = load(file);
    std::vector<Drawing> sprites;
    for (const auto symbol : sheet.root().children("symbol")) {
        const std::string id = symbol.attribute("id").value();
        if (id.empty()) {
            refuse("a <symbol> has no id");
        }
        const auto namesake = sheet.definitions.find(id);
        // A sprite left among the definitions would be found there first by resolve, and drawn
        // with the referrer's variables instead of its own. The comparison spares another element
        // that took the same id earlier.
        if (namesake != sheet.definitions.end() && namesake->second == symbol) {
            sheet.definitions.erase(namesake);
        }
        for (const auto& variant : variantsOf(sheet, symbol, id)) {
            _sprites.emplace(variant.name, variant);
            sprites.push_back(variant);
        }
    }
    return sprites;
}

std::vector<Drawing> DrawingLibrary::addPicture(const fs::path& file, const std::string& name) {
    const auto& sheet = load(file);
    // The root's own id, when it has one, takes precedence over the name passed in.
    auto variants = variantsOf(sheet, sheet.root(), sheet.root().attribute("id").as_string(name.c_str()));
    for (const auto& variant : variants) {
        _sprites.emplace(variant.name, variant);
    }
    return variants;
}

const Drawing* DrawingLibrary::sprite(const std::string& name) const {
    for (const auto* library = this; library; library = library->_fallback) {
        if (const auto found = library->_sprites.find(name); found != library->_sprites.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

// Searches from near to far: the referrer's sheet, a sprite of that same sheet, shared
// definitions, then sprites anywhere, with the fallbacks last in each of the latter two.
// Definitions take on the referrer's variables and an empty name; sprites keep their own.
Drawing DrawingLibrary::resolve(const std::string& id, const Drawing& referrer) const {
    const auto wanted = substitute(id, referrer.variables);
    const auto& local = referrer.sheet->definitions;
    // The id as written comes first, since an element's own id may hold a placeholder: with n = 3,
    // "glow{n}" is tried before "glow3".
    for (const auto& spelling : {id, wanted}) {
        if (const auto found = local.find(spelling); found != local.end()) {
            return {referrer.sheet, found->second, referrer.variables, {}};
        }
    }

    // A sprite may bear the name of the shared definition that it shows.
    const auto own = _sprites.find(wanted);
    if (own != _sprites.end() && own->second.sheet == referrer.sheet && wanted != referrer.name) {
        return own->second;
    }
    for (const auto* library = this; library; library = library->_fallback) {
        if (const auto shared = library->_sharedIds.find(wanted); shared != library->_sharedIds.end()) {
            return {shared->second, shared->second->definitions.at(wanted), referrer.variables, {}};
        }
    }
    for (const auto* library = this; library; library = library->_fallback) {
        const auto sprite = library->_sprites.find(wanted);
        // Only the referrer itself is passed over, by node and name together. A sprite can
        // therefore show the fallback's sprite of the same name, or another variant of its own
        // node.
        if (sprite != library->_sprites.end() && (sprite->second.node != referrer.node || wanted != referrer.name)) {
            return sprite->second;
        }
    }
    refuse("#{} is not defined", wanted);
}

std::vector<const Sheet*> DrawingLibrary::sharedSheets() const {
    // The fallback's sheets come first, so in the joined stylesheet this library's rules follow
    // them and win at equal specificity.
    auto sheets = _fallback ? _fallback->sharedSheets() : std::vector<const Sheet*>();
    sheets.insert(sheets.end(), _sharedSheets.begin(), _sharedSheets.end());
    return sheets;
}

Sheet& DrawingLibrary::load(const fs::path& file, const std::string& text) {
    // A deque does not move its elements when it grows at the end, so pointers to earlier sheets
    // stay valid.
    auto& sheet = _sheets.emplace_back();
    sheet.file = file;
    if (text.empty()) {
        readXml(file, sheet.document);
    } else {
        sheet.document.load_string(text.c_str());
    }
    if (std::string_view(sheet.root().name()) != "svg") {
        refuse("the root element is not <svg>");
    }
    indexChildren(sheet, sheet.root());
    return sheet;
}

std::vector<Drawing> DrawingLibrary::variantsOf(const Sheet& sheet, pugi::xml_node node,
                                                const std::string& name) const {
    const auto paletteName = node.attribute("data-palette");
    // Without a palette, one empty row still yields one variant. With rows 1 and 2, data-each "l
    // r" and the name "tile-{n}-{i}", the result is tile-1-l, tile-1-r, tile-2-l and tile-2-r.
    auto rows = paletteName ? palette(paletteName.value()) : std::vector<Variables>(1);
    if (const auto each = node.attribute("data-each")) {
        rows = withEach(rows, each.value());
    }
    std::vector<Drawing> variants;
    for (const auto& row : rows) {
        variants.push_back({&sheet, node, row, substitute(name, row)});
    }
    return variants;
}

const std::vector<Variables>& DrawingLibrary::palette(const std::string& name) const {
    // A palette found here hides the fallback's of the same name entirely; their rows are not
    // merged.
    if (const auto found = _palettes.find(name); found != _palettes.end()) {
        return found->second;
    }
    if (!_fallback) {
        refuse("there is no palette \"{}\"", name);
    }
    return _fallback->palette(name);
}

} // namespace skyrowan::bake
