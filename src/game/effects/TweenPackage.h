#pragma once

#include "engine/core/Callback.h"

namespace skyrowan {

class DisplayObject;

/// A named sequence of tweens.
// TODO(effects): everything.
class TweenPackage : public Object {
public:
    static Ref<TweenPackage> tween(DisplayObject*, std::string_view /*name*/, Callback<> /*onComplete*/ = {}) {
        return nullptr;
    }
    void stop() {}
};

} // namespace skyrowan
