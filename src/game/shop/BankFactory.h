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
    static void show(const std::string& /*place*/) {}
    static void showSoftCurrencyBank(const std::string& /*place*/) {}
};

} // namespace skyrowan
