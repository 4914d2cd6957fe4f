#pragma once

#include <string_view>

namespace skyrowan {

/// The name by which data knows a class: `static constexpr auto CLASS = ClassName{"dialogs.mobile::Alert"};`.
struct ClassName {
    std::string_view qualifiedName;

    constexpr std::string_view name() const { return qualifiedName.substr(qualifiedName.rfind(':') + 1); }
};

} // namespace skyrowan
