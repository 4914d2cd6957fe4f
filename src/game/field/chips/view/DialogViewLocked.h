/*
 * Splits the setting of place, scale and opacity into two routes. The overridden setters respect
 * the lock, while the `...Value` setters write straight to the base view.
 */
#pragma once

#include "game/ui/views/DialogView.h"

namespace skyrowan {

/// A view whose place, scale and opacity can be locked; tweens of "xValue", "scaleValue" and the like still move it.
class DialogViewLocked : public DialogView {
public:
    const Property* findProperty(std::string_view name) const override;

    bool locked() const { return _locked; }
    void setLocked(bool locked) { _locked = locked; }

    // While locked, the present value is written again in place of the new one: with x at 40,
    // `setX(90)` keeps 40, but `setXValue(90)` moves the view.
    void setAlpha(double alpha) override { setAlphaValue(_locked ? this->alpha() : alpha); }
    void setScaleX(double scale) override { setScaleXValue(_locked ? scaleX() : scale); }
    void setScaleY(double scale) override { setScaleYValue(_locked ? scaleY() : scale); }
    void setX(double x) override { setXValue(_locked ? this->x() : x); }
    void setY(double y) override { setYValue(_locked ? this->y() : y); }

    // Names the base class explicitly, since the virtual setter would call back into this one.
    void setAlphaValue(double alpha) { DialogView::setAlpha(alpha); }
    void setScaleValue(double scale);
    void setScaleXValue(double scale) { DialogView::setScaleX(scale); }
    void setScaleYValue(double scale) { DialogView::setScaleY(scale); }
    void setXValue(double x) { DialogView::setX(x); }
    void setYValue(double y) { DialogView::setY(y); }

private:
    bool _locked = false;
};

} // namespace skyrowan
