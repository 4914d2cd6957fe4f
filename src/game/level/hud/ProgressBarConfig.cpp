/*
 * Maps a bar's display configuration onto a record and looks entries up by name for the current
 * screen orientation.
 */
#include "game/level/hud/ProgressBarConfig.h"

#include "foundation/config/Config.h"
#include "game/shell/DisplayManager.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

void ProgressBarConfig::describe(Members<ProgressBarConfig>& members) {
    members.field("rotated", &ProgressBarConfig::rotated);
    members.field("startAngle", &ProgressBarConfig::startAngle);
    members.field("endAngle", &ProgressBarConfig::endAngle);
    members.field("starsAngles", &ProgressBarConfig::starsAngles);
    members.field("updateDuration", &ProgressBarConfig::updateDuration);
}

Ref<ProgressBarConfig> ProgressBarConfig::named(std::string_view name) {
    // The name is first adapted to the orientation, so callers pass the plain one and must look it
    // up again after a turn. They also have to test the result for null.
    const Value entry = Config::getDisplayConfig(
        DialogView::getCorrectConfigName(name, DisplayManager::isLandscapeOrientation(), &Config::getDisplayConfig));
    return entry.isNull() ? nullptr : make<ProgressBarConfig>(entry);
}

} // namespace skyrowan
