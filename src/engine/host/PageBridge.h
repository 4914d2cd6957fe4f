#pragma once

#include "engine/core/Value.h"

#include <string_view>

namespace skyrowan {

/// The way to the script of a web page that hosts the game. No host of ours runs in a page.
class PageBridge {
public:
    static bool available() { return false; }
    static Value call(std::string_view /*function*/, const ValueList& /*arguments*/ = {}) { return nullptr; }
    static void addCallback(std::string_view /*name*/, const Value& /*function*/) {}
};

} // namespace skyrowan
