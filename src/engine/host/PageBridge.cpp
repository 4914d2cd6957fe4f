/*
 * Keeps one page and one table of named functions for the whole program, both made on first use,
 * and passes calls each way: `call` to the page, `answer` to the game.
 */
#include "engine/host/PageBridge.h"

namespace skyrowan {

Ref<HostPage>& PageBridge::page() {
    static Ref<HostPage> installed;
    return installed;
}

std::map<std::string, Value, std::less<>>& PageBridge::callbacks() {
    static std::map<std::string, Value, std::less<>> registered;
    return registered;
}

Value PageBridge::call(std::string_view function, const ValueList& arguments) {
    return page() ? page()->call(function, arguments) : Value(nullptr);
}

void PageBridge::addCallback(std::string_view name, const Value& function) {
    callbacks()[std::string(name)] = function;
}

bool PageBridge::answer(std::string_view name, const Value& argument) {
    const auto found = callbacks().find(name);
    if (found == callbacks().end()) {
        return false;
    }
    // A copy, since the function may replace its own registration or remove the page, which clears
    // the table, while it runs.
    const Value function = found->second;
    function(argument);
    return true;
}

void PageBridge::install(Ref<HostPage> installed) {
    page() = std::move(installed);
    // Removing the page drops the registrations; exchanging it for another keeps them.
    if (!page()) {
        callbacks().clear();
    }
}

} // namespace skyrowan
