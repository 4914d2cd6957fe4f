#pragma once

#include "engine/display/Sprite.h"
#include "game/field/model/CellMobile.h"

namespace skyrowan {

/// One end of a teleport.
// TODO(features): the view, the letters and the teardown.
class TeleportMobile : public Sprite {
public:
    void construct(double x, double y, GridPoint /*position*/, bool isInner = true, bool /*displayed*/ = true) {
        moveTo(x, y);
        _inner = isInner;
    }

    bool inner() const { return _inner; }
    TeleportMobile* pair() const { return _pair; }
    void setPair(TeleportMobile* pair) { _pair = pair; }
    CellMobile* cell() const { return _cell; }
    void setCell(CellMobile* cell) { _cell = cell; }

private:
    Weak<TeleportMobile> _pair;
    Weak<CellMobile> _cell;
    bool _inner = true;
};

} // namespace skyrowan
