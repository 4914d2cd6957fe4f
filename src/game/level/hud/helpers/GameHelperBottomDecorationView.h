#pragma once

#include "engine/core/Object.h"

#include <string>

namespace skyrowan {

class DialogView;
class DisplayObject;
class GameHelperSlotAnimationProperty;
class Tween;

/// The glow under a charged helper slot, which pulses while it shows.
class GameHelperBottomDecorationView : public Object {
public:
    void construct(DialogView* view, const std::string& path);

    void setConfig(Ref<GameHelperSlotAnimationProperty> config) { _config = std::move(config); }
    void setNotAvailableState() { hide(); }
    void setAvailableState() { hide(); }
    void setDisableState() { hide(); }
    void setEnableState();
    /// Below 1 restarts the pulse, quicker the fuller the charge.
    void setProgress(double fraction);
    void dispose();

private:
    void hide();
    void pulse(double halfPeriod, double factor);

    Ref<DisplayObject> _progress;
    Ref<DisplayObject> _activate;
    Ref<GameHelperSlotAnimationProperty> _config;
    Ref<Tween> _tween;
    double _startScale = 1;
};

} // namespace skyrowan
