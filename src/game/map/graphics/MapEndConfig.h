#pragma once

#include "foundation/records/Record.h"

#include <string>

namespace skyrowan {

/// What fills the space above a map's last episode.
class MapEndConfig : public Record<MapEndConfig> {
public:
    static void describe(Members<MapEndConfig>& members);

    std::string backgroundTextureName;
    /// For a layout in the inverse orientation.
    std::string backgroundPortraitTextureName;
    /// A content locker's type.
    std::string cloudsConfigName;
    double cloudsScale = 1.15;
    std::string viewConfigName;
    /// In screen heights.
    double heightCoefficient = 1;
    int color = 0xFFFFFF;
};

} // namespace skyrowan
