#pragma once

#include "engine/core/Object.h"

#include <span>
#include <string_view>

namespace skyrowan {

/// A number of an object that tweens reach by name. A class lists its own and falls back on its base's:
///
///     const Property* Dial::findProperty(std::string_view name) const {
///         static constexpr Property PROPERTIES[] = {
///             Property::of<&Dial::angle, &Dial::setAngle>("angle"),
///             Property::of<&Dial::_glow>("glow"),
///         };
///         return Property::find(PROPERTIES, name, Sprite::findProperty(name));
///     }
struct Property {
    std::string_view name;
    double (*get)(Object&);
    void (*set)(Object&, double);
    /// Whether the property of this object is only how it looks, which a game that nobody sees may leave where it
    /// stood while a tween is on its way and set at the tween's end; null where it never is.
    bool (*isOnlyLookOf)(const Object&) = nullptr;

    /// The same property, only a look of the objects that `Test` tells.
    template <bool (*Test)(const Object&)>
    constexpr Property lookWhere() const {
        Property looks = *this;
        looks.isOnlyLookOf = Test;
        return looks;
    }

    template <auto Getter, auto Setter>
    static constexpr Property of(std::string_view name) {
        return {name, [](Object& object) -> double { return (ownerOf(Getter, object).*Getter)(); },
                [](Object& object, double value) { (ownerOf(Setter, object).*Setter)(value); }};
    }

    template <auto Field>
    static constexpr Property of(std::string_view name) {
        return {name, [](Object& object) -> double { return ownerOf(Field, object).*Field; },
                [](Object& object, double value) { ownerOf(Field, object).*Field = value; }};
    }

    static const Property* find(std::span<const Property> properties, std::string_view name,
                                const Property* inherited = nullptr);

private:
    template <class Member, class Owner>
    static Owner& ownerOf(Member Owner::*, Object& object) {
        return static_cast<Owner&>(object);
    }
};

} // namespace skyrowan
