/*
 * Turns XML text into a tree of elements with pugixml, and writes such a tree back as text. The
 * parser's document is gone once the tree is built, since names, attributes and text are copied
 * into the tree's own strings. Parsing looks first among the texts parsed ahead, so those have to
 * be kept before the call that is to profit. Lookups by name take the first match and answer a
 * missing one with an empty or given value.
 */
#include "engine/core/Xml.h"

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/core/ParsedAhead.h"

#include <pugixml.hpp>

#include <algorithm>
#include <iterator>

namespace skyrowan {
namespace {

constexpr int DEEPEST_NESTING = 200;

using Attribute = std::pair<std::string, std::string>;

Xml readElement(pugi::xml_node node, int depth) {
    // The root is at depth 0, so 201 levels pass and an element at depth 201 throws, which bounds
    // the recursion.
    if (depth > DEEPEST_NESTING) {
        throw Error("XML is nested more than {} deep", DEEPEST_NESTING);
    }
    Xml element{node.name()};
    // Their room made at once: a file of texts is one element with a child for each, which grew and moved them.
    const auto attributes = node.attributes();
    element.attributes.reserve(static_cast<std::size_t>(std::distance(attributes.begin(), attributes.end())));
    const auto children = node.children();
    element.children.reserve(static_cast<std::size_t>(std::ranges::count_if(
        children, [](const pugi::xml_node child) { return child.type() == pugi::node_element; })));
    for (const pugi::xml_attribute attribute : attributes) {
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node child : children) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(readElement(child, depth + 1));
        } else {
            // Pieces of text lose their place among the children: "a", a child and "c" give the
            // text "ac", which toString writes ahead of the child.
            element.text += child.value();
        }
    }
    return element;
}

} // namespace

Xml Xml::parse(std::string_view text) {
    if (auto element = ParsedAhead<Xml>::instance().take(text)) {
        return std::move(*element);
    }
    return parseNow(text);
}

const Xml* Xml::parsedToLast(std::string_view text) {
    return ParsedAhead<Xml>::instance().lasting(text);
}

void Xml::parseAhead(std::string_view text) {
    // A text that the process was handed parsed, by the one it was copied from, is not parsed again.
    if (ParsedAhead<Xml>::instance().holds(text)) {
        return;
    }
    // A text that fails to parse throws before anything is kept.
    ParsedAhead<Xml>::instance().keep(text, parseNow(text));
}

Xml Xml::parseNow(std::string_view text) {
    pugi::xml_document document;
    // A text without any element fails here too, so there is a root to read below.
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        throw Error("Invalid XML at byte {}: {}", result.offset, result.description());
    }
    return readElement(document.document_element(), 0);
}

std::string Xml::escape(std::string_view text) {
    static constexpr std::string_view SPECIALS = "&<>\"'";
    static constexpr std::string_view ENTITIES[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
    std::string escaped;
    for (const char& character : text) {
        // The position in SPECIALS picks the entity, so both must keep the same order: the
        // less-than sign is at 1 and takes the second entity.
        const std::size_t special = SPECIALS.find(character);
        escaped += special == std::string_view::npos ? std::string_view(&character, 1) : ENTITIES[special];
    }
    return escaped;
}

bool Xml::hasAttribute(std::string_view key) const {
    return std::ranges::find(attributes, key, &Attribute::first) != attributes.end();
}

const std::string& Xml::attribute(std::string_view key) const {
    static const std::string NONE;
    const auto found = std::ranges::find(attributes, key, &Attribute::first);
    return found == attributes.end() ? NONE : found->second;
}

double Xml::number(std::string_view key, double fallback) const {
    const auto found = std::ranges::find(attributes, key, &Attribute::first);
    // The fallback is for a missing attribute; an empty one is still parsed.
    return found == attributes.end() ? fallback : parseFloat(found->second);
}

const Xml& Xml::child(std::string_view childName) const {
    // Static, so that the reference outlives the call, and without children, so that lookups can
    // be chained unchecked.
    static const Xml NONE;
    const auto found = std::ranges::find(children, childName, &Xml::name);
    return found == children.end() ? NONE : *found;
}

std::string Xml::toString() const {
    std::string result = "<" + name;
    for (const auto& [key, value] : attributes) {
        result += fmt::format(" {}=\"{}\"", key, escape(value));
    }
    if (text.empty() && children.empty()) {
        return result + "/>";
    }
    result += ">" + escape(text);
    for (const Xml& element : children) {
        result += element.toString();
    }
    return result + "</" + name + ">";
}

} // namespace skyrowan
