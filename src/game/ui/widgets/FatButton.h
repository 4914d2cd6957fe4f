#pragma once

#include "engine/display/Sprite.h"
#include "game/ui/widgets/ButtonRecreatable.h"

namespace skyrowan {

class UIPaddingProperties;

/// A button whose touch area is larger than its picture.
class FatButton : public ButtonRecreatable {
public:
    /// None changes nothing.
    void setPadding(const UIPaddingProperties* padding);
    DisplayObject* hitTest(Point localPoint) override;

private:
    Ref<const UIPaddingProperties> _padding;
};

/// A container that is touched as one piece, in an area larger than its contents.
class FatSprite : public Sprite {
public:
    void setPadding(const UIPaddingProperties* padding);
    DisplayObject* hitTest(Point localPoint) override;

private:
    Ref<const UIPaddingProperties> _padding;
};

} // namespace skyrowan
