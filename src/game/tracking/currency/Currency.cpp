#include "game/tracking/currency/Currency.h"

#include "engine/host/Host.h"
#include "foundation/config/Config.h"

#include <cmath>

namespace skyrowan {
namespace {

int placesOf(int decimals) {
    return decimals == -2 ? 2 : decimals;
}

/// Cuts or pads the fraction; it does not round.
std::string withPlaces(double number, int places) {
    const std::string text = numberToString(number);
    const std::size_t point = text.find('.');
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    fraction.resize(std::max(places, 0), '0');
    return text.substr(0, point) + (fraction.empty() ? "" : "." + fraction);
}

} // namespace

std::string CurrencySymbols::getCurrencySymbolsByName(std::string_view code) const {
    return _table[code]["syb"].valueOr(code).toString();
}

int CurrencySymbols::getDecimalPlaces(std::string_view code) const {
    return _table[code]["place"].valueOr(DEF_DECIMAL_PLACES).toInt();
}

void Currency::init(std::string_view code, double exchange) {
    const bool isGiven = !code.empty() && exchange != 0;
    _code = isGiven ? code : DEFAULT_CURRENCY_NAME;
    _exchange = isGiven ? exchange : DEFAULT_EXCHANGE;
}

std::string Currency::getCurrency(double amount, int decimals, std::string_view position, bool space) {
    const double number = convertCurrency(amount, _exchange, decimals);
    return getCurrPosition(symbols().getCurrencySymbolsByName(_code), number, position, space, decimals);
}

std::string Currency::getCurrencyWithAutoDecimalPlaces(double amount, std::string_view position, bool space) {
    return getCurrency(amount, symbols().getDecimalPlaces(_code), position, space);
}

double Currency::convertCurrency(double amount, double exchange, int decimals) {
    const double number = amount / exchange;
    const int places = placesOf(decimals);
    if (places < 0) {
        return number;
    }
    // An exact half goes away from zero, where formatting alone would take it to the even digit.
    const double nudged = std::nextafter(number, number * 2);
    return places == 0 ? std::trunc(number) : parseNumber(fmt::format("{:.{}f}", nudged, places));
}

std::string Currency::getCurrPosition(std::string_view symbol, double number, std::string_view position, bool space,
                                      int decimals) {
    const std::string digits = withPlaces(number, placesOf(decimals));
    const std::string_view separator = space ? " " : "";
    if (position == PRE) {
        return fmt::format("{}{}{}", symbol, separator, digits);
    }
    if (position == AFTER) {
        return fmt::format("{}{}{}", digits, separator, symbol);
    }
    Host::trace(fmt::format("{} currSide has wrong value", position));
    return numberToString(number);
}

CurrencySymbols& Currency::symbols() {
    if (!_symbols) {
        _symbols.emplace().init(Config::getCurrencyConfig());
    }
    return *_symbols;
}

} // namespace skyrowan
