/*
 * Loads JSON and XML sources and checks their shape before they are used. Both readers take the
 * whole text from readFile() and keep to one nesting limit, JSON while it is parsed and XML in a
 * walk over the finished tree. mergeJson() then joins fragments into a target in place, and the
 * remaining functions check or normalise values that are already parsed.
 */
#include "bake/support/Source.h"

#include <algorithm>
#include <set>
#include <vector>

#include "bake/support/Problems.h"
#include "bake/support/System.h"

namespace skyrowan::bake {

namespace {

constexpr int MAX_DEPTH = 100;

void checkDepth(int depth) {
    if (depth > MAX_DEPTH) {
        refuse("is nested more than {} deep", MAX_DEPTH);
    }
}

// Checks the depth before it visits the children, so that this recursion is bounded too.
void checkNesting(pugi::xml_node node, int depth) {
    checkDepth(depth);
    for (const auto child : node.children()) {
        checkNesting(child, depth + 1);
    }
}

} // namespace

Json readJson(const fs::path& file) {
    // One set of keys for each object still open, the innermost last. In {"a": {"a": 1}} the inner
    // key goes into a second set and is no repeat.
    std::vector<std::set<std::string>> openObjects;
    const auto watch = [&](int depth, Json::parse_event_t event, Json& value) {
        checkDepth(depth);
        if (event == Json::parse_event_t::object_start) {
            openObjects.emplace_back();
        } else if (event == Json::parse_event_t::object_end) {
            openObjects.pop_back();
        } else if (event == Json::parse_event_t::key && !openObjects.back().insert(value.get<std::string>()).second) {
            refuse("the key {} is written twice in one object", value.dump());
        }
        return true;
    };
    return Json::parse(readFile(file), watch, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

Json readJsonObject(const fs::path& file) {
    auto json = readJson(file);
    if (!json.is_object()) {
        refuse("must hold an object");
    }
    return json;
}

void readXml(const fs::path& file, pugi::xml_document& document) {
    const auto text = readFile(file);
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        const auto before = std::string_view(text).substr(0, static_cast<std::size_t>(result.offset));
        refuse("line {}: {}", 1 + std::count(before.begin(), before.end(), '\n'), result.description());
    }
    checkNesting(document, 0);
}

// Indexing the target adds a missing member as null, which the first branch then fills. {"a": [1]}
// merged with {"a": [2], "b": 3} becomes {"a": [1, 2], "b": 3}; equal plain values may repeat.
void mergeJson(Json& target, const Json& fragment, const std::string& path) {
    if (target.is_null()) {
        target = fragment;
    } else if (target.is_object() && fragment.is_object()) {
        for (const auto& member : fragment.items()) {
            mergeJson(target[member.key()], member.value(), path + "/" + member.key());
        }
    } else if (target.is_array() && fragment.is_array()) {
        target.insert(target.end(), fragment.begin(), fragment.end());
    } else if (target != fragment) {
        refuse("{} has another value in an earlier file", path);
    }
}

void allowOnly(const Json& object, std::initializer_list<std::string_view> keys) {
    if (!object.is_object()) {
        refuse("{} is not an object", object.dump());
    }
    for (const auto& member : object.items()) {
        if (std::find(keys.begin(), keys.end(), member.key()) == keys.end()) {
            refuse("unknown key \"{}\"", member.key());
        }
    }
}

Json asList(const Json& value) {
    return value.is_array() ? value : Json::array({value});
}

} // namespace skyrowan::bake
