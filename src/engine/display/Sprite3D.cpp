#include "engine/display/Sprite3D.h"

#include "engine/core/Property.h"
#include "engine/display/Perspective.h"

namespace skyrowan {

const Property* Sprite3D::findProperty(std::string_view name) const {
    static constexpr Property PROPERTIES[] = {
        Property::of<&Sprite3D::z, &Sprite3D::setZ>("z"),
        Property::of<&Sprite3D::pivotZ, &Sprite3D::setPivotZ>("pivotZ"),
        Property::of<&Sprite3D::scaleZ, &Sprite3D::setScaleZ>("scaleZ"),
        Property::of<&Sprite3D::rotationX, &Sprite3D::setRotationX>("rotationX"),
        Property::of<&Sprite3D::rotationY, &Sprite3D::setRotationY>("rotationY"),
        Property::of<&Sprite3D::rotationZ, &Sprite3D::setRotationZ>("rotationZ"),
    };
    return Property::find(PROPERTIES, name, Sprite::findProperty(name));
}

void Sprite3D::change(double& member, double value) {
    if (member != value) {
        member = value;
        setTilted(_z != 0 || _pivotZ != 0 || _rotationX != 0 || _rotationY != 0 || _scaleZ != 1);
    }
}

Matrix3D Sprite3D::transformationMatrix3D() const {
    const Point position = transformationMatrix().transformPoint({pivotX(), pivotY()});
    const Matrix3D scaling{{scaleX(), 0, 0},
                           {0, scaleY(), 0},
                           {0, 0, _scaleZ},
                           {-pivotX() * scaleX(), -pivotY() * scaleY(), -_pivotZ * _scaleZ}};
    Matrix3D placing = Matrix3D::from(Matrix::rotation(rotation()));
    placing.origin = {position.x, position.y, _z};
    return scaling.then(Matrix3D::rotationX(_rotationX)).then(Matrix3D::rotationY(_rotationY)).then(placing);
}

} // namespace skyrowan
