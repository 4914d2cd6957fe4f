#pragma once

#include "engine/core/Callback.h"
#include <string>
#include <vector>

namespace skyrowan {

/// The localised texts.
// TODO(server): load the language files.
class Language {
public:
    static void initialize(Callback<> onComplete, const std::vector<std::string>&) { onComplete(); }
    static std::string getText(std::string_view key) { return std::string(key); }
};

} // namespace skyrowan
