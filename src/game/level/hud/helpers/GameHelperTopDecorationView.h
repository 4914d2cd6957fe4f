#pragma once

#include "engine/core/Scope.h"

#include <string>

namespace skyrowan {

class DialogView;
class GameHelperSlotAnimationProperty;
class DisplayObject;
class IParticleAnimation;

/// The sparkles over a slot whose helper can be bought.
class GameHelperTopDecorationView : public Object {
public:
    void construct(DialogView* view, const std::string& path);

    void setConfig(Ref<GameHelperSlotAnimationProperty> config) { _config = std::move(config); }
    /// Plays after a pause, and again after each end when it loops.
    void startAnimation();
    void stopAnimation();
    void dispose();

private:
    void play();

    IParticleAnimation* _particles = nullptr;
    Ref<DisplayObject> _particlesOwner;
    Ref<GameHelperSlotAnimationProperty> _config;
    Scope _pending;
};

} // namespace skyrowan
