#pragma once

#include "engine/core/Callback.h"
#include <string>

namespace skyrowan {

/// Plays a video over the whole screen.
// TODO(ui): everything.
class VideoContainer : public Object {
public:
    void play(const std::string& /*name*/, const Value& /*settings*/, Callback<> onEnded) { onEnded(); }
    void stop() {}
};

} // namespace skyrowan
