/*
 * Declares the class that overrides every report of `AdReports`, so that calls made through that
 * interface become event records instead of doing nothing.
 */
#pragma once

#include "game/tracking/AdReports.h"
#include "game/tracking/TrackRecorder.h"

namespace skyrowan {

/// The records of advertising and of the offer to turn it off.
class AdTracks final : public TrackPart<AdReports> {
public:
    // The signatures must match the base exactly, or override stops the build. A report left out
    // here would compile and fall back to an inherited body.
    void showAds(unsigned level, Text realm, Text levelType, Text location, Text partner) override;
    void showInt(unsigned level, Text realm, Text levelType, Text location, Text partner, bool isPayUser) override;
    void noPartnerAds(unsigned level, Text realm, Text levelType, Text location, Text kind) override;
    void noAdsShow(unsigned level, Text realm, Text levelType, Text reason) override;
    void noAdsClose(unsigned level, Text realm, Text levelType, Text reason) override;
    void noAdsBuy(unsigned level, Text realm, Text levelType, Text reason) override;
    void noAdsInfoShow(unsigned level, Text realm, Text levelType) override;
    void noAdsInfoClose(unsigned level, Text realm, Text levelType) override;
    void noAdsInfoClick(unsigned level, Text realm, Text levelType) override;
};

} // namespace skyrowan
