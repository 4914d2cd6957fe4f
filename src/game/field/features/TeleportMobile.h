#pragma once

#include "engine/display/Sprite.h"
#include "game/field/model/CellMobile.h"

namespace skyrowan {

/// One end of a teleport.
// TODO(features): the view and its animation.
class TeleportMobile : public Sprite {
public:
    void construct(double x, double y, GridPoint /*position*/, bool isInner = true, bool displayed = true) {
        moveTo(x, y);
        _inner = isInner;
        _displayed = displayed;
    }

    void destroy() { removeFromParent(true); }
    void startPortalIdleAnimation() {}

    virtual bool isDouble() const { return true; }
    bool displayed() const { return _displayed; }
    void setType(std::string_view /*symbol*/) {}
    const std::string& pairType() const { return _pairType; }
    void setPairType(std::string_view key) { _pairType = key; }
    bool inner() const { return _inner; }
    TeleportMobile* pair() const { return _pair; }
    void setPair(TeleportMobile* pair) { _pair = pair; }
    CellMobile* cell() const { return _cell; }
    void setCell(CellMobile* cell) { _cell = cell; }

private:
    Weak<TeleportMobile> _pair;
    Weak<CellMobile> _cell;
    std::string _pairType;
    bool _inner = true;
    bool _displayed = true;
};

} // namespace skyrowan
