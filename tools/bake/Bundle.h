#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/art/DrawingLibrary.h"
#include "bake/support/Problems.h"
#include "bake/support/Source.h"

namespace skyrowan::bake {

/// The kinds of things that content defines and refers to by name.
enum class AssetKind { Texture, LooseTexture, Atlas, Skeleton, Emitter, Font, Sound, View, Animation, Text, LevelSet };

/// JSON together with the file to blame for it.
struct Document {
    fs::path file;
    Json json;
};

/// One tree of sources (the game's, the preloader's or an episode's) and what the steps have made of it so far.
struct Bundle {
    enum class Role { Game, Preloader, Episode };

    Role role = Role::Game;
    fs::path source;
    /// Its folder in the package: empty, or ending in a slash.
    std::string target;

    DrawingLibrary drawings;
    /// The file that defines each name.
    std::map<AssetKind, std::map<std::string, fs::path>> definitions;
    /// For each atlas, when it is loaded; empty for the default.
    std::map<std::string, std::string> atlasLoads;
    /// A band of a big picture, baked as an atlas of its own in the picture's stead.
    struct Band {
        std::string atlas;
        std::string texture;
        /// The band's top and height, in the picture's units.
        int top = 0;
        int height = 0;
        /// Units below its height that the band holds too: the strip by which the band below it overlaps it.
        int overlap = 0;
    };
    /// The bands that replace a big picture, by the atlas that the picture would make; each picture is cut into all of
    /// its bands.
    std::map<std::string, std::vector<Band>> pictureBands;
    /// A small copy of a big picture, drawn into an atlas shared with other such copies, that stands in for the
    /// picture's bands while they load: the copy's texture shows all of it, and each band's texture its band's rows.
    struct StandIn {
        std::string atlas;
        /// When the shared atlas is loaded, as a sheet's `data-load` says it.
        std::string load;
        std::string texture;
        /// The copy's texels for each of the picture's.
        double share = 1;
        /// The bands by the copy's textures of them.
        std::vector<Band> bands;
    };
    /// The stand-ins of big pictures, by the atlas that the picture would make.
    std::map<std::string, StandIn> pictureStandIns;
    /// The merged configuration files by name; steps may add to them until they are written.
    std::map<std::string, Json> configs;
    /// The sources whose references are checked.
    std::vector<Document> documents;
    std::map<std::string, Json> skeletons;
    /// The finished level records of each set, in the order of their ids.
    std::map<std::string, std::vector<Document>> levels;

    /// Refuses a name that the bundle already has.
    void define(AssetKind kind, const std::string& name, const fs::path& file);
    bool has(AssetKind kind, const std::string& name) const;
    std::vector<std::string> namesOf(AssetKind kind) const;

    std::string textureFolder() const;
    std::string fontFolder() const;
    std::string configPath(const std::string& name) const;
};

} // namespace skyrowan::bake
