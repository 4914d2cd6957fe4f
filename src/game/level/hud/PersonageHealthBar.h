#pragma once

#include "engine/core/Scope.h"
#include "game/ui/panels/PanelController.h"

namespace skyrowan {

class DisplayObject;
class Image;
class ProgressBarConfig;
class TextField;

/// A boss's health: a bar whose picture is cut to the ratio, a percentage, and an icon for each band. It is not placed
/// by the panel manager; its owner gives it a view.
class PersonageHealthBar : public PanelController {
public:
    const Property* findProperty(std::string_view name) const override;

    void construct(std::string name = {});
    void initView() override;
    void initViewElements() override;
    void destroy() override;

    /// From 0 to 1 in hundredths, and above 0 while any health is left; NaN until it is set.
    double ratio() const { return _ratio; }
    void setRatio(double ratio);
    /// The fill that shows, which follows the ratio.
    double scalablePartScale() const;
    void setScalablePartScale(double fill);

protected:
    static std::string percentText(double share);
    virtual void updatePercentsTF(double value);
    /// Turns a dial's mask to the ratio; false for any other bar.
    bool applyMaskParams(double duration = 0);

    Ref<Image> _scalablePart;
    Ref<TextField> _procentsTF;
    double _startScaleX = 1;

private:
    Ref<DisplayObject> applyMask(Image* image, std::string_view maskPath) const;
    void updateIcon();

    Ref<Image> _lineCapProgress;
    Ref<ProgressBarConfig> _config;
    Ref<DisplayObject> _mask;
    Scope _change;
    double _ratio = NOT_A_NUMBER;
    double _startYNumber = 0;
    double _updateDuration = 0.5;
};

/// A health bar that also writes, over the part that is gone, how much that is.
class PersonageHealthBarDiscount : public PersonageHealthBar {
public:
    void initViewElements() override;

protected:
    void updatePercentsTF(double value) override;

private:
    Ref<TextField> _discountPercent;
};

} // namespace skyrowan
