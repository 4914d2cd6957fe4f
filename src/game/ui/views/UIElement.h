#pragma once

#include "engine/display/DisplayObject.h"
#include "game/shell/views/records/BaseUIProperties.h"

#include <map>
#include <string>

namespace skyrowan {

class IBoneAnimation;
class IParticleAnimation;

/// A built element of a view: its display object and its record.
class UIElement : public Object {
public:
    void construct(DisplayObject* display, BaseUIProperties* properties);
    void dispose();

    const Ref<DisplayObject>& display() const { return _display; }
    const Ref<BaseUIProperties>& properties() const { return _properties; }
    /// What the layout block of an animation or particle element holds; for any other kind, its display.
    DisplayObject* content() const;
    /// None unless the element is of that kind.
    IBoneAnimation* animation() const;
    IParticleAnimation* particles() const;

private:
    Ref<DisplayObject> _display;
    Ref<BaseUIProperties> _properties;
};

/// By dotted path.
using ElementMap = std::map<std::string, Ref<UIElement>, std::less<>>;

} // namespace skyrowan
