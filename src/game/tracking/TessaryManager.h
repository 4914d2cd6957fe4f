#pragma once

#include "engine/core/ObjectIds.h"
#include "game/tracking/TrackService_1.h"
#include "game/tracking/TrackService_2.h"
#include "game/tracking/currency/Currency.h"
#include "game/tracking/currency/Payments.h"
#include "game/tracking/offers/OfferManager.h"

namespace skyrowan {

/// Owns the two tracking services.
class TrackManager {
public:
    TrackService_1& serviceOne() { return *_serviceOne; }
    TrackService_2& serviceTwo() { return *_serviceTwo; }

private:
    Ref<TrackService_1> _serviceOne = make<TrackService_1>();
    Ref<TrackService_2> _serviceTwo = make<TrackService_2>();
};

/// The root of the in-house library: currency, payments, offers and tracking.
class TessaryManager : public UnkeyedObject {
public:
    Currency& userCurrency() { return _userCurrency; }
    Payments& payments() { return _payments; }
    tessary::OfferManager& offer() { return _offer; }
    TrackManager& track() { return _track; }

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);
    TessaryManager() = default;

    Currency _userCurrency;
    Payments _payments;
    tessary::OfferManager _offer;
    TrackManager _track;
};

} // namespace skyrowan
