/*
 * Binds the keys of the panels configuration to the members of three records; `StateViewHelper`
 * makes a `StatePanelsConfig` from a screen's entry, and that holds the other two kinds in its
 * lists. The keys are the configuration's own spelling, so a member can be renamed freely but a
 * key only together with the data.
 */
#include "game/shell/states/StatePanelsConfig.h"

namespace skyrowan {

void PanelConfig::describe(Members<PanelConfig>& members) {
    members.field("name", &PanelConfig::name);
    members.field("layoutNames", &PanelConfig::layoutNames);
    members.field("viewName", &PanelConfig::viewName);
    members.field("controllerName", &PanelConfig::controllerName);
    members.field("dialogClassName", &PanelConfig::dialogClassName);
    members.field("priorityIndex", &PanelConfig::priorityIndex);
    members.field("enabled", &PanelConfig::enabled);
}

void StatePanelsAnimationConfig::describe(Members<StatePanelsAnimationConfig>& members) {
    members.field("name", &StatePanelsAnimationConfig::name);
    members.field("animationName", &StatePanelsAnimationConfig::animationName);
    members.field("repeatCount", &StatePanelsAnimationConfig::repeatCount);
    members.field("duration", &StatePanelsAnimationConfig::duration);
}

void StatePanelsConfig::describe(Members<StatePanelsConfig>& members) {
    members.field("layoutName", &StatePanelsConfig::layoutName);
    // The member is optional, so a missing list can be told from an empty one.
    members.field("panels", &StatePanelsConfig::panels);
    members.field("panelsAnimations", &StatePanelsConfig::panelsAnimations);
}

} // namespace skyrowan
