#pragma once

#include "engine/core/Ref.h"
#include <string>
#include <vector>

namespace skyrowan {

class ILightAnimatable;

/// The garland on the field's frame.
// TODO(effects): everything.
class LightAnimation {
public:
    void addLoop(std::vector<Ref<ILightAnimatable>>) {}
    static LightAnimation& instance() {
        static LightAnimation garland;
        return garland;
    }
    void show(const std::string& /*configName*/ = "FieldFrame") {}
    /// Starts over with a new garland.
    static void renew() {}
    void hide(bool /*disposeLights*/ = true) {}
};

} // namespace skyrowan
