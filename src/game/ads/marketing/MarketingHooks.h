#pragma once

#include "engine/core/Callback.h"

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
/// builds, and the tutorial's hold on the next level. Start-up fills it in.
class MarketingHooks {
public:
    /// Opens a promotion's banner.
    static inline void (*showPromotion)(const BannerRequest& banner) = nullptr;
    /// Opens the cross-promotion window.
    static inline void (*showCrossPromotion)(const BannerRequest& banner) = nullptr;
    /// Whether a cross-promotion window is queued or shown.
    static inline bool (*hasCrossPromotion)() = nullptr;
    /// Whether the tutorial holds back the start of the level after the last won one; asking may start its map step.
    static inline bool (*isNextLevelStartBlocked)() = nullptr;
    /// The start dialogs of start-up, which a transfer banner may open once it shows.
    static inline void (*showLastLevelStartPopup)() = nullptr;
};

} // namespace skyrowan
