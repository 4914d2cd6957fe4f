#pragma once

#include "foundation/records/Record.h"

#include <string>
#include <vector>

namespace skyrowan {

/// An interstitial location at which the no-ads offer may appear, with its limit per run.
class DisableAdLocationConfig : public Record<DisableAdLocationConfig> {
public:
    static void describe(Members<DisableAdLocationConfig>& members);

    bool isShowAvailable() const { return _showCount < maxShowPerSession; }
    void onShow() { ++_showCount; }
    int showCount() const { return _showCount; }

    std::string name;
    int maxShowPerSession = 0;

private:
    /// Offers shown at the location in this run; not read from the configuration.
    int _showCount = 0;
};

/// A window of install age, in seconds, in which the offer or its button may appear: from < age <= to. -1 stands for
/// the largest number.
class DisableAdVisualizationConfig : public Record<DisableAdVisualizationConfig> {
public:
    static void describe(Members<DisableAdVisualizationConfig>& members);

    /// An install time or an age that is not a number counts as 0.
    bool isVisualizationAvailable(double installTime, double secondsFromInstall);

    double fromInstallSec = 0;
    double toInstallSec = 0;
};

/// The no-ads sale's settings, "disableAdSettings" of "adConfig".
class DisableAdConfig : public Record<DisableAdConfig> {
public:
    static void describe(Members<DisableAdConfig>& members);

    DisableAdLocationConfig* getInterstitialLocationConfig(const std::string& location) const;

    std::vector<Ref<DisableAdLocationConfig>> interstitialLocations;
    /// Below 0 switches the sale off.
    int disablePrice = -1;
    Ref<DisableAdVisualizationConfig> showDialogSettings;
    Ref<DisableAdVisualizationConfig> showPanelSettings;
};

} // namespace skyrowan
