/*
 * A sprite that accepts the calls of a bone animation without moving: isReady() gives false, and
 * playOnce() calls its completion callback before it returns.
 */
#pragma once

#include "engine/display/Sprite.h"

namespace skyrowan {

/// An animation of bones.
// TODO(effects): everything.
class IBoneAnimation : public Sprite {
public:
    void init() {}
    bool isReady() const { return false; }
    DisplayObject* view() { return this; }
    void setCurrentAnimationName(const std::string&) {}
    void setToSetupPose() {}
    void playOnce(const std::string&, Callback<> onComplete = {}) { onComplete(); }
    void gotoAndStop(const std::string&) {}
};

} // namespace skyrowan
