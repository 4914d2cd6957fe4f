/*
 * Shows a picture with a label and changes its look as touches come and go. A touch picks a state,
 * and the state picks texture, scale and alpha, which are applied to one inner sprite holding
 * picture, label and overlay, so that they change together. Setters of textures, scales and alphas
 * apply the look again at once. The inner objects are made in construct, which has to run before
 * the other methods use them.
 */
#include "engine/display/Button.h"

#include "engine/core/Error.h"
#include "engine/core/Property.h"
#include "engine/display/input/TouchEvent.h"

namespace skyrowan {
namespace {

constexpr double SCALE_WITHOUT_DOWN_TEXTURE = 0.9;
/// How far a finger may stray from a pressed button, in points of the stage.
constexpr double PRESS_MARGIN = 50;

} // namespace

const Property* Button::findProperty(std::string_view name) const {
    static constexpr Property PROPERTIES[] = {
        Property::of<&Button::scaleWhenDown, &Button::setScaleWhenDown>("scaleWhenDown"),
        Property::of<&Button::scaleWhenOver, &Button::setScaleWhenOver>("scaleWhenOver"),
    };
    return Property::find(PROPERTIES, name, DisplayObjectContainer::findProperty(name));
}

void Button::construct(Ref<Texture> upState, std::string text, Ref<Texture> downState, Ref<Texture> overState,
                       Ref<Texture> disabledState) {
    if (!upState) {
        throw Error("A button needs an up texture");
    }
    _upState = std::move(upState);
    _downState = std::move(downState);
    _overState = std::move(overState);
    _disabledState = std::move(disabledState);
    // A down texture shows the press by itself, so the button then keeps its full size.
    _scaleWhenDown = _downState ? 1 : SCALE_WITHOUT_DOWN_TEXTURE;
    _alphaWhenDisabled = _disabledState ? 1 : _alphaWhenDisabled;

    _body = make<Image>(_upState);
    _textBounds = _body->bounds();
    _label = make<TextField>(_textBounds.width, _textBounds.height);
    _label->setTouchable(false);
    _label->setAutoScale(true);
    _contents = make<Sprite>();
    _contents->addChild(_body);
    addChild(_contents);
    // Named with its class, so that no override in a subclass runs this early; it needs the label
    // made and the picture in its sprite.
    Button::setText(std::move(text));
    setTouchGroup(true);
    setUseHandCursor(true);
}

void Button::dispose() {
    _upState = _downState = _overState = _disabledState = nullptr;
    DisplayObjectContainer::dispose();
}

/// A button follows touches without a listener, which would keep it alive for ever.
void Button::followTouches(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    if (!_enabled) {
        return;
    }
    // A press that is cancelled or loses its touch ends without triggering.
    if (!touch || touch->cancelled()) {
        enter(ButtonState::UP);
    } else if (touch->phase() == TouchPhase::Hover) {
        enter(ButtonState::OVER);
    } else if (touch->phase() == TouchPhase::Began) {
        // Measured before the down look can shrink the button, and kept for the whole press. A
        // button of 100 by 40 at the origin gives an area from -50 to 150 across and -50 to 90
        // down.
        _pressArea = getBounds(nullptr).inflated(PRESS_MARGIN, PRESS_MARGIN);
        enter(ButtonState::DOWN);
    } else if (touch->phase() == TouchPhase::Moved) {
        // Straying out lifts the button, and coming back presses it again, so the end of the touch
        // can still trigger.
        enter(_pressArea.contains(touch->getLocation(nullptr)) ? ButtonState::DOWN : ButtonState::UP);
    } else if (touch->phase() == TouchPhase::Ended && _state == ButtonState::DOWN) {
        // The state goes up first, so that a state set by a listener is not overwritten
        // afterwards.
        enter(ButtonState::UP);
        bubble(TRIGGERED);
    }
}

void Button::enter(const char* state) {
    if (_state != state) {
        setState(state);
    }
}

void Button::setState(std::string state) {
    // Checked before the assignment, so a wrong name leaves state and look as they were.
    if (state != ButtonState::UP && state != ButtonState::DOWN && state != ButtonState::OVER &&
        state != ButtonState::DISABLED) {
        throw Error("Invalid button state: {}", state);
    }
    _state = std::move(state);
    showState();
}

void Button::showState() {
    struct Look {
        const Ref<Texture>& texture;
        double scale;
        double alpha;
    };
    const Look look = _state == ButtonState::DOWN       ? Look{_downState, _scaleWhenDown, _alphaWhenDown}
                      : _state == ButtonState::OVER     ? Look{_overState, _scaleWhenOver, 1}
                      : _state == ButtonState::DISABLED ? Look{_disabledState, 1, _alphaWhenDisabled}
                                                        : Look{_upState, 1, 1};
    _body->setTexture(look.texture ? look.texture : _upState);
    const Point center = _body->bounds().center();
    // Scaling is about the sprite's origin, so the move keeps the centre in place: for a picture
    // of 100 by 40 at 0.9 it is (5, 2), and the centre's x stays 5 + 0.9 * 50 = 50.
    _contents->moveTo(center.x * (1 - look.scale), center.y * (1 - look.scale));
    _contents->setScale(look.scale);
    _contents->setAlpha(look.alpha);
}

void Button::restyle(double& member, double value) {
    member = value;
    showState();
}

void Button::setEnabled(bool enabled) {
    // Enabling an enabled button changes nothing, so a press under way is not lifted.
    if (std::exchange(_enabled, enabled) != enabled) {
        setState(enabled ? ButtonState::UP : ButtonState::DISABLED);
    }
}

void Button::setUpState(Ref<Texture> texture) {
    _upState = std::move(texture);
    showState();
}

void Button::setDownState(Ref<Texture> texture) {
    _downState = std::move(texture);
    showState();
}

void Button::setOverState(Ref<Texture> texture) {
    _overState = std::move(texture);
    showState();
}

void Button::setDisabledState(Ref<Texture> texture) {
    _disabledState = std::move(texture);
    showState();
}

void Button::readjustSize(bool resetTextBounds) {
    _body->readjustSize();
    if (resetTextBounds) {
        setTextBounds(_body->bounds());
    }
    // Comes last, because the offset that centres the look depends on the picture's new size.
    showState();
}

void Button::setText(std::string text) {
    _label->setText(std::move(text));
    if (_label->text().empty()) {
        _label->removeFromParent();
    } else if (!_label->parent()) {
        // Directly above the picture, and so below an overlay that was added earlier.
        _contents->addChildAt(_label, _contents->getChildIndex(_body) + 1);
    }
}

void Button::setTextBounds(const Rectangle& bounds) {
    _textBounds = bounds;
    _label->moveTo(bounds.x, bounds.y);
    _label->setSize(bounds.width, bounds.height);
}

const Ref<Sprite>& Button::overlay() {
    if (!_overlay) {
        _overlay = make<Sprite>();
        _contents->addChild(_overlay);
    }
    return _overlay;
}

} // namespace skyrowan
