#pragma once

#include "bake/Step.h"

namespace skyrowan::bake {

/// Merges configuration fragments, views and animations into the bundle's configuration files.
class ConfigStep : public Step {
public:
    using Step::Step;

    void run() override;

private:
    void readFragment(const std::string& config, const fs::path& file);
    void readEntry(const std::string& config, AssetKind kind, const fs::path& file);
    void merge(const std::string& config, const fs::path& file, Json fragment);
    void addFilesNamedByProject();
    void addDebugSection();
};

} // namespace skyrowan::bake
