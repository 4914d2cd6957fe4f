#pragma once

#include "engine/display/Sprite.h"
#include "game/field/model/CellMobile.h"

#include <string>
#include <string_view>

namespace skyrowan {

/// One end of a teleport: a chip that falls into the entrance comes out of the exit. Hidden ones bridge gaps.
class TeleportMobile : public Sprite {
public:
    /// At the top left corner of its cell.
    void construct(double x, double y, GridPoint position, bool isInner = true, bool displayed = true);
    void destroy();
    /// The animation takes the picture's place, if there is one.
    virtual void startPortalIdleAnimation();

    /// It is one end of a pair.
    virtual bool isDouble() const { return true; }
    bool displayed() const { return _displayed; }
    /// It is the entrance.
    bool inner() const { return _inner; }
    void setInner(bool isInner);
    GridPoint position() const { return _position; }

    /// Its map symbol, and its partner's.
    const std::string& type() const { return _type; }
    void setType(std::string_view symbol) { _type = symbol; }
    const std::string& pairType() const { return _pairType; }
    void setPairType(std::string_view key) { _pairType = key; }
    TeleportMobile* pair() const { return _pair; }
    void setPair(TeleportMobile* pair) { _pair = pair; }
    CellMobile* cell() const { return _cell; }
    void setCell(CellMobile* cell) { _cell = cell; }

protected:
    virtual void showPicture();
    /// Disposes the view that it had.
    virtual void setView(DisplayObject* view);
    void requestIdleAnimation(std::string_view name, std::optional<Point> place);

    Ref<DisplayObject> _view;

private:
    GridPoint _position;
    std::string _type;
    std::string _pairType;
    Weak<TeleportMobile> _pair;
    Weak<CellMobile> _cell;
    bool _inner = true;
    bool _displayed = true;
};

} // namespace skyrowan
