#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"

#include <vector>

namespace skyrowan {

class BoosterDecorationConfig;
class BoosterSlotView;
class FieldFrameParticlesConfig;
class ParticleBasedAnimation;
class Spotlight;

/// Dims the screen around the field while a booster is armed, and lifts the armed booster's slot above the dimming.
class BoosterDecoration : public Object {
public:
    /// A cancel hides only what it armed itself.
    static constexpr int CANCEL = -1;

    void construct();

    /// Shows it for the booster, or builds it again.
    void show(int boosterId);
    /// A used booster always hides it; a cancel only when it is allowed to.
    void hide(int boosterId);
    /// The layer above the dimming; none until it is first shown on a screen.
    Sprite* view() const { return _view; }

private:
    struct Emitter {
        Ref<ParticleBasedAnimation> animation;
        Ref<FieldFrameParticlesConfig> config;
    };

    bool isBlockedByTutorial() const;
    void listen();
    void createLayer();
    void liftSlot();
    void returnSlot();
    void createMask();
    void removeMask();
    void createFieldEmitters();
    void createSlotEmitters();
    Ref<ParticleBasedAnimation> createEmitter(const FieldFrameParticlesConfig& config) const;
    void moveAlongOutline(std::size_t emitter, int corner, int previous);
    void turnAboutSlot(std::size_t emitter);
    void removeEmitters();
    void clear();

    void onCanceled() { hide(CANCEL); }
    void onOrientationChanged();
    void onStateStopped();

    Ref<BoosterDecorationConfig> _config;
    Ref<Sprite> _view;
    Ref<Spotlight> _mask;
    Ref<Sprite> _carrier;
    Ref<DisplayObjectContainer> _liftedView;
    Weak<DisplayObjectContainer> _slotParent;
    Ref<BoosterSlotView> _slot;
    std::vector<Emitter> _emitters;
    std::vector<Point> _corners;
    Scope _listeners;
    Scope _rootListener;
    Scope _motions;
    int _boosterId = CANCEL;
    int _slotIndex = 0;
    bool _enabled = false;
    bool _isShown = false;
    bool _hideEnabled = true;
    /// Only the first show fades the mask in.
    bool _hasFaded = false;
};

} // namespace skyrowan
