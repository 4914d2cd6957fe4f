#pragma once

#include "engine/core/Callback.h"
#include <string>

namespace skyrowan {

class DisplayObject;

/// Loads a picture from an address.
// TODO(ui): everything.
class DisplayObjectLoader {
public:
    static void load(const std::string& /*url*/, Callback<DisplayObject*> onLoaded) { onLoaded(nullptr); }
};

} // namespace skyrowan
