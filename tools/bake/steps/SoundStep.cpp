/*
 * Gathers tunes and recipes from a bundle's audio folder, enters each recipe's file in
 * soundConfig, and queues the making of the mp3 data. Both readers finish before the loop over the
 * recipes, because a recipe may lean on one from a later file. An alias, which is a recipe that is
 * a bare string, gets its entry in the list but no job. Synthesis and encoding run inside jobs and
 * through the cache, and finishJobs comes after the last job is added.
 */
#include "bake/steps/SoundStep.h"

#include <utility>

#include "bake/audio/Synthesiser.h"
#include "bake/audio/Tune.h"

namespace skyrowan::bake {

namespace {

void checkChain(int depth) {
    constexpr int LONGEST_CHAIN = 16;
    // Depth starts at 0, so 16 references in a row pass and the 17th is refused. Without the limit
    // a circle would recurse until the stack ran out.
    if (depth > LONGEST_CHAIN) {
        refuse("sounds refer to each other in a circle");
    }
}

} // namespace

void SoundStep::run() {
    forEachSource("audio", ".abc", [this](const fs::path& file) { readTune(file); });
    forEachSource("audio", ".json", [this](const fs::path& file) { readRecipes(file); });
    for (const auto& entry : _recipes) {
        _bakery.problems.guard(entry.second.file, [&] { addSound(entry.first, entry.second); });
    }
    finishJobs();
}

void SoundStep::readRecipes(const fs::path& file) {
    const auto recipes = readJsonObject(file);
    for (const auto& recipe : recipes.items()) {
        _bakery.problems.guard(file, [&] {
            _bundle.define(AssetKind::Sound, recipe.key(), file);
            _recipes[recipe.key()] = {file, recipe.value()};
        });
    }
}

void SoundStep::readTune(const fs::path& file) {
    _bundle.define(AssetKind::Sound, file.stem(), file);
    // The first folder below audio decides: music/town.abc is a loop, while fx/win.abc or a tune
    // directly in audio is a jingle.
    const bool isLoop = *file.lexically_relative(_bundle.source / "audio").begin() == "music";
    const auto abc = readFile(file);
    // The prefix keeps a loop and a jingle of the same text apart in the cache.
    addEncodingJob(file.stem(), file, Cache::keyOf(isLoop ? "loop3" : "jingle2", abc),
                   [abc, isLoop] { return isLoop ? playLoop(abc) : playJingle(abc); });
}

void SoundStep::addSound(const std::string& name, const Document& recipe) {
    _bundle.configs["soundConfig"]["soundList"][name] = fileOf(name, 0);
    if (recipe.json.is_string()) {
        return;
    }
    const auto whole = completed(recipe.json, 0);
    addEncodingJob(name, recipe.file, Cache::keyOf("synth2", whole.dump()), [whole] { return synthesise(whole); });
}

Json SoundStep::completed(const Json& recipe, int depth) const {
    checkChain(depth);
    if (recipe.is_array()) {
        return Json::object({{"layers", recipe}});
    }
    if (!recipe.contains("like")) {
        return recipe;
    }
    const auto model = _recipes.find(recipe["like"].get<std::string>());
    if (model == _recipes.end() || model->second.json.is_string()) {
        refuse("there is no recipe {}", recipe["like"].dump());
    }
    auto whole = completed(model->second.json, depth + 1);
    // The recipe's members win, but only one level deep: a nested object replaces the model's as a
    // whole. The update also copies in the recipe's own "like", hence the erase.
    whole.update(recipe);
    whole.erase("like");
    return whole;
}

std::string SoundStep::fileOf(const std::string& name, int depth) const {
    checkChain(depth);
    if (name.empty()) {
        return name;
    }
    if (const auto recipe = _recipes.find(name); recipe != _recipes.end() && recipe->second.json.is_string()) {
        return fileOf(recipe->second.json.get<std::string>(), depth + 1);
    }
    if (!_bundle.has(AssetKind::Sound, name) && !_bakery.bundles.front().has(AssetKind::Sound, name)) {
        refuse("there is no sound \"{}\"", name);
    }
    return name + ".mp3";
}

void SoundStep::addEncodingJob(const std::string& name, const fs::path& file, std::string key,
                               std::function<Sound()> make) {
    // The game looks for every sound in the one folder, whichever bundle brings it.
    addJob(file, [this, name, key = std::move(key), make = std::move(make)] {
        // One file can hold many recipes, so the message needs the sound's name as well.
        try {
            _bakery.package.put("sounds/" + name + ".mp3", _bakery.cache.fetch(key, [&] { return make().mp3(); }));
        } catch (const std::exception& error) {
            refuse("{}: {}", name, error.what());
        }
    });
}

} // namespace skyrowan::bake
