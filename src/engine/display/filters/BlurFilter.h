#pragma once

#include "engine/display/filters/Filter.h"

namespace skyrowan {

/// A Gaussian blur.
class BlurFilter : public Filter {
public:
    const Property* findProperty(std::string_view name) const override;

    /// A blur of 1 spreads a pixel over about three points to each side.
    void construct(double blurX = 1, double blurY = 1, double resolution = 1);

    double blurX() const { return _blurX; }
    void setBlurX(double blur) { change(_blurX, blur); }
    double blurY() const { return _blurY; }
    void setBlurY(double blur) { change(_blurY, blur); }

protected:
    double inputResolution(double pixelsPerPoint) const override;
    Padding reach() const override;
    Page process(FilterPass& pass, const Page& input) const override;

private:
    double _blurX = 1;
    double _blurY = 1;
};

} // namespace skyrowan
