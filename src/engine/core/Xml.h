#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace skyrowan {

/// An XML element with all that it holds.
struct Xml {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    /// The element's own text and CDATA, joined.
    std::string text;
    std::vector<Xml> children;

    /// The root element. Throws an `Error` that says where the text is wrong; also for absurdly deep nesting.
    static Xml parse(std::string_view text);
    /// Parses a text now and keeps the element, which the first `parse` of the same text then takes instead of
    /// parsing it: a process that forks many short games parses their files once. A text already kept is not parsed
    /// again. Throws as `parse` does.
    static void parseAhead(std::string_view text);
    /// The element of a text parsed ahead, to be read where it lies for the rest of the process, by a caller that
    /// neither keeps nor changes it; none where `parse` would have to hand out a copy of its own or parse the text.
    static const Xml* parsedToLast(std::string_view text);
    /// Makes a text safe inside an element or an attribute.
    static std::string escape(std::string_view text);

    bool hasAttribute(std::string_view key) const;
    /// Empty when there is none.
    const std::string& attribute(std::string_view key) const;
    double number(std::string_view key, double fallback = 0) const;
    /// The first child of that name; an element without a name when there is none.
    const Xml& child(std::string_view childName) const;

    std::string toString() const;

private:
    static Xml parseNow(std::string_view text);
};

} // namespace skyrowan
