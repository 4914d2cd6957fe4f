/*
 * Maps the no-ads sale's configuration to typed records, tells whether an install age lies inside
 * a window and finds the entry of an interstitial location. The location entries also carry the
 * count of offers shown, so the lookup hands out the live entry and not a copy. The caller raises
 * that count through it.
 */
#include "game/ads/noads/DisableAdConfig.h"

#include <cmath>
#include <limits>

namespace skyrowan {

namespace {

constexpr double UNBOUNDED = -1;

// Only exactly -1 is replaced; another negative bound stays an ordinary number.
double unboundedAsLargest(double seconds) {
    return seconds == UNBOUNDED ? std::numeric_limits<double>::max() : seconds;
}

} // namespace

void DisableAdLocationConfig::describe(Members<DisableAdLocationConfig>& members) {
    members.field("name", &DisableAdLocationConfig::name);
    members.field("maxShowPerSession", &DisableAdLocationConfig::maxShowPerSession);
}

void DisableAdVisualizationConfig::describe(Members<DisableAdVisualizationConfig>& members) {
    members.field("fromInstallSec", &DisableAdVisualizationConfig::fromInstallSec);
    members.field("toInstallSec", &DisableAdVisualizationConfig::toInstallSec);
}

// Rewrites the bounds in place, which is why it is not const; later calls find no -1 left and
// change nothing. With from 86400 and to -1, an age of 86400 is outside and 86401 inside. A from
// of -1 keeps the window shut, since no age can exceed the largest double and still be within
// toInstallSec.
bool DisableAdVisualizationConfig::isVisualizationAvailable(double installTime, double secondsFromInstall) {
    // The install time plays no part beyond standing in for a number.
    [[maybe_unused]] const double install = std::isnan(installTime) ? 0 : installTime;
    const double age = std::isnan(secondsFromInstall) ? 0 : secondsFromInstall;
    fromInstallSec = unboundedAsLargest(fromInstallSec);
    toInstallSec = unboundedAsLargest(toInstallSec);
    return fromInstallSec <= toInstallSec && fromInstallSec < age && age <= toInstallSec;
}

void DisableAdConfig::describe(Members<DisableAdConfig>& members) {
    members.field("interstitialLocations", &DisableAdConfig::interstitialLocations);
    members.field("disablePrice", &DisableAdConfig::disablePrice);
    members.field("showDialogSettings", &DisableAdConfig::showDialogSettings);
    members.field("showPanelSettings", &DisableAdConfig::showPanelSettings);
}

DisableAdLocationConfig* DisableAdConfig::getInterstitialLocationConfig(const std::string& location) const {
    // Null entries are skipped, and the first of two entries with the same name wins, so only its
    // limit counts.
    for (const Ref<DisableAdLocationConfig>& entry : interstitialLocations) {
        if (entry && entry->name == location) {
            return entry.get();
        }
    }
    return nullptr;
}

} // namespace skyrowan
