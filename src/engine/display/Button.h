#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"

namespace skyrowan {

/// The names of a button's four looks.
struct ButtonState {
    static constexpr const char* UP = "up";
    static constexpr const char* DOWN = "down";
    static constexpr const char* OVER = "over";
    static constexpr const char* DISABLED = "disabled";
};

/// A picture with an optional label that reacts to hovering and pressing.
class Button : public DisplayObjectContainer {
public:
    /// Bubbles when a press ends on the button.
    static constexpr auto TRIGGERED = EventName{"triggered"};

    const Property* findProperty(std::string_view name) const override;

    /// A state without a texture shows the up texture; without a down texture a press shrinks the button to 0.9.
    void construct(Ref<Texture> upState, std::string text = {}, Ref<Texture> downState = {},
                   Ref<Texture> overState = {}, Ref<Texture> disabledState = {});
    void dispose() override;

    /// One of `ButtonState`; any other name throws.
    const std::string& state() const { return _state; }
    virtual void setState(std::string state);
    bool enabled() const { return _enabled; }
    virtual void setEnabled(bool enabled);

    const Ref<Texture>& upState() const { return _upState; }
    virtual void setUpState(Ref<Texture> texture);
    const Ref<Texture>& downState() const { return _downState; }
    virtual void setDownState(Ref<Texture> texture);
    const Ref<Texture>& overState() const { return _overState; }
    virtual void setOverState(Ref<Texture> texture);
    const Ref<Texture>& disabledState() const { return _disabledState; }
    virtual void setDisabledState(Ref<Texture> texture);
    /// Makes the picture, and optionally the label's rectangle, as large as the shown texture.
    void readjustSize(bool resetTextBounds = true);

    double scaleWhenDown() const { return _scaleWhenDown; }
    void setScaleWhenDown(double scale) { restyle(_scaleWhenDown, scale); }
    double scaleWhenOver() const { return _scaleWhenOver; }
    void setScaleWhenOver(double scale) { restyle(_scaleWhenOver, scale); }
    double alphaWhenDown() const { return _alphaWhenDown; }
    void setAlphaWhenDown(double alpha) { restyle(_alphaWhenDown, alpha); }
    double alphaWhenDisabled() const { return _alphaWhenDisabled; }
    void setAlphaWhenDisabled(double alpha) { restyle(_alphaWhenDisabled, alpha); }
    std::uint32_t color() const { return _body->color(); }
    void setColor(std::uint32_t color) { _body->setColor(color); }

    const std::string& text() const { return _label->text(); }
    virtual void setText(std::string text);
    TextFormat& textFormat() { return _label->format(); }
    void setTextFormat(const TextFormat& format) { _label->setFormat(format); }
    const Rectangle& textBounds() const { return _textBounds; }
    virtual void setTextBounds(const Rectangle& bounds);

    const Ref<Image>& body() const { return _body; }
    /// It is in the tree only while it has a text.
    const Ref<TextField>& label() const { return _label; }
    /// A container above the picture and the label, which scales with them.
    const Ref<Sprite>& overlay();

protected:
    void followTouches(TouchEvent& event) override;

private:
    void enter(const char* state);
    void restyle(double& member, double value);
    void showState();

    Ref<Texture> _upState;
    Ref<Texture> _downState;
    Ref<Texture> _overState;
    Ref<Texture> _disabledState;
    Ref<Sprite> _contents;
    Ref<Image> _body;
    Ref<TextField> _label;
    Ref<Sprite> _overlay;
    std::string _state = ButtonState::UP;
    Rectangle _textBounds;
    Rectangle _pressArea;
    double _scaleWhenDown = 1;
    double _scaleWhenOver = 1;
    double _alphaWhenDown = 1;
    double _alphaWhenDisabled = 0.5;
    bool _enabled = true;
};

} // namespace skyrowan
