#pragma once

#include <string>

namespace skyrowan {

// TODO(effects): the registry, the counting and the clock.
/// Knows the bone animations and counts the assets that they share.
class AnimationsManager {
public:
    static AnimationsManager& instance() {
        static AnimationsManager single;
        return single;
    }

    void addToStateAssetNames(const std::string&) {}
    void removeFromStateAssetsNames(const std::string&) {}
    void disposeAssets(const std::string& /*atlasName*/, const std::string& /*skeletonName*/, bool /*disableDispose*/) {
    }
};

} // namespace skyrowan
