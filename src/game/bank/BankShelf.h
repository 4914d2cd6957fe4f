#pragma once

#include <string>

namespace skyrowan {

class BankMain;
class Context;
class BankSoftCurrency;

/// The two banks of a run, which `BankFactory` builds and opens through it: the coins' bank of the definition that
/// the prices name, and the soft currency's.
class BankShelf {
public:
    BankShelf() = delete;

    /// Has the context's `BankFactory` build and open these banks (`BankShelfService`).
    static void answerShelf(Context& context);

    /// Builds the coin bank of that name (any other keeps the one there is) and a new soft-currency bank.
    static void define(const std::string& definition);
    /// Of the coin bank; empty before `define`.
    static std::string definition();
    /// Each opens its bank and tells whether there was one.
    static bool showCoinBank(const std::string& openedFrom);
    static bool showSoftCurrencyBank(const std::string& openedFrom);

    /// None before `define`.
    static BankMain* coinBank();
    static BankSoftCurrency* softCurrencyBank();
};

} // namespace skyrowan
