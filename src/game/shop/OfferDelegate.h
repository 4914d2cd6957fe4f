#pragma once

#include "game/tracking/offers/OfferManager.h"

namespace skyrowan {

/// The window of the in-house offer, which shows nothing.
class OfferDelegate : public IOfferDelegate {
public:
    void initOfferWindow() override {}
    void showOfferWindow(std::string_view) override {}
    void hideOfferWindow() override {}
    void initOfferData(const OfferData&) override {}
};

} // namespace skyrowan
