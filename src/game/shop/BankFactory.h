#pragma once

#include "game/session/Service.h"

#include <string>

namespace skyrowan {

/// What the banks' dialogs answer (`BankShelf`): each `show` tells whether there was a bank to open. The launched game
/// answers it in its context; elsewhere no bank is built or opened.
class BankShelfService : public Service {
public:
    virtual void define(const std::string& /*definition*/) {}
    virtual std::string definition() { return {}; }
    virtual bool showCoinBank(const std::string& /*openedFrom*/) { return false; }
    virtual bool showSoftCurrencyBank(const std::string& /*openedFrom*/) { return false; }
};

/// The one way to the two banks: makes them once a run, lets them load their prices, and opens them for every place
/// that lacks coins or soft currency, naming that place to tracking. The banks themselves are the shop's dialogs,
/// which keep them on their shelf (`BankShelfService`).
class BankFactory {
public:
    static constexpr auto OLD_BANK = "old_bank";
    static constexpr auto NEW_BANK = "new_bank";
    static constexpr auto BANK_TYPE_HARD = "hard";
    static constexpr auto BANK_TYPE_SOFT = "soft";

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
