#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace skyrowan::bake {

/// What `{name}` stands for in one variant of a drawing.
using Variables = std::map<std::string, std::string, std::less<>>;

/// One parsed SVG file.
struct Sheet {
    std::filesystem::path file;
    pugi::xml_document document;
    /// Every element with an id, the sprites aside.
    std::map<std::string, pugi::xml_node> definitions;
    std::string style;

    pugi::xml_node root() const { return document.document_element(); }
};

/// An element of a sheet as one variant sees it.
struct Drawing {
    const Sheet* sheet = nullptr;
    pugi::xml_node node;
    Variables variables;
    /// The texture's name; empty for a mere definition.
    std::string name;
};

/// The sheets and palettes of one bundle, and the rules by which drawings find each other.
class DrawingLibrary {
public:
    /// What is not found here is looked up in the fallback.
    void setFallback(const DrawingLibrary* fallback) { _fallback = fallback; }

    void addPalette(const std::filesystem::path& file);
    /// A sheet that a step has generated is given as `text`; `file` is then only what gets the blame.
    void addSharedDefinitions(const std::filesystem::path& file, const std::string& text = {});

    /// Every variant of every sprite of a sheet.
    std::vector<Drawing> addSheet(const std::filesystem::path& file);

    /// Every variant of a file that is one picture.
    std::vector<Drawing> addPicture(const std::filesystem::path& file, const std::string& name);

    /// The sprite of that name, here or in the fallback; none when there is none.
    const Drawing* sprite(const std::string& name) const;

    /// What a reference to the id means inside that drawing.
    Drawing resolve(const std::string& id, const Drawing& referrer) const;

    std::vector<const Sheet*> sharedSheets() const;

private:
    Sheet& load(const std::filesystem::path& file, const std::string& text = {});
    std::vector<Drawing> variantsOf(const Sheet& sheet, pugi::xml_node node, const std::string& name) const;
    const std::vector<Variables>& palette(const std::string& name) const;

    const DrawingLibrary* _fallback = nullptr;
    std::deque<Sheet> _sheets;
    std::vector<const Sheet*> _sharedSheets;
    std::map<std::string, const Sheet*> _sharedIds;
    std::map<std::string, Drawing> _sprites;
    std::map<std::string, std::vector<Variables>> _palettes;
};

/// Fills in every `{name}`; refuses one that has no value.
std::string substitute(std::string_view text, const Variables& variables);

} // namespace skyrowan::bake
