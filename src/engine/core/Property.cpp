#include "engine/core/Property.h"

namespace skyrowan {

const Property* Property::find(std::span<const Property> properties, std::string_view name, const Property* inherited) {
    for (const Property& property : properties) {
        if (property.name == name) {
            return &property;
        }
    }
    return inherited;
}

} // namespace skyrowan
