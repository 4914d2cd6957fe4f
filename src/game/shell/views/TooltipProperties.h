#pragma once

#include "foundation/records/Record.h"

#include <string>

namespace skyrowan {

/// The "tooltip" of a view's element.
class TooltipProperties : public Record<TooltipProperties> {
public:
    static void describe(Members<TooltipProperties>& members) {
        members.field("msg", &TooltipProperties::msg);
        members.field("toParent", &TooltipProperties::toParent);
        members.field("viewConfigName", &TooltipProperties::viewConfigName);
        members.field("flipView", &TooltipProperties::flipView);
    }

    /// A text key.
    std::string msg;
    bool toParent = false;
    /// Empty for the default view.
    std::string viewConfigName;
    bool flipView = false;
};

} // namespace skyrowan
