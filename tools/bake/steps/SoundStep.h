#pragma once

#include "bake/Step.h"
#include "bake/audio/Sound.h"

namespace skyrowan::bake {

/// Synthesises sound recipes, plays ABC tunes, and lists every sound's file for the game.
class SoundStep : public Step {
public:
    using Step::Step;

    void run() override;

private:
    void readRecipes(const fs::path& file);
    void readTune(const fs::path& file);
    void addSound(const std::string& name, const Document& recipe);
    Json completed(const Json& recipe, int depth) const;
    std::string fileOf(const std::string& name, int depth) const;
    void addEncodingJob(const std::string& name, const fs::path& file, std::string key, std::function<Sound()> make);

    std::map<std::string, Document> _recipes;
};

} // namespace skyrowan::bake
