#pragma once

#include "foundation/records/Record.h"

#include <string>

namespace skyrowan {

/// A jigsaw picture: the atlas that holds it and its texture there.
class JPPictureSettings : public Record<JPPictureSettings> {
public:
    static void describe(Members<JPPictureSettings>& members) {
        members.field("key", &JPPictureSettings::key);
        members.field("atlasName", &JPPictureSettings::atlasName);
        members.field("textureName", &JPPictureSettings::textureName);
    }

    /// Only when the entry itself names it.
    std::string key;
    std::string atlasName;
    std::string textureName;
};

} // namespace skyrowan
