#pragma once

#include "engine/core/PerThread.h"

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace skyrowan {

namespace detail {

/// The answers of `firstClassOf` for one list of classes.
template <class... Classes>
struct KnownClasses {
    std::unordered_map<const std::type_info*, std::size_t> found;
};

} // namespace detail

/// Which of `Classes` an object is first, as its index among them; their count for none, and for null.
///
/// A cast that fails searches the whole hierarchy of the object's class and compares the names of the classes on
/// the way, and walks of trees or lists ask it of thousands of objects of a few dozen classes. The answer depends on
/// the object's class alone, so the casts are made once for each class that comes by, which is then known by the
/// address of its type (a class met at two addresses only makes a second entry). Each thread keeps its own answers.
template <class... Classes, class Base>
std::size_t firstClassOf(const Base* object) {
    static_assert(std::is_polymorphic_v<Base>);
    constexpr std::size_t NONE = sizeof...(Classes);
    if (!object) {
        return NONE;
    }
    static thread_local std::unordered_map<const std::type_info*, std::size_t>* known = nullptr;
    if (!known) {
        known = &perThread<detail::KnownClasses<Classes...>>().found;
    }
    const std::type_info* type = &typeid(*object);
    if (const auto found = known->find(type); found != known->end()) {
        return found->second;
    }
    std::size_t index = 0;
    (void)((dynamic_cast<const Classes*>(object) != nullptr || (++index, false)) || ...);
    known->emplace(type, index);
    return index;
}

/// The object as a `T`, a class derived from the pointer's, or null when it is none: what `as` gives, with the
/// class told as `firstClassOf` tells it.
template <class T, class Base>
auto* asKnown(Base* object) {
    static_assert(std::is_base_of_v<std::remove_const_t<Base>, T>, "a class derived from the pointer's");
    using Result = std::conditional_t<std::is_const_v<Base>, const T, T>;
    return firstClassOf<T>(object) == 0 ? static_cast<Result*>(object) : nullptr;
}

} // namespace skyrowan
