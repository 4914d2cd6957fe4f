#pragma once

#include "engine/core/Value.h"

#include <map>
#include <string>
#include <string_view>

namespace skyrowan {

/// The script of a web page that hosts the game: it runs the functions that the game calls, and answers by calling
/// back, through `PageBridge::answer`, a function that the game registered under a name.
class HostPage : public Object {
public:
    virtual Value call(std::string_view function, const ValueList& arguments) = 0;
};

/// The way to the script of a web page that hosts the game. No host of ours runs in a page, so there is none until a
/// test installs one.
class PageBridge {
public:
    static bool available() { return page() != nullptr; }
    /// Null when no page hosts the game.
    static Value call(std::string_view function, const ValueList& arguments = {});
    /// The page's calls of that name reach the function; a later registration replaces an earlier one.
    static void addCallback(std::string_view name, const Value& function);

    /// What the page does to call the game back; false when nothing is registered under the name.
    static bool answer(std::string_view name, const Value& argument);
    static void install(Ref<HostPage> page);

private:
    static Ref<HostPage>& page();
    static std::map<std::string, Value, std::less<>>& callbacks();
};

} // namespace skyrowan
