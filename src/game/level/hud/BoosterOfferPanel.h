#pragma once

#include "engine/core/Object.h"
#include "game/field/model/SpecialBoosterInfo.h"

namespace skyrowan {

/// Offers the level's special booster at its own price.
// TODO(level): everything; until then no special offer is made.
class BoosterOfferPanel : public Object {
public:
    /// Set while the panel arms the booster that it sold.
    static inline bool OPEN_FROM_SPECIAL_OFFER = false;

    /// An offer with a coin price.
    static bool isValidOffer(const SpecialBoosterInfo* offer) { return offer && offer->priceCoin() != 0; }
    /// The offer for the level screen's last moves, or none.
    static Ref<BoosterOfferPanel> create() { return nullptr; }

    void show() {}
    void hide() {}
    void setIsLandscapeOrientation(bool) {}
};

} // namespace skyrowan
