#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/ui/widgets/SpotData.h"

namespace skyrowan {

class RenderTexture;

/// Darkens an area except for some objects, which are cut out of the dark or lifted above it and stay touchable.
class Spotlight : public Sprite {
public:
    using Objects = std::vector<Ref<DisplayObject>>;

    /// A picture of the object where it stands, or of the part of it that `resultRect` names.
    static Ref<Image> getDisplayObjectCopy(DisplayObject* source, const DisplayObject* thisArg = nullptr,
                                           std::optional<Rectangle> resultRect = {});
    /// Whether it is a container inside one that shows only what meets its viewport.
    static bool isObjectOnQuadtree(const DisplayObject* object);

    /// The dark shows at `alpha` squared.
    void construct(double width, double height, int color, double alpha);
    void dispose() override;
    DisplayObject* hitTest(Point localPoint) override;

    /// Gives the objects back and keeps the picture, through which no touch passes any more.
    void update();
    void update(const Objects& spotObjects, DisplayObject* targetSpace = nullptr, bool addAsChildren = false);
    void updateSize(double width, double height);
    int objectsCount() const { return static_cast<int>(_spotObjects.size()); }
    /// Where the lit objects stand on the screen; empty when there are none.
    Rectangle litBounds() const;

private:
    void placeInTargetSpace(DisplayObject& object) const;
    void draw(bool cutsHoles);
    /// A lost context leaves the picture blank, so it is drawn again from the same objects.
    void onEnterFrame();

    Ref<RenderTexture> _renderTexture;
    Ref<Quad> _overlay;
    Ref<Image> _background;
    Weak<DisplayObject> _targetSpace;
    std::vector<SpotData> _spotObjects;
    bool _lifts = false;
    std::uint32_t _drawnGeneration = 0;
};

} // namespace skyrowan
