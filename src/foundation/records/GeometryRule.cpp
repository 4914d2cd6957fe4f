// The part of SerializableObject that reads points, rectangles and matrices.

#include "engine/core/Error.h"
#include "foundation/records/MemberRules.h"

#include <array>

namespace skyrowan {
namespace {

// Any other character separates numbers, be it a comma, a space or a bracket.
constexpr std::string_view GEOM_CHARACTERS = "0123456789-.s";
// As many as a matrix has, the largest of the three types.
constexpr std::size_t MAX_GEOM_PARTS = 6;

// Ties a key to the member that it names, so that the same loops can count, read and write the
// coordinates of all three types.
template <class T>
struct Coordinate {
    std::string_view name;
    double T::*member;
};

// The argument only selects the overload; its values are not read. The order of each table is the
// order in which the numbers of a text are assigned, so "1,2,3,4" fills a rectangle's x, y, width
// and height.
constexpr auto coordinatesOf(const Point&) {
    return std::to_array<Coordinate<Point>>({{"x", &Point::x}, {"y", &Point::y}});
}

constexpr auto coordinatesOf(const Rectangle&) {
    return std::to_array<Coordinate<Rectangle>>(
        {{"x", &Rectangle::x}, {"y", &Rectangle::y}, {"width", &Rectangle::width}, {"height", &Rectangle::height}});
}

constexpr auto coordinatesOf(const Matrix&) {
    return std::to_array<Coordinate<Matrix>>({{"a", &Matrix::a},
                                              {"b", &Matrix::b},
                                              {"c", &Matrix::c},
                                              {"d", &Matrix::d},
                                              {"tx", &Matrix::tx},
                                              {"ty", &Matrix::ty}});
}

/// Calls the function with the default value of the type.
template <class Function>
Geom withDefault(GeomType type, Function function) {
    // Turns the run-time type into a compile-time one. The function is instantiated for all three
    // types, so it must return a Geom for each; any type but the first two is taken as a matrix.
    if (type == GeomType::Point) {
        return function(Point{});
    }
    return type == GeomType::Rectangle ? function(Rectangle{}) : function(Matrix{});
}

template <class T>
T fromNumbers(T geom, std::span<const double> numbers) {
    const auto coordinates = coordinatesOf(geom);
    // Too few numbers leave the remaining coordinates at their defaults, but too many are an
    // error: three numbers for a point throw.
    if (numbers.size() > coordinates.size()) {
        throw Error("Too many numbers for a geometry value: expected {}, got {}.", coordinates.size(), numbers.size());
    }
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        geom.*coordinates[index].member = numbers[index];
    }
    return geom;
}

/// A rectangle may also be given by its edges, and takes its size from texts too.
void readEdgesAndSize(Rectangle& rectangle, const Value& map) {
    const auto numberOr = [&](std::string_view key, double fallback) {
        return map[key].isNumber() ? map[key].toNumber() : fallback;
    };
    // The position must be settled before the size, because the edges are measured from it: a left
    // of 10 and a right of 50 give x = 10 and a width of 40. An explicit width or height wins over
    // the edge, and with neither the size is 0.
    rectangle.x = numberOr("left", rectangle.x);
    rectangle.y = numberOr("top", rectangle.y);
    rectangle.width = map.has("width") ? map["width"].toNumber() : numberOr("right", rectangle.x) - rectangle.x;
    rectangle.height = map.has("height") ? map["height"].toNumber() : numberOr("bottom", rectangle.y) - rectangle.y;
}

template <class T>
T fromMembers(T geom, const Value& value) {
    // A value that already holds this geometry type is converted directly, without a look at its
    // keys.
    if (value.toObject<detail::Box<T>>()) {
        return value.to<T>();
    }
    for (const auto& [name, member] : coordinatesOf(geom)) {
        // Only real numbers are taken here; a missing key or a text leaves the default.
        if (value[name].isNumber()) {
            geom.*member = value[name].toNumber();
        }
    }
    if constexpr (std::is_same_v<T, Rectangle>) {
        readEdgesAndSize(geom, value);
    }
    return geom;
}

// An empty Geom is written as null, and null is read back as an empty Geom.
Value toMap(std::monostate) {
    return nullptr;
}

template <class T>
Value toMap(const T& geom) {
    const Value map = Value::map();
    for (const auto& [name, member] : coordinatesOf(geom)) {
        map.set(name, geom.*member);
    }
    return map;
}

} // namespace

Value detail::geomToValue(const Geom& geom) {
    return std::visit([](const auto& alternative) { return toMap(alternative); }, geom);
}

Geom SerializableObject::parseGeom(const Value& value, std::string_view, GeomType type) {
    // These yield an empty Geom and not a zero one, which lets an optional member tell "no value"
    // from a value of zeros. A map without any known key, by contrast, yields the default
    // geometry.
    if (value.isNull() || value.isNumber() || value.isBool()) {
        return {};
    }
    if (!value.isString()) {
        return withDefault(type, [&](auto geom) -> Geom { return fromMembers(geom, value); });
    }
    // The parts are views into this string, so it has to outlive the loop.
    const std::string text = value.toString();
    std::vector<double> numbers;
    for (const std::string_view part : splitGeomText(text)) {
        numbers.push_back(parseNumber(part));
    }
    return makeGeom(numbers, type);
}

std::vector<std::string_view> SerializableObject::splitGeomText(std::string_view text) {
    // A table of the characters, since the views' records hold thousands of these texts and a search of the set for
    // every character cost more than the numbers' reading.
    static constexpr auto IS_GEOM = [] {
        std::array<bool, 256> table{};
        for (const char character : GEOM_CHARACTERS) {
            // The cast matters where char is signed: a negative character would index before the
            // table.
            table[static_cast<unsigned char>(character)] = true;
        }
        return table;
    }();
    const auto isGeom = [](char character) { return IS_GEOM[static_cast<unsigned char>(character)]; };
    std::vector<std::string_view> parts;
    parts.reserve(4);
    std::size_t start = 0;
    while (true) {
        std::size_t separator = start;
        while (separator < text.size() && isGeom(text[separator])) {
            ++separator;
        }
        // Pushed even when empty, so a separator at the start or the end adds an empty part, while
        // a run of separators counts as one. "10, 20" gives "10" and "20"; "(1, 2)" gives four
        // parts, the first and last of them empty.
        parts.push_back(text.substr(start, separator - start));
        if (separator == text.size()) {
            return parts;
        }
        start = separator;
        while (start < text.size() && !isGeom(text[start])) {
            ++start;
        }
    }
}

Geom SerializableObject::makeGeom(std::span<const double> numbers, GeomType type) {
    // More numbers than any type takes give an empty Geom, whereas a number too many for the given
    // type throws in fromNumbers.
    if (numbers.size() > MAX_GEOM_PARTS) {
        return {};
    }
    return withDefault(type, [&](auto geom) -> Geom { return fromNumbers(geom, numbers); });
}

} // namespace skyrowan
