/*
 * Declares under which keys the configuration's records are read, and finds states and dialogs by
 * name. An alias is a second key for the same field.
 */
#include "game/ui/dialogs/DialogManagerConfig.h"

#include <algorithm>

namespace skyrowan {

namespace {

// Empty entries are skipped, the match is exact, and among records of the same name the first one
// wins. Null means that there is none, and the caller picks the fallback.
template <class Named>
Named* findNamed(const std::vector<Ref<Named>>& records, std::string_view name) {
    const auto found =
        std::ranges::find_if(records, [&](const Named* record) { return record && record->name == name; });
    return found == records.end() ? nullptr : found->get();
}

} // namespace

void DialogConfig::describe(Members<DialogConfig>& members) {
    members.field("name", &DialogConfig::name);
    members.field("priority", &DialogConfig::priority).alias("p");
    members.field("modal", &DialogConfig::modal).alias("m");
    members.field("hideOthers", &DialogConfig::hideOthers).alias("ho");
    members.field("closeOthers", &DialogConfig::closeOthers).alias("co");
    members.field("enabled", &DialogConfig::enabled).alias("e");
    members.field("waitingTime", &DialogConfig::waitingTime).alias("w");
    members.field("singleton", &DialogConfig::singleton).alias("s");
    members.field("levelsAllowed", &DialogConfig::levelsAllowed).alias("la");
    members.field("levelsForbidden", &DialogConfig::levelsForbidden);
}

void DialogManagerStateConfig::describe(Members<DialogManagerStateConfig>& members) {
    members.field("name", &DialogManagerStateConfig::name);
    members.field("maxQueueLength", &DialogManagerStateConfig::maxQueueLength);
    members.field("waitingTime", &DialogManagerStateConfig::waitingTime);
    members.field("dialogs", &DialogManagerStateConfig::dialogs);
}

DialogConfig* DialogManagerStateConfig::findDialog(std::string_view dialogName) const {
    return findNamed(dialogs, dialogName);
}

void DialogManagerMaskParams::describe(Members<DialogManagerMaskParams>& members) {
    // The second key is only another name, not the inverse: "transparency" 0.7 sets an alpha of
    // 0.7, not 0.3.
    members.field("alpha", &DialogManagerMaskParams::alpha).alias("transparency");
    members.field("color", &DialogManagerMaskParams::color);
}

void DialogManagerConfig::describe(Members<DialogManagerConfig>& members) {
    members.field("maskParams", &DialogManagerConfig::maskParams);
    members.field("defaultDialog", &DialogManagerConfig::defaultDialog);
    members.field("states", &DialogManagerConfig::states);
}

// Takes the id as it is; the search by the beginning of an id is done in
// `DialogManagerConfigHelper::getStateConfig`.
DialogManagerStateConfig* DialogManagerConfig::findState(std::string_view stateId) const {
    return findNamed(states, stateId);
}

} // namespace skyrowan
