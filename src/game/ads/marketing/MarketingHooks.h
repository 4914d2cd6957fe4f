#pragma once

#include "engine/core/Callback.h"
#include "game/session/Service.h"

#include <string>

namespace skyrowan {

/// A banner to load and show: its link, its picture's address and how it may be closed.
struct BannerRequest {
    std::string link;
    std::string picture;
    bool withMainButton = true;
    /// Seconds until closing opens the link instead; -1 for never.
    int forceTime = -1;
    /// For tracking.
    std::string location;
    /// Called once the banner is released for showing.
    Callback<> afterShow;
};

/// What the promotions and the remarketing need of the folders above them: the banner dialogs, which the shop
/// builds, and the tutorial's hold on the next level. The launched game answers it in its context; elsewhere no banner
/// shows and nothing holds a level back.
class MarketingHooks : public Service {
public:
    /// Opens a promotion's banner.
    virtual void showPromotion(const BannerRequest& /*banner*/) {}
    /// Opens the cross-promotion window.
    virtual void showCrossPromotion(const BannerRequest& /*banner*/) {}
    /// Whether a cross-promotion window is queued or shown.
    virtual bool hasCrossPromotion() { return false; }
    /// Whether the tutorial holds back the start of the level after the last won one; asking may start its map step.
    virtual bool isNextLevelStartBlocked() { return false; }
    /// What opens the start dialogs of start-up, which a transfer banner may open once it shows; or nothing.
    virtual Callback<> lastLevelStartPopup() { return {}; }
};

} // namespace skyrowan
