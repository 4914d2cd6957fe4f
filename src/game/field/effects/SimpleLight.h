#pragma once

#include "engine/display/Image.h"
#include "game/field/effects/ILightAnimatable.h"

namespace skyrowan {

/// A picture that a garland switches on and off.
class SimpleLight : public Image, public ILightAnimatable {
public:
    bool turn() const override { return visible(); }
    void setTurn(bool on) override { setVisible(on); }
    double pX() const override { return x(); }
    void setPX(double value) override { setX(value); }
    double pY() const override { return y(); }
    void setPY(double value) override { setY(value); }
    void setLightPosition() override {}
};

} // namespace skyrowan
