/*
 * Takes a bundle's skeletons and particle emitters into the package and defines their names in the
 * bundle. For an emitter, or a skeleton without skins, it also leaves a small document of the
 * names used, under keys that ReferenceCheck knows. A skeleton is stored with its base already
 * merged in, so the packaged text and the animations that names are checked against agree.
 */
#include "bake/steps/MotionStep.h"

#include "bake/support/Problems.h"

#include <utility>

namespace skyrowan::bake {

namespace {

/// The textures that the bones show in their setup pose, in the default skin.
Json setupTexturesOf(const Json& skeleton) {
    auto textures = Json::array();
    for (const auto& bone : skeleton.value("bones", Json::object())) {
        if (bone.contains("image") && bone["image"].is_string()) {
            textures.push_back(bone["image"]);
        }
    }
    return textures;
}

/// A skeleton that names a `BASE` in its folder starts from it; its `skin` becomes the base's default skin.
Json resolvedSkeleton(const fs::path& file) {
    Json skeleton = readJsonObject(file);
    if (!skeleton.contains("BASE")) {
        return skeleton;
    }
    Json merged = readJsonObject(file.parent_path() / (skeleton["BASE"].get<std::string>() + ".json"));
    skeleton.erase("BASE");
    if (skeleton.contains("skin")) {
        const std::string skin = skeleton["skin"].get<std::string>();
        // Where the base has no skins, this makes a null, which the test below refuses.
        Json& skins = merged["skins"];
        if (!skins.is_object() || !skins.contains(skin)) {
            refuse("the base has no skin \"{}\"", skin);
        }
        // The chosen skin is put in before the others: from a, b and c with b chosen, b goes in
        // first, then a and c.
        Json reordered = Json::object({{skin, skins[skin]}});
        reordered.update(skins);
        skins = std::move(reordered);
        skeleton.erase("skin");
    }
    // Whole top-level values replace the base's: a skeleton with its own "animations" keeps none
    // of the base's.
    for (auto& [key, value] : skeleton.items()) {
        merged[key] = value;
    }
    return merged;
}

} // namespace

void MotionStep::run() {
    forEachSource("skeletons", ".json", [this](const fs::path& file) { readSkeleton(file); });
    forEachSource("particles", ".pex", [this](const fs::path& file) { readEmitter(file); });
}

void MotionStep::readSkeleton(const fs::path& file) {
    _bundle.define(AssetKind::Skeleton, file.stem(), file);
    auto skeleton = resolvedSkeleton(file);
    _bakery.package.put(_bundle.target + "graphics/skeletons/" + file.filename().string(), skeleton.dump());
    // A skin may replace any picture, so only a skeleton without skins must have them all.
    if (!skeleton.contains("skins")) {
        _bundle.documents.push_back({file, Json::object({{"textures", setupTexturesOf(skeleton)}})});
    }
    // The move comes last, since the steps above still read the skeleton.
    _bundle.skeletons[file.stem()] = std::move(skeleton);
}

void MotionStep::readEmitter(const fs::path& file) {
    _bundle.define(AssetKind::Emitter, file.stem(), file);
    pugi::xml_document document;
    readXml(file, document);
    const auto folder = _bundle.role == Bundle::Role::Preloader ? "" : "graphics/particles/";
    _bakery.package.put(_bundle.target + folder + file.filename().string(), readFile(file));

    auto references = Json::object();
    // Only the bare name is kept, "a/leaf.png" giving "leaf"; the first push turns the absent list
    // into an array.
    for (const auto& texture : document.select_nodes("//texture/@name")) {
        references["textures"].push_back(fs::path(texture.attribute().value()).stem().string());
    }
    // A system without its own config stands for another emitter, so its name must exist.
    for (const auto& system : document.select_nodes("//particlesystem[not(particleEmitterConfig)]/@name")) {
        references["particles"].push_back(system.attribute().value());
    }
    _bundle.documents.push_back({file, std::move(references)});
}

} // namespace skyrowan::bake
