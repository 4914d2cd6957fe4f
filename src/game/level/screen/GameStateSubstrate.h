#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"

namespace skyrowan {

class BoosterDecorationConfig;
class Quad;

/// Tints a bonus level's background from the moment when all its goals are met until the win.
class GameStateSubstrate : public Sprite {
public:
    void construct();
    void dispose() override;

    void setIsLandscapeOrientation(bool isLandscape);
    /// Takes its place right above the background.
    void updateLayer();

private:
    void show();
    void hide();
    void createMask();

    Ref<BoosterDecorationConfig> _config;
    Ref<Quad> _tint;
    bool _isShown = false;
    Scope _scope;
};

} // namespace skyrowan
