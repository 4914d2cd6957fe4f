/*
 * Turns the popups configuration into rules that can be looked up without a null check, and merges
 * later data into them in place. Construction reads the base records and makes sure that a default
 * state and a default dialog exist; merging then changes known entries and appends new ones. The
 * lookup of a state goes from the exact name to a shorter one and at last to the default.
 */
#include "game/ui/dialogs/DialogManagerConfigHelper.h"

#include "engine/core/Error.h"
#include "foundation/config/Config.h"
#include "foundation/utils/StringUtils.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {

namespace {

constexpr auto DEFAULT_NAME = "Default";

template <class Named>
Ref<Named> makeNamed(std::string_view name, const Value& data = {}) {
    const auto record = make<Named>(data);
    record->nameAfter(name);
    return record;
}

Ref<DialogManagerConfig> readConfig() {
    const auto config = make<DialogManagerConfig>(Config::getPopupsConfig("dialogManager"));
    std::erase(config->states, nullptr);
    // Both defaults are made when the configuration lacks them, because `getStateConfig` and
    // `getDialogConfig` return references to them as the last resort.
    if (!config->findState(DEFAULT_NAME)) {
        config->states.insert(config->states.begin(), makeNamed<DialogManagerStateConfig>(DEFAULT_NAME));
    }
    if (!config->defaultDialog) {
        config->defaultDialog = makeNamed<DialogConfig>(DEFAULT_NAME);
    }
    return config;
}

void mergeState(DialogManagerStateConfig& state, const Value& data) {
    const auto property = DialogManagerConfigHelper::getObjectProperty;
    // A value that comes out as NaN leaves the present limit alone, and the waiting time below is
    // treated the same way.
    if (const double limit = property(data, {"maxQueueLength", "l"}).toNumber(); !std::isnan(limit)) {
        state.maxQueueLength = toInt32(limit);
    }
    if (const double seconds = property(data, {"waitingTime", "w"}).toNumber(); !std::isnan(seconds)) {
        state.waitingTime = seconds;
    }
    const Value dialogs = property(data, {"dialogs", "d"});
    for (const auto& [name, dialog] : dialogs.members()) {
        if (DialogConfig* known = state.findDialog(name)) {
            known->fromObject(dialog);
        } else if (!dialog.isNull()) {
            state.dialogs.push_back(makeNamed<DialogConfig>(name, dialog));
        }
    }
}

bool partMatches(const std::string& part, int levelId) {
    if (const int level = toInt32(parseNumber(part)); level > 0) {
        return level == levelId;
    }
    // With "20-25" the levels 20, 22 and 25 match, as both ends count. Equal or reversed bounds
    // such as "25-20" match nothing.
    const auto bounds = StringUtils::split(part, "-");
    if (bounds.size() < 2) {
        return false;
    }
    const int lower = toInt32(parseNumber(bounds[0]));
    const int upper = toInt32(parseNumber(bounds[1]));
    return lower < upper && lower <= levelId && levelId <= upper;
}

bool ruleMatches(std::string_view rule, int levelId) {
    return std::ranges::any_of(StringUtils::split(StringUtils::trim(rule), ","),
                               [&](const std::string& part) { return partMatches(part, levelId); });
}

} // namespace

Value DialogManagerConfigHelper::getObjectProperty(const Value& object, std::initializer_list<std::string_view> names) {
    if (names.size() == 0) {
        throw Error("Name of property is not defined.");
    }
    const auto* name = std::ranges::find_if(names, [&](std::string_view key) { return !object[key].isNull(); });
    return name == names.end() ? Value() : object[*name];
}

bool DialogManagerConfigHelper::isDialogAllowedOnLevel(const DialogConfig* dialog, int levelId) {
    // A match in the allowed list wins over the forbidden one. With allowed "12" and forbidden
    // "10-15", level 12 passes, 13 does not, and 16 does, although it is not listed as allowed.
    // With only an allowed list, anything outside it is refused; with neither list, all levels
    // pass.
    if (!dialog || ruleMatches(dialog->levelsAllowed, levelId)) {
        return true;
    }
    return dialog->levelsForbidden.empty() ? dialog->levelsAllowed.empty()
                                           : !ruleMatches(dialog->levelsForbidden, levelId);
}

DialogManagerConfigHelper::DialogManagerConfigHelper(const Value& data) : _config(readConfig()) {
    updateConfig(data);
}

void DialogManagerConfigHelper::updateConfig(const Value& data) {
    // Merged first, so that mask parameters in the data count before the configured ones.
    mergeConfigsData(data);
    if (!_config->maskParams) {
        _config->maskParams = make<DialogManagerMaskParams>(Config::getPopupsConfig("maskParams"));
    }
}

void DialogManagerConfigHelper::mergeConfigsData(const Value& data) {
    if (const Value mask = getObjectProperty(data, {"maskParams", "m"}); !mask.isNull()) {
        _config->setMember("maskParams", mask);
    }
    _config->defaultDialog->fromObject(getObjectProperty(data, {"defaultDialog", "dd"}));

    const Value states = getObjectProperty(data, {"states", "s"});
    for (const auto& [name, state] : states.members()) {
        if (DialogManagerStateConfig* known = _config->findState(name)) {
            mergeState(*known, state);
        } else if (!state.isNull()) {
            _config->states.push_back(makeNamed<DialogManagerStateConfig>(name, state));
        }
    }
}

const DialogManagerStateConfig& DialogManagerConfigHelper::getStateConfig(std::string_view stateId) const {
    const DialogManagerStateConfig* state = _config->findState(stateId);
    // Tries ever longer beginnings, so the shortest name wins: "StartGameEES" without an entry
    // finds "StartGame", but would take "Start" if such a state existed.
    for (std::size_t length = 1; !state && length < stateId.size(); ++length) {
        state = _config->findState(stateId.substr(0, length));
    }
    return state ? *state : *Ref(_config->findState(DEFAULT_NAME));
}

const DialogConfig& DialogManagerConfigHelper::getDialogConfig(std::string_view dialogName,
                                                               std::string_view stateId) const {
    // A dialog that this state does not list gets the default dialog's rules, even if the
    // "Default" state lists it.
    const DialogConfig* listed = getStateConfig(stateId).findDialog(dialogName);
    return listed ? *listed : *_config->defaultDialog;
}

} // namespace skyrowan
