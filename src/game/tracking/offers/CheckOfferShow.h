#pragma once

#include "engine/core/Ref.h"

namespace skyrowan {

class OfferConfig;

/// The rules for the moments at which the in-house offer may show; it remembers one run.
class CheckOfferShow {
public:
    void lose() { ++_countFailed; }
    void purchase() { _hasPurchased = true; }
    void setShowLoginInSession(bool shown) { _wasShownAtLogin = shown; }
    int countFailed() const { return _countFailed; }

    bool showLevelFailed() { return canShowLevelFailed(); }
    bool canShowLevelFailed();
    /// Asking uses up the mark of a purchase.
    bool showBankClose();
    bool checkShowLogin();

private:
    const OfferConfig& config();

    Ref<OfferConfig> _config;
    int _countFailed = 0;
    bool _wasShownAtLogin = false;
    bool _hasPurchased = false;
};

} // namespace skyrowan
