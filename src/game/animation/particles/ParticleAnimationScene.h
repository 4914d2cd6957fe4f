#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"
#include "game/animation/particles/IParticleAnimation.h"

namespace skyrowan {

class IBoneAnimation;

/// Several emitters at fixed offsets, read from a scene file. Its x and y move the points of emission and not the
/// sprite, so the particles leave a trail; to layouts it is a point.
class ParticleAnimationScene : public Sprite, public IParticleAnimation {
public:
    /// May come before or after `play`.
    void init(const std::string& sceneName);
    void play() override;
    void stop() override;
    /// Makes the emitters anew.
    void reload();
    void dispose() override;

    /// Both last until the scene is disposed.
    void followTheDisplayObject(DisplayObject* object);
    void followTheBone(IBoneAnimation* animation, const std::string& boneName);

    bool playing() const override { return _wantsToPlay && !_emitters.empty(); }
    double duration() const override;
    void setDuration(double seconds) { _duration = seconds; }
    /// A scene never reports an end.
    void setOnComplete(Callback<>) override {}
    bool isDisposed() const { return _isDisposed; }
    const std::string& pexSceneName() const { return _sceneName; }
    /// For work that is to end with the scene.
    Scope& scope() { return _scope; }

    double x() const override { return _offset.x; }
    void setX(double x) override { moveEmission({x, _offset.y}); }
    double y() const override { return _offset.y; }
    void setY(double y) override { moveEmission({_offset.x, y}); }
    double width() const override { return 1; }
    void setWidth(double) override {}
    double height() const override { return 1; }
    void setHeight(double) override {}
    Rectangle getBounds(const DisplayObject* targetSpace) const override;

private:
    struct Following {
        Weak<DisplayObject> object;
        std::string boneName;
        /// As they were when the following began.
        double objectScale = 1;
        Point ownScale;
    };

    void onDescriptionLoaded();
    void buildEmitters();
    void disposeEmitters();
    void moveEmission(Point offset);
    void startFollowing(DisplayObject* object, const std::string& boneName);
    void follow();

    std::string _sceneName;
    std::vector<Ref<IParticleEmitter>> _emitters;
    Following _following;
    Scope _scope;
    Point _offset;
    double _duration = -1;
    bool _wantsToPlay = false;
    bool _isDisposed = false;
};

} // namespace skyrowan
