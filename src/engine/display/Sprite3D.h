#pragma once

#include "engine/display/Sprite.h"

namespace skyrowan {

/// A container that can be turned about all three axes and is seen in the stage's perspective.
class Sprite3D : public Sprite {
public:
    const Property* findProperty(std::string_view name) const override;

    /// Depth grows away from the viewer; the scale of flat ancestors does not apply to it.
    double z() const { return _z; }
    void setZ(double z) { change(_z, z); }
    double pivotZ() const { return _pivotZ; }
    void setPivotZ(double z) { change(_pivotZ, z); }
    double scaleZ() const { return _scaleZ; }
    void setScaleZ(double scale) { change(_scaleZ, scale); }

    /// Radians, applied about x, then y, then z. A negative turn about x brings the lower part nearer.
    double rotationX() const { return _rotationX; }
    void setRotationX(double angle) { change(_rotationX, angle); }
    double rotationY() const { return _rotationY; }
    void setRotationY(double angle) { change(_rotationY, angle); }
    double rotationZ() const { return rotation(); }
    void setRotationZ(double angle) { setRotation(angle); }

    bool is3D() const override { return true; }

protected:
    Matrix3D transformationMatrix3D() const override;

private:
    void change(double& member, double value);

    double _z = 0;
    double _pivotZ = 0;
    double _scaleZ = 1;
    double _rotationX = 0;
    double _rotationY = 0;
};

} // namespace skyrowan
