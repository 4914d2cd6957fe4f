#pragma once

#include "game/session/Service.h"

#include <string_view>

namespace skyrowan {

/// What the game reports of advertising and of the offer to turn it off. Tracking answers it (`AdTracks`, named by
/// `TrackGame::answerReports`); in a context not given its answer, these harmless answers stand, and nothing is
/// reported.
class AdReports : public Service {
public:
    /// An empty realm or level type stands for none.
    using Text = std::string_view;

    virtual ~AdReports() = default;

    virtual void showAds(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*location*/, Text /*partner*/) {}
    virtual void showInt(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*location*/, Text /*partner*/,
                         bool /*isPayUser*/) {}
    virtual void noPartnerAds(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*location*/,
                              Text /*kind*/) {}
    virtual void noAdsShow(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*reason*/) {}
    virtual void noAdsClose(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*reason*/) {}
    virtual void noAdsBuy(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*reason*/) {}
    virtual void noAdsInfoShow(unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void noAdsInfoClose(unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void noAdsInfoClick(unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
};

} // namespace skyrowan
