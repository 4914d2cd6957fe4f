#include "game/ui/views/UIElement.h"

#include "engine/display/Button.h"
#include "engine/display/Sprite.h"
#include "game/effects/bones/IBoneAnimation.h"
#include "game/effects/particles/IParticleAnimation.h"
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
    DisposeUtil::disposeSprite(as<Sprite>(_display));
    DisposeUtil::disposeButton(as<Button>(_display));
    _display->dispose();
}

DisplayObject* UIElement::content() const {
    if (const auto* block = as<LayoutBlock>(_display)) {
        return block->element();
    }
    return _display;
}

IBoneAnimation* UIElement::animation() const {
    return as<IBoneAnimation>(content());
}

IParticleAnimation* UIElement::particles() const {
    return as<IParticleAnimation>(content());
}

} // namespace skyrowan
