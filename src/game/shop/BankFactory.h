#pragma once

#include <functional>
#include <string>

namespace skyrowan {

/// The one way to the two banks: makes them once a run, lets them load their prices, and opens them for every place
/// that lacks coins or soft currency, naming that place to tracking. The banks themselves are the shop's dialogs,
/// which keep them on a shelf that start-up installs here; while there is none, no bank is built or opened.
class BankFactory {
public:
    static constexpr auto OLD_BANK = "old_bank";
    static constexpr auto NEW_BANK = "new_bank";
    static constexpr auto BANK_TYPE_HARD = "hard";
    static constexpr auto BANK_TYPE_SOFT = "soft";

    /// What the banks' dialogs answer: each `show` tells whether there was a bank to open.
    struct Shelf {
        std::function<void(const std::string& definition)> define;
        std::function<std::string()> definition;
        std::function<bool(const std::string& openedFrom)> showCoinBank;
        std::function<bool(const std::string& openedFrom)> showSoftCurrencyBank;
    };
    static inline Shelf shelf;

    BankFactory() = delete;

    /// On the phone the bank is chosen at once; elsewhere by the server's price list.
    static void getData(bool isMobile = false);
    /// Builds the coin bank of that name (any other keeps the one there is) and a new soft-currency bank.
    static void setBankDefinition(const std::string& definition);
    /// Of the coin bank, to find or hide it; empty before `getData`.
    static std::string getBankDefinition();
    static void show(const std::string& openedFrom = {}, int type = 1, int id = 0);
    static void showSoftCurrencyBank(const std::string& openedFrom = {}, int type = 1, int id = 0);
};

} // namespace skyrowan
