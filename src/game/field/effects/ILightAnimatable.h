#pragma once

namespace skyrowan {

/// One light of a garland.
class ILightAnimatable {
public:
    /// Whether it is on.
    virtual bool turn() const = 0;
    virtual void setTurn(bool on) = 0;
    virtual double pX() const = 0;
    virtual void setPX(double x) = 0;
    virtual double pY() const = 0;
    virtual void setPY(double y) = 0;
    virtual void setLightPosition() = 0;

protected:
    ~ILightAnimatable() = default;
};

} // namespace skyrowan
