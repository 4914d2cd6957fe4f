#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace skyrowan {

class DisplayObjectContainer;

/// A booster's slot in the level's HUD, as an armed booster's decoration lifts it over the darkened field. The HUD
/// stands above the rules, so its slots implement this.
class BoosterSlotView : public Object {
public:
    /// The slot's icon and count; none before the slot is built.
    virtual DisplayObjectContainer* view() const = 0;
    /// Where the view stands in its own parent.
    virtual Point viewPosition() const = 0;
    virtual bool selected() const = 0;
    /// The armed slot's swinging icon.
    virtual void tweenBoosterIcon() = 0;
    virtual void removeTween() = 0;
};

/// The HUD's panel of boosters, as the rules find a booster's slot on it.
class BoosterSlots {
public:
    /// The name of the panel on a level screen.
    static constexpr auto PANEL_NAME = "BoostersPanel";

    /// None for a negative id, or when no slot holds it.
    virtual BoosterSlotView* getSlotByBoosterId(int boosterId) const = 0;

protected:
    ~BoosterSlots() = default;
};

} // namespace skyrowan
