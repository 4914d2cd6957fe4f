#pragma once

#include "game/ui/widgets/FatButton.h"

#include <vector>

namespace skyrowan {

class UIElementStateProperties;

/// A button that plays configured tweens and glows in each of its states.
class AnimatedButton : public FatButton {
public:
    using StateAnimations = std::vector<Ref<UIElementStateProperties>>;

    void dispose() override;
    void setState(std::string state) override;

    const StateAnimations& animationsProperties() const { return _animationsProperties; }
    void setAnimationsProperties(StateAnimations animations);
    /// Takes the present scale as the one that the animations' scales multiply; call it after resizing.
    void updateScale();

private:
    void updateState();
    void clearState();
    void createTween(const UIElementStateProperties& entry);
    void tween(Object& target, const UIElementStateProperties& entry);
    void applyStart(Object& target, const UIElementStateProperties& entry) const;
    double scaled(std::string_view property, const Value& value) const;

    StateAnimations _animationsProperties;
    StateAnimations _currentAnimationsProperties;
    Point _baseScale{1, 1};
};

} // namespace skyrowan
