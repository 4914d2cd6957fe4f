#pragma once

#include "engine/core/Object.h"

#include <map>
#include <string>
#include <string_view>

namespace skyrowan {

/// Makes the subclasses of `Base` that data names, by name or qualified name; `Args` go to their `construct`.
template <class Base, class... Args>
class ClassRegistry {
public:
    using Factory = Ref<Base> (*)(Args...);

    /// Each class states its `CLASS`.
    template <class... Classes>
    void add() {
        (add(Classes::CLASS, [](Args... arguments) -> Ref<Base> { return make<Classes>(arguments...); }), ...);
    }

    void add(ClassName name, Factory factory) {
        _factories.insert_or_assign(std::string(name.qualifiedName), factory);
        _factories.insert_or_assign(std::string(name.name()), factory);
    }

    bool has(std::string_view name) const { return _factories.contains(name); }

    /// Empty for an unknown name.
    Ref<Base> create(std::string_view name, Args... arguments) const {
        const auto found = _factories.find(name);
        return found == _factories.end() ? nullptr : found->second(arguments...);
    }

private:
    std::map<std::string, Factory, std::less<>> _factories;
};

} // namespace skyrowan
