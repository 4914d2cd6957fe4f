/*
 * Gives tweens the property names that get past the lock: "xValue" and its like lead to the
 * `...Value` setters, which don't look at `_locked`.
 */
#include "game/field/chips/view/DialogViewLocked.h"

#include "engine/core/Property.h"

namespace skyrowan {

const Property* DialogViewLocked::findProperty(std::string_view name) const {
    using View = DialogViewLocked;
    // "scaleValue" reads only `scaleX` but writes both axes, so a tween of it evens out differing
    // scales.
    static constexpr Property PROPERTIES[] = {
        Property::of<&View::alpha, &View::setAlphaValue>("alphaValue"),
        Property::of<&View::scaleX, &View::setScaleValue>("scaleValue"),
        Property::of<&View::scaleX, &View::setScaleXValue>("scaleXValue"),
        Property::of<&View::scaleY, &View::setScaleYValue>("scaleYValue"),
        Property::of<&View::x, &View::setXValue>("xValue"),
        Property::of<&View::y, &View::setYValue>("yValue"),
    };
    return Property::find(PROPERTIES, name, DialogView::findProperty(name));
}

void DialogViewLocked::setScaleValue(double scale) {
    setScaleXValue(scale);
    setScaleYValue(scale);
}

} // namespace skyrowan
