#pragma once

#include "foundation/records/Record.h"

#include <string>

namespace skyrowan {

/// How the boosters panel fills its places.
class BoostersPanelConfig : public Record<BoostersPanelConfig> {
public:
    static void describe(Members<BoostersPanelConfig>& members) {
        members.field("slotsCount", &BoostersPanelConfig::slotsCount);
        members.field("slotsAlignVerticalMode", &BoostersPanelConfig::slotsAlignVerticalMode);
        members.field("slotsAlignHorizontalMode", &BoostersPanelConfig::slotsAlignHorizontalMode);
        members.field("fitBackground", &BoostersPanelConfig::fitBackground);
    }

    /// The template and its placeholders 1 to `slotsCount` - 1.
    int slotsCount = 5;
    /// In landscape, "bottom" fills the last place first.
    std::string slotsAlignVerticalMode = "bottom";
    /// In portrait, "right" fills the last place first.
    std::string slotsAlignHorizontalMode = "right";
    /// Fits the background to the span of the slots.
    bool fitBackground = false;
};

} // namespace skyrowan
