/*
 * Loads the farm's three files into the configuration: the farm family from its own file, the
 * panels and tutorial steps laid over what their families already hold.
 */
#include "game/rules/farm/FarmVariant.h"

#include "foundation/config/Config.h"
#include "foundation/config/MainConfig.h"
#include "foundation/config/PlatformPathHelper.h"

#include <fmt/format.h>

namespace skyrowan {

namespace {

constexpr auto CONFIGS_FOLDER = "configs/{p}/gameConfigs/";

} // namespace

std::string FarmVariant::pathOf(std::string_view file) {
    // The folder is an argument and not part of the format string, so fmt leaves its {p} in place
    // for insertPlatformToURL.
    return insertPlatformToURL(fmt::format("{}{}{}.json", MainConfig::setting("dataPath"), CONFIGS_FOLDER, file));
}

Value FarmVariant::mergeInto(const Value& acceptor, const Value& source) {
    // The copy must be deep, since overlay writes into nested maps and would otherwise change the
    // acceptor.
    const Value merged = acceptor.isMap() ? acceptor.deepCopy() : Value::map();
    overlay(merged, source);
    return merged;
}

void FarmVariant::overlay(const Value& target, const Value& patch) {
    for (const auto& [key, member] : patch.members()) {
        const Value present = target[key];
        // Only two maps are merged; anything else is replaced. {a:{x:1}, b:2} under {a:{y:3}, b:4}
        // becomes {a:{x:1, y:3}, b:4}.
        if (present.isMap() && member.isMap()) {
            overlay(present, member);
        } else {
            target.set(key, member);
        }
    }
}

void FarmVariant::load(Callback<> onLoaded) {
    _isOn = true;
    // The count matches the three updates requested below; keep them equal when a file is added.
    Config::instance().setConfigsReadyHandler(std::move(onLoaded), 3);
    Config::instance().updateConfig(Config::FARM_CONFIG, pathOf(CONFIG_FILE));
    // The panels and layouts add members deep inside the entries that the shipped files made.
    Config::instance().updateConfig(Config::POSITION_CONFIG, pathOf(PANELS_FILE), &FarmVariant::mergeInto);
    Config::instance().updateConfig(Config::TUTORIAL_CONFIG, pathOf(TUTORIAL_FILE), &FarmVariant::mergeInto);
}

} // namespace skyrowan
