#pragma once

#include "bake/Step.h"

namespace skyrowan::bake {

/// Refuses names that lead nowhere, which the game would pass over in silence.
class ReferenceCheck : public Step {
public:
    using Step::Step;

    void run() override;

private:
    void checkValue(const Json& json, const fs::path& file);
    void checkMember(const std::string& key, const Json& value, const fs::path& file);
    void checkSkeletonAnimations(const Json& object, const fs::path& file);
    bool exists(AssetKind kind, const std::string& name) const;
    bool isEntry(const std::string& name) const;
};

} // namespace skyrowan::bake
