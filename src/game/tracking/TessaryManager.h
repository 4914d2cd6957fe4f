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
    /// Service two answers a service, so its id stands apart; it passes over the id of the game's that it took when it
    /// was a game object, which the ids of all made after it count on.
    static Ref<TrackService_2> makeServiceTwo() {
        ObjectIds::pass(1);
        return make<TrackService_2>();
    }

    Ref<TrackService_1> _serviceOne = make<TrackService_1>();
    Ref<TrackService_2> _serviceTwo = makeServiceTwo();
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
