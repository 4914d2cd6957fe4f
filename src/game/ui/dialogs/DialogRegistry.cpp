/*
 * Builds dialogs by class name from one shared table of factories, where a later entry replaces an
 * earlier one of that name.
 */
#include "game/ui/dialogs/DialogRegistry.h"

#include "game/ui/dialogs/AlertMobile.h"

#include <map>
#include <string>

namespace skyrowan {

namespace {

auto& factories() {
    static std::map<std::string, DialogRegistry::Factory, std::less<>> byName{
        {"AlertMobile", [] { return Ref<DialogMobile>(make<AlertMobile>()); }},
    };
    return byName;
}

} // namespace

Ref<DialogMobile> DialogRegistry::create(std::string_view className) {
    // "ui::AlertMobile" gives "AlertMobile"; without a separator, `npos + 1` wraps to 0 and the
    // whole name is kept.
    const auto found = factories().find(className.substr(className.find_last_of(".:") + 1));
    return found == factories().end() ? nullptr : found->second();
}

void DialogRegistry::add(std::string_view className, Factory factory) {
    // Stored whole, so a name given with its package would not be found by `create`.
    factories()[std::string(className)] = factory;
}

} // namespace skyrowan
