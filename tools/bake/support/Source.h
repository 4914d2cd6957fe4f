#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace skyrowan::bake {

using Json = nlohmann::ordered_json;

/// Reads JSON with comments; refuses a repeated key and absurd nesting.
Json readJson(const std::filesystem::path& file);
Json readJsonObject(const std::filesystem::path& file);

/// Reads XML; refuses absurd nesting, so that its readers may recurse.
void readXml(const std::filesystem::path& file, pugi::xml_document& document);

/// Merges objects member by member and appends lists; refuses two different plain values.
void mergeJson(Json& target, const Json& fragment, const std::string& path = {});

/// Refuses an object with a key that is not listed, which is most likely misspelt.
void allowOnly(const Json& object, std::initializer_list<std::string_view> keys);

/// The value itself when it is a list, else a list of it.
Json asList(const Json& value);

} // namespace skyrowan::bake
