#pragma once

namespace skyrowan {

/// The garland on the field's frame.
// TODO(effects): everything.
class LightAnimation {
public:
    static LightAnimation& instance() {
        static LightAnimation garland;
        return garland;
    }
    void show() {}
};

} // namespace skyrowan
