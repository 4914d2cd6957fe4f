/*
 * Keeps the size and colour of the tree's root and asks for a redraw when they change; the size
 * bounds both the hits it takes and the background it paints.
 */
#include "engine/display/Stage.h"

#include "engine/display/Painter.h"

namespace skyrowan {

void Stage::construct(double width, double height) {
    setStageSize(width, height);
}

void Stage::setStageSize(double width, double height) {
    _stageWidth = width;
    _stageHeight = height;
    setRequiresRedraw();
}

void Stage::setColor(std::uint32_t color) {
    _color = color;
    setRequiresRedraw();
}

void Stage::setVisible(bool visible) {
    DisplayObjectContainer::setVisible(visible);
    setRequiresRedraw();
}

DisplayObject* Stage::hitTest(Point localPoint) {
    // Outside the stage's own rectangle nothing is hit, not even a child that reaches beyond it.
    if (!visible() || !touchable() || !Rectangle{0, 0, _stageWidth, _stageHeight}.contains(localPoint)) {
        return nullptr;
    }
    DisplayObject* target = DisplayObjectContainer::hitTest(localPoint);
    return target ? target : this;
}

void Stage::render(Painter& painter) {
    if (!visible()) {
        return;
    }
    // The screen is cleared to black.
    if (_color != 0) {
        // Drawn before the children, which it would cover if it came later.
        Patch background = Patch::covering({0, 0, _stageWidth, _stageHeight});
        background.tint(_color);
        painter.draw(background, {.blendMode = BlendMode::None});
    }
    DisplayObjectContainer::render(painter);
}

} // namespace skyrowan
