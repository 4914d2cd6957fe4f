/*
 * Answers the animation interface with fixed values: any animation name exists, any bone lies at
 * the origin, and it counts as playing but never as ready. Handlers run inside the call, before
 * `init` or `playOnce` returns.
 */
#pragma once

#include "game/animation/bones/IBoneAnimation.h"

namespace skyrowan {

/// Stands in for an animation that is switched off: it draws nothing, and calls everybody back at once.
class EmptyAnimation : public IBoneAnimation {
public:
    // The handler receives null instead of this object, so it has to test its argument before
    // using it.
    void init(Callback<IBoneAnimation*> onComplete = nullptr) override { onComplete(nullptr); }
    void playOnce(const std::string&, Callback<> onComplete = nullptr, bool = true, bool = true) override {
        onComplete();
    }
    void playAnimation(const std::string&, int = 0, bool = true) override {}
    void gotoAndStop(const std::string& = {}) override {}
    bool hasAnimation(std::string_view) const override { return true; }
    std::optional<Point> getBonePosition(std::string_view) const override { return Point{}; }

    bool isReady() const override { return false; }
    bool playing() const override { return true; }
    bool border() const override { return _border; }
    void setBorder(bool border) override { _border = border; }

    void disable() {}
    void setNotDisposeAssets(bool) {}
    void setUseRenderMeshes(bool) {}

private:
    bool _border = false;
};

} // namespace skyrowan
