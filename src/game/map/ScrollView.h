#pragma once

#include "engine/display/Sprite.h"
#include "game/map/QuadtreeSprite3D.h"
#include "game/map/ScrollAxis.h"

#include <vector>

namespace skyrowan {

class TouchEvent;

/// The base of every map: a world in one scroll container that follows the finger, glides on and stays on the screen.
/// Positions are in map units, which the view's scale turns into points.
class ScrollView : public Sprite {
public:
    void construct() { initConfig(); }

    virtual void activate() = 0;
    virtual void deactivate() = 0;
    virtual void update(const Value& data = {}) = 0;
    /// Lays the map out again; `inverseOrientation` for the orientation that the screen is turning to.
    virtual void updateView(bool inverseOrientation = false);
    void onRemoveFromStage() { dispose(); }

    const Rectangle& worldBounds() const { return _worldBounds; }
    DisplayObjectContainer* specificContainer();
    /// The top of each episode from the highest down, and then the foot of the map.
    const std::vector<double>& episodesYPositions() const { return _episodesYPositions; }
    EpisodeViewConfig* config() const { return _config; }
    bool isScrolling() const { return _isScrolling; }

protected:
    virtual void initConfig() = 0;
    virtual void initView() = 0;
    /// `bearingHeight` is the height of an episode for which none is configured.
    virtual void initEpisodesYPositions(double bearingHeight) = 0;
    virtual void initLayersController() = 0;
    virtual void initGraphicManager() = 0;
    virtual void setVisibleViewPort(double width, double height);
    virtual Rectangle getWorldBounds(double bearingWidth);
    virtual void initListeners();
    virtual void removeListeners();
    virtual bool isScrollingAllowed() const;
    virtual void onEnterFrameUpdate();

    void initScrollContainer(bool inverseOrientation = false, bool forceRecreate = false);
    void scaleView() { setScale(_multiresolutionScale); }
    void checkBounds();
    /// Where `checkBounds` would leave the scroll container that stood there.
    Point clampedPosition(Point position) const;
    void updateContainerViewport();
    /// Ends a drag or glide, and allows none before the next frame.
    void blockScrolling();
    /// True while a finger holds the map or it glides on.
    bool isHeldOrGliding() const { return _isTouching || _axisX.isGliding() || _axisY.isGliding(); }

    Ref<EpisodeViewConfig> _config;
    Ref<QuadtreeSprite3D> _mapScrollContainer;
    Rectangle _worldBounds;
    std::vector<double> _episodesYPositions;
    double _multiresolutionScale = 1;
    /// The visible height in map units, less the height of the stage.
    double _correctionHeightValue = 0;
    /// How far the world reaches above 0.
    double _mapEndDecorationHeight = 0;

private:
    void calculateScale(double width, double height, double stageWidth, double stageHeight);
    void onViewTouch(const TouchEvent& event);
    void onEnterFrame();

    ScrollAxis _axisX;
    ScrollAxis _axisY;
    bool _isScrolling = false;
    bool _isScrollingEnabled = false;
    bool _isTouching = false;
};

} // namespace skyrowan
