#pragma once

#include "foundation/records/Record.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

/// One panel of a screen.
struct PanelConfig : Record<PanelConfig> {
    static void describe(Members<PanelConfig>& members);

    std::string name;
    std::vector<std::string> layoutNames;
    std::string viewName;
    std::string controllerName;
    std::string dialogClassName;
    unsigned priorityIndex = 0;
    bool enabled = true;
};

/// One turn of the animations by which a screen's panels call for attention.
struct StatePanelsAnimationConfig : Record<StatePanelsAnimationConfig> {
    static void describe(Members<StatePanelsAnimationConfig>& members);

    /// The controller whose view holds the animation.
    std::optional<std::string> name;
    std::string animationName;
    int repeatCount = 0;
    /// Seconds until the next turn.
    double duration = 1;
};

/// A screen's entry in the panels configuration.
struct StatePanelsConfig : Record<StatePanelsConfig> {
    static void describe(Members<StatePanelsConfig>& members);

    std::string layoutName;
    std::optional<std::vector<Ref<PanelConfig>>> panels;
    std::vector<Ref<StatePanelsAnimationConfig>> panelsAnimations;
};

} // namespace skyrowan
