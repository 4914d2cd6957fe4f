#include "game/field/model/FieldConfig.h"

#include "foundation/config/Config.h"

#include <cmath>

namespace skyrowan {

void FieldConfig::describe(Members<FieldConfig>& members) {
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

const Ref<FieldConfig>& FieldConfig::current() {
    static Ref<FieldConfig> config;
    if (!config) {
        const Value entry = Config::getDisplayConfig("FieldMobile");
        config = entry.isNull() ? nullptr : make<FieldConfig>(entry);
    }
    return config;
}

Point FieldConfig::halfCell() const {
    return {std::floor(cellSizeX / 2), std::floor(cellSizeY / 2)};
}

} // namespace skyrowan
