#pragma once

#include "engine/core/Scope.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class CurrencyItem;
class DialogMobile;
class OfferItemConfig;
class OfferSettingsConfig;
class OfferSettingsProvider;

/// Decides at a loss, a closed bank, the game's start and a tap on the map's offer button whether a special offer
/// shows, and which, and opens its dialog with the store product behind it.
class OfferManager : public Object {
public:
    static constexpr auto EVENT_SETUP_COMPLETE = EventName{"OfferManagerEvent::SETUP_COMPLETE"};

    static constexpr auto LOOSE = "loose";
    static constexpr auto LOOSE_ODD = "looseOdd";
    static constexpr auto LOOSE_EVEN = "looseEven";
    static constexpr auto BANK_CLOSE = "bankClose";
    static constexpr auto BANK_CLOSE_ODD = "bankCloseOdd";
    static constexpr auto BANK_CLOSE_EVEN = "bankCloseEven";
    static constexpr auto GAME_START = "gameStart";
    static constexpr auto PANEL_ACTION = "panelAction";

    static constexpr auto LOCATION_LEVEL_FAILED = "LevelFailed";
    static constexpr auto LOCATION_BANK_CLOSED = "BankClosed";
    static constexpr auto LOCATION_START_GAME = "StartGame";
    static constexpr auto LOCATION_PANEL = "Panel";

    static constexpr auto DEFAULT_VIEW_NAME = "OfferWindowMobileWithDiscount";

    void construct();

    /// "lul" is the last available level of the main map throughout.
    void showAfterLoose(int lul);
    void showAfterBankClose(int lul, bool isBought);
    void showAtferStartGame(int lul, bool isImmediately = false);
    void showAfterPanelAction(int lul);
    bool canShowOfferPanel();
    /// Shows and counts nothing.
    bool hasOfferItem(std::string_view type, int lul);
    /// Online, asks the settings anew for the player's offer kind.
    void updateOfferSettingsProvider(bool isForce = false);

    bool isReady();
    OfferSettingsConfig* config() const;
    const std::optional<std::vector<Ref<CurrencyItem>>>& offerBillingItems();
    int looseCount() const { return _looseCount; }
    int bankCloseCount() const { return _bankCloseCount; }

private:
    void onSetupComplete();
    Ref<CurrencyItem> productOf(const OfferItemConfig& item);
    OfferItemConfig* pickCurrent(const std::vector<OfferItemConfig*>& candidates, std::string_view type, int lul);
    OfferItemConfig* getOfferItem(std::string_view type, int lul);
    void showOfferDialog(const OfferItemConfig& item, std::string_view type, std::string_view location,
                         bool isImmediately);
    /// Opens the offer of the type if there is one, and counts its show if asked; false without one.
    bool tryShow(std::string_view type, int lul, std::string_view location, bool isImmediately, bool isCounted);
    void endStartWait();
    static bool logNotReady(std::string_view operation);

    Ref<OfferSettingsProvider> _settingsProvider;
    std::optional<std::vector<Ref<CurrencyItem>>> _offerBillingItems;
    int _looseCount = 0;
    int _bankCloseCount = 0;
    /// The wait of the game's start for the settings.
    Scope _startWait;
};

} // namespace skyrowan
