#pragma once

#include <string>

namespace skyrowan {

class CurrencyItem;

/// What the offer dialogs report: each event once per dialog, and only during a level's record.
class OfferTracking {
public:
    enum class Event { Show, Click, Buy };

    /// Sends the event unless it was sent before by this dialog.
    void track(Event event, const CurrencyItem& product, const std::string& location);
    /// The buy button's touch: reported as for any coin purchase, and as this dialog's click once.
    void trackBuyClick(const CurrencyItem& product, const std::string& location);

private:
    bool _isShowTracked = false;
    bool _isClickTracked = false;
    bool _isBuyTracked = false;
};

} // namespace skyrowan
