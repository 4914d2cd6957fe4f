#pragma once

#include "engine/core/EventDispatcher.h"
#include "engine/core/Value.h"
#include "game/ui/views/ILayoutEditor.h"

namespace skyrowan {

class DisplayObject;
class DisplayObjectContainer;
class Event;
class Quad;

/// A layout editor inside the running game, over a dialog's view or the map's scroll container and the configuration
/// that laid it out: a tap selects an element, a drag with Ctrl or the arrow keys move it, and Ctrl+S writes the
/// configuration to its file. Positions go back into the configuration in the form the layout reads.
class ViewModel : public ILayoutEditor {
public:
    static constexpr int BORDER_SIZE = 2;
    static constexpr std::uint32_t BORDER_COLOR = 0x33C7FF;
    static constexpr double NUDGE = 1;
    static constexpr double SHIFTED_NUDGE = 10;

    /// The configuration is changed in place, and must hold "path" (from the install folder) and "name".
    void construct(DisplayObjectContainer* view, const Value& config);
    /// Lets go of the view, the stage and the selection.
    void detach();

    void removeBorders() override;
    bool isActive() const { return _isActive; }
    DisplayObjectContainer* currentTarget() const;

private:
    void onViewTouch(Event& event);
    void onTargetTouch(Event& event);
    void onKeyDown(Event& event);
    void select(DisplayObjectContainer* candidate);
    void nudge(double dx, double dy);
    void save();

    /// The container that a touch acts on, and for a bone animation its holder.
    DisplayObjectContainer* movableOf(DisplayObject* hit, bool viaScrollContainer) const;
    DisplayObjectContainer* chipHolding(DisplayObjectContainer* object) const;
    Value entryOf(DisplayObject* object) const;
    void store(DisplayObject* object);
    bool isMapView() const;
    bool isLevelChip(const DisplayObject* object) const;

    Weak<DisplayObjectContainer> _view;
    Value _configObject;
    Weak<DisplayObjectContainer> _currentTarget;
    Ref<Quad> _topQuad;
    Ref<Quad> _rightQuad;
    Ref<Quad> _bottomQuad;
    Ref<Quad> _leftQuad;
    int _borderSize = BORDER_SIZE;
    bool _isActive = false;
};

} // namespace skyrowan
