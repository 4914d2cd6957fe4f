/*
 * Keeps the promotion provider, a ready flag and a count of lost levels, and turns game moments
 * into banner locations. After construct, the outcome of the request arrives as one of two bus
 * events, and the on-methods show nothing before the successful one.
 */
#pragma once

#include "engine/core/EventDispatcher.h"

#include <string_view>

namespace skyrowan {

class PromotionSettingsProvider;

/// Shows the promotion service's banner of a place of the game: entering it, losing a level, running out of lives.
class PromotionManager : public Object {
public:
    static constexpr auto LOCATION_ENTER_GAME = "enter_game";
    static constexpr auto LOCATION_LEVEL_FAILED = "level_failed";
    static constexpr auto LOCATION_LEVEL_FAILED_ODD = "level_failed_odd";
    static constexpr auto LOCATION_LEVEL_FAILED_EVEN = "level_failed_even";
    static constexpr auto LOCATION_NO_LIVES = "no_lives";
    static constexpr auto EVENT_SETUP_COMPLETE = EventName{"PromotionManager::SETUP_COMPLETE"};
    static constexpr auto EVENT_SETUP_FAILED = EventName{"PromotionManager::EVENT_SETUP_FAILED"};

    // Call once before the rest; provider() gives null until then.
    void construct();

    void onEnterGame();
    void onNoLives();
    void onLevelFaied();
    bool isReady() const { return _isReady; }
    int looseCount() const { return _looseCount; }
    PromotionSettingsProvider* provider() const { return _provider.get(); }

private:
    bool canShowInLocation(std::string_view location) const;
    void showInLocation(std::string_view location);

    Ref<PromotionSettingsProvider> _provider;
    bool _isReady = false;
    // Its parity picks between the odd and even locations.
    int _looseCount = 0;
};

} // namespace skyrowan
