/*
 * Fills the timings of a boss's throw from the animation configuration. read() fetches the entry,
 * and the record takes its fields by the names that describe() pairs with the members.
 */
#include "game/rules/bosses/BossActionsConfig.h"

#include "foundation/config/Config.h"
#include "game/ui/dialogs/DialogManagerConfig.h"

namespace skyrowan {

void BossActionsConfig::describe(Members<BossActionsConfig>& members) {
    // Each string is a key of the entry and must match its spelling there.
    members.field("callActionDelay", &BossActionsConfig::callActionDelay);
    members.field("callActionEventDelay", &BossActionsConfig::callActionEventDelay);
    members.field("middlePointLayout", &BossActionsConfig::middlePointLayout);
    members.field("firstFlyDuration", &BossActionsConfig::firstFlyDuration);
    members.field("firstFlyTransition", &BossActionsConfig::firstFlyTransition);
    members.field("firstFlyCurve", &BossActionsConfig::firstFlyCurve);
    members.field("secondFlyDelay", &BossActionsConfig::secondFlyDelay);
    members.field("secondFlyDuration", &BossActionsConfig::secondFlyDuration);
    members.field("secondFlyTransition", &BossActionsConfig::secondFlyTransition);
    members.field("secondFlyCurve", &BossActionsConfig::secondFlyCurve);
    members.field("maskParams", &BossActionsConfig::maskParams);
}

Ref<BossActionsConfig> BossActionsConfig::read() {
    // A null entry leaves the defaults: 1 second before the throw and an empty middlePointLayout,
    // so one straight flight.
    const Value entry = Config::getAnimationConfig(ENTRY);
    return entry.isNull() ? make<BossActionsConfig>() : make<BossActionsConfig>(entry);
}

} // namespace skyrowan
