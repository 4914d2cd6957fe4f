#pragma once

#include "foundation/records/Record.h"

#include <string>

namespace skyrowan {

/// The picture of a jigsaw level, and how it is cut.
// TODO(jigsaw): getPictureSettings.
class JPLevelSettings : public Record<JPLevelSettings> {
public:
    static void describe(Members<JPLevelSettings>& members) {
        members.field("r", &JPLevelSettings::rows).alias("rows");
        members.field("c", &JPLevelSettings::columns).alias("columns");
        members.field("pic", &JPLevelSettings::pictureKey).alias("pictureKey");
    }

    int rows = 0;
    int columns = 0;
    std::string pictureKey;
};

} // namespace skyrowan
