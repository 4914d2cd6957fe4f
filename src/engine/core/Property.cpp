#include "engine/core/Property.h"

namespace skyrowan {

const Property* Property::find(std::span<const Property> properties, std::string_view name, const Property* inherited) {
    // A tween finds each of its properties here, among names that share their lengths ("scaleX", "pivotY"), so the
    // first letter is told before the rest are compared.
    const std::size_t length = name.size();
    for (const Property& property : properties) {
        if (property.name.size() == length && (length == 0 || property.name[0] == name[0]) && property.name == name) {
            return &property;
        }
    }
    return inherited;
}

} // namespace skyrowan
