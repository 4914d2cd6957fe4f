#pragma once

#include "engine/core/Callback.h"
#include <string>

namespace skyrowan {

/// Prepares and opens the bank.
// TODO(shop): everything.
class BankFactory {
public:
    static void getData(bool /*withoutRequest*/) {}
    static void setOpenPlace(const std::string&) {}
    static void show(const std::string& /*place*/, int /*itemType*/ = 0, int /*itemId*/ = 0) {}
    static void showSoftCurrencyBank(const std::string& /*place*/, int /*itemType*/ = 0, int /*itemId*/ = 0) {}
};

} // namespace skyrowan
