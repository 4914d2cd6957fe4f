#pragma once

#include "engine/core/Value.h"

#include <optional>

namespace skyrowan {

/// The symbol and the decimal places of each currency code.
class CurrencySymbols {
public:
    static constexpr int DEF_DECIMAL_PLACES = 2;

    void init(const Value& table) { _table = table.valueOr(_table); }
    /// A code without a symbol stands for itself.
    std::string getCurrencySymbolsByName(std::string_view code) const;
    int getDecimalPlaces(std::string_view code) const;
    bool hasSpecialSymbol(std::string_view code) const { return _table.has(code); }

private:
    Value _table;
};

/// Writes amounts of US dollars as prices in the player's currency.
class Currency {
public:
    static constexpr std::string_view DEFAULT_CURRENCY_NAME = "USD";
    static constexpr double DEFAULT_EXCHANGE = 1;
    static constexpr std::string_view PRE = "pre";
    static constexpr std::string_view AFTER = "after";

    explicit Currency(std::string_view code = {}, double exchange = 0) { init(code, exchange); }

    /// No code, or a rate of 0, gives the default.
    void init(std::string_view code, double exchange);
    void initDefault() { init(DEFAULT_CURRENCY_NAME, DEFAULT_EXCHANGE); }
    void initSymbolSettings(const Value& table) { symbols().init(table); }

    std::string getCurrency(double amount, int decimals = 0, std::string_view position = PRE, bool space = false);
    std::string getCurrencyWithAutoDecimalPlaces(double amount, std::string_view position = PRE, bool space = false);

    /// 0 decimals cut the fraction, -2 counts as 2, and any other negative number leaves the result as it is.
    static double convertCurrency(double amount, double exchange, int decimals);
    static std::string getCurrPosition(std::string_view symbol, double number, std::string_view position,
                                       bool space = false, int decimals = 2);

private:
    CurrencySymbols& symbols();

    std::string _code;
    double _exchange = DEFAULT_EXCHANGE;
    std::optional<CurrencySymbols> _symbols;
};

} // namespace skyrowan
