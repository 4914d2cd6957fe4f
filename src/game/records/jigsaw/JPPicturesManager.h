#pragma once

#include "engine/core/ObjectIds.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

#include <string_view>

namespace skyrowan {

class JPPictureSettings;

/// Looks a picture key up in the display configuration's "JigsawPicturesMap"; the context holds one.
class JPPicturesManager : public UnkeyedObject {
public:
    JPPicturesManager() = default;
    JPPicturesManager(const JPPicturesManager&) = delete;
    JPPicturesManager& operator=(const JPPicturesManager&) = delete;

    /// A new record of the entry, or empty while the map is not loaded or lacks the key.
    Ref<JPPictureSettings> getPictureSettings(std::string_view key);

    /// Lets the map be read again, for tests that change the configuration.
    void forget() { _map = {}; }

private:
    Value _map;
};

} // namespace skyrowan
