#pragma once

#include "engine/display/Sprite.h"

namespace skyrowan {

class BaseGamePersonage;
class GameChip;

/// The base of bone animations that follow a chip on the field's decoration layer.
class GameChipDecoration : public Sprite {
public:
    /// Those that live and hold an animation.
    static const std::vector<Ref<GameChipDecoration>>& decorations() { return ofLevel(); }
    static void removeDecorations();

    /// Throws without a chip.
    void construct(GameChip* chip);
    void dispose() override;
    void remove();

    GameChip* chip() const { return _chip; }

protected:
    /// Where a kind of decoration creates its animations.
    virtual void initialize() {}

    template <class Personage>
    void createAnimation(double angle = 0) {
        addAnimation(make<Personage>(), angle);
    }

private:
    void addAnimation(BaseGamePersonage* animation, double angle);
    void prepareAnimationView(const BaseGamePersonage& animation, double angle);

    /// The decorations on the level's chips that have animations.
    static std::vector<Ref<GameChipDecoration>>& ofLevel();

    Weak<GameChip> _chip;
    std::vector<Ref<BaseGamePersonage>> _animations;
};

} // namespace skyrowan
