#pragma once

#include "engine/core/Callback.h"
#include "foundation/records/Record.h"

#include <string>

namespace skyrowan {

class DisplayObject;
class Tween;

/// How a `FlyingObject` flies and fades. Its times hold for a path as long as the stage is wide.
class FlyingObjectTimings : public Record<FlyingObjectTimings> {
public:
    static void describe(Members<FlyingObjectTimings>& members);

    double flyDuration = 2;
    double showDuration = 0.3;
    double hideDuration = 0.3;
    /// Where the path bends: a share of the distance, at this angle in radians from the straight line.
    double transitionVectorLength = 0;
    double transitionVectorAngle = 0;
    bool autoRotate = false;
    double startAlpha = 0;
    double flyAlpha = 1;
    double endAlpha = 0;
    double startScale = 1;
    double flyScale = 1;
    double endScale = 1;
    std::string ease;
    double rotation = NOT_A_NUMBER;
};

/// Flies one object between two points while it fades in and out; also draws the item that a star makes drop.
class FlyingObject : public Object {
public:
    static void initTextures();
    /// Draws the next item; nothing before `initTextures`.
    static void getSkin();
    static const std::string& currentDropItem();
    static const std::string& currentSkin();
    static double getAngle(Point first, Point second);

    void construct(DisplayObject* view, const std::string& configName = {});
    const Ref<FlyingObjectTimings>& config() const { return _config; }
    /// In the space of the view's parent.
    void setStartPoint(double x, double y) { _start = {x, y}; }
    void setEndPoint(double x, double y) { _end = {x, y}; }
    void setAngle();
    /// Without a view it never calls back.
    void startFly(bool removeView = true, Callback<DisplayObject*> onComplete = nullptr);
    void remove(bool removeView = true);

private:
    Point controlPoint() const;
    void move(Point control, double seconds);
    Tween& fade(double seconds, double alpha, double scale);
    void onArrival();
    void completeStep();

    Ref<DisplayObject> _view;
    Ref<FlyingObjectTimings> _config;
    Callback<DisplayObject*> _onComplete;
    Point _start;
    Point _end;
    Point _originScale;
    double _originAlpha = 1;
    bool _removesView = true;
    int _stepsLeft = 0;
};

} // namespace skyrowan
