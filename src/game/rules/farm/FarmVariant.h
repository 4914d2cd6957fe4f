#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Value.h"

#include <string>
#include <string_view>

namespace skyrowan {

/// The shipped game loads no file of the farm's configuration family, so the farm is never entered. The variant
/// switches it on: start-up then loads the farm's configuration, the panels and layouts that lead to the farm and
/// back, and the farm's tutorial steps. Tests, the gallery, the bots and the console switch it on.
class FarmVariant {
public:
    /// The baked files, beside the other configurations.
    static constexpr std::string_view CONFIG_FILE = "farmConfigVariant";
    static constexpr std::string_view PANELS_FILE = "farmPanelsVariant";
    static constexpr std::string_view TUTORIAL_FILE = "farmTutorialVariant";

    /// Before the start, for the start to load it.
    static void setOn(bool on) { _isOn = on; }
    static bool isOn() { return _isOn; }
    /// Loads the variant, after the configuration families have loaded, and calls back once it is there. Start-up
    /// does it when the variant is on, the console into a running game.
    static void load(Callback<> onLoaded);
    /// The members of the source laid over a copy of the acceptor's, maps member by member.
    static Value mergeInto(const Value& acceptor, const Value& source);
    /// Where start-up finds the file.
    static std::string pathOf(std::string_view file);

private:
    static void overlay(const Value& target, const Value& patch);

    static inline bool _isOn = false;
};

} // namespace skyrowan
