/*
 * Reads the field's measures from the display configuration at their first use and keeps them with
 * the game's context for later calls.
 */
#include "game/field/model/FieldConfig.h"

#include "foundation/config/Config.h"
#include "game/session/Context.h"

#include <cmath>

namespace skyrowan {
namespace {

/// The measures that the game in play has read.
struct Read {
    Ref<FieldConfig> config;
};

} // namespace

void FieldConfig::describe(Members<FieldConfig>& members) {
    // The texts are the keys of the configuration entry, so they must stay as they are even if a
    // member is renamed.
    members.field("fieldSize", &FieldConfig::fieldSize);
    members.field("cellSizeX", &FieldConfig::cellSizeX);
    members.field("cellSizeY", &FieldConfig::cellSizeY);
    members.field("ballsScale", &FieldConfig::ballsScale);
    members.field("transporterScale", &FieldConfig::transporterScale);
    members.field("cellPadding", &FieldConfig::cellPadding);
    members.field("cellMaskDisplacementX", &FieldConfig::cellMaskDisplacementX);
    members.field("cellMaskDisplacementY", &FieldConfig::cellMaskDisplacementY);
    members.field("scoresCountForBall", &FieldConfig::scoresCountForBall);
}

const Ref<FieldConfig>& FieldConfig::ofGame() {
    Ref<FieldConfig>& config = context().one<Read>().config;
    if (!config) {
        const Value entry = Config::getDisplayConfig("FieldMobile");
        // A missing entry leaves the reference empty, so the next call looks again; once made, the
        // record isn't read anew.
        config = entry.isNull() ? nullptr : make<FieldConfig>(entry);
    }
    return config;
}

Point FieldConfig::halfCell() const {
    // Each half is rounded down: a cell 71 wide gives 35, not 35.5.
    return {std::floor(cellSizeX / 2), std::floor(cellSizeY / 2)};
}

} // namespace skyrowan
