#pragma once

#include "foundation/records/Record.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

/// A set of assets that all lie in one folder, such as the preloader's.
class AssetsNamesConfig : public Record<AssetsNamesConfig> {
public:
    using Names = std::optional<std::vector<std::string>>;

    static void describe(Members<AssetsNamesConfig>& members);

    /// Makes the path and every list present and empty.
    void initDefaultValues();

    std::optional<std::string> assetsPath;
    Names texturesNames;
    Names atlasesNames;
    Names particlesNames;
    Names skeletonsNames;
    Names fontsNames;
    Names soundsNames;
};

} // namespace skyrowan
