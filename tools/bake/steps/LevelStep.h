#pragma once

#include "bake/Step.h"

namespace skyrowan::bake {

/// Gathers level files into their sets and turns each readable grid into the game's map text.
class LevelStep : public Step {
public:
    using Step::Step;

    void run() override;

private:
    void readEpisode(const std::string& set, const fs::path& file);
    void writeSet(const std::string& set, std::vector<Document>& levels);
};

} // namespace skyrowan::bake
