#pragma once

#include "bake/Step.h"

namespace skyrowan::bake {

/// Gathers level files into their sets and turns each readable grid into the game's map text.
class LevelStep : public Step {
public:
    /// The digest of each set of the game's own that the baker found whole, which the build takes into the program.
    static constexpr std::string_view DIGESTS_FILE = "configs/android/levelDigests.json";

    using Step::Step;

    void run() override;

private:
    void readEpisode(const std::string& set, const fs::path& file);
    /// The text written, unless a level came twice.
    std::optional<std::string> writeSet(const std::string& set, std::vector<Document>& levels);
};

} // namespace skyrowan::bake
