/*
 * Registers the map-end settings under their field names, so that a record can be matched to its
 * members by name; a field that is added to the class takes part only when it is listed here too.
 */
#include "game/map/graphics/MapEndConfig.h"

namespace skyrowan {

void MapEndConfig::describe(Members<MapEndConfig>& members) {
    members.field("backgroundTextureName", &MapEndConfig::backgroundTextureName);
    members.field("backgroundPortraitTextureName", &MapEndConfig::backgroundPortraitTextureName);
    members.field("cloudsConfigName", &MapEndConfig::cloudsConfigName);
    members.field("cloudsScale", &MapEndConfig::cloudsScale);
    members.field("viewConfigName", &MapEndConfig::viewConfigName);
    members.field("heightCoefficient", &MapEndConfig::heightCoefficient);
    members.field("color", &MapEndConfig::color);
}

} // namespace skyrowan
