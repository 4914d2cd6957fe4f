/*
 * Pairs a display object with the record it was built from, and looks through a layout block to
 * what it holds. animation() and particles() both test content(), so they work with or without a
 * block around the element.
 */
#include "game/ui/views/UIElement.h"

#include "engine/core/ClassKnown.h"
#include "engine/display/Button.h"
#include "engine/display/Sprite.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/animation/particles/IParticleAnimation.h"
#include "game/shell/display/DisposeUtil.h"
#include "game/shell/layout/LayoutBlock.h"

namespace skyrowan {

void UIElement::construct(DisplayObject* display, BaseUIProperties* properties) {
    _display = display;
    _properties = properties;
}

void UIElement::dispose() {
    if (!_display) {
        return;
    }
    DisposeUtil::disposeSprite(asKnown<Sprite>(_display.get()));
    DisposeUtil::disposeButton(asKnown<Button>(_display.get()));
    // The general disposal comes after those for sprites and buttons. The reference is kept, so
    // display() still returns the disposed object.
    _display->dispose();
}

DisplayObject* UIElement::content() const {
    if (const auto* block = asKnown<LayoutBlock>(_display.get())) {
        return block->element();
    }
    return _display;
}

IBoneAnimation* UIElement::animation() const {
    return asKnown<IBoneAnimation>(content());
}

IParticleAnimation* UIElement::particles() const {
    return as<IParticleAnimation>(content());
}

} // namespace skyrowan
