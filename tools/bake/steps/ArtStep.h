#pragma once

#include "bake/Step.h"
#include "bake/art/Atlas.h"

namespace skyrowan::bake {

/// Turns drawings into atlases and loose pictures, and copies the files that need no baking.
class ArtStep : public Step {
public:
    using Step::Step;

    void run() override;

private:
    void readSharedArt();
    void readSheet(const std::string& atlas, const fs::path& file);
    void readBigPicture(const fs::path& file);
    void readLoosePicture(const fs::path& file);
    void readPlainFile(const fs::path& file);
    void addToAtlas(const std::string& atlas, const Drawing& drawing);
    void addStandIn(const fs::path& file, const Drawing& picture, const Bundle::StandIn& standIn);
    static std::vector<Atlas::Entry::Slice> slicesOf(const Picture& copy, const Bundle::StandIn& standIn);
    /// A size above 0 fits the picture into a square of that many texels.
    void addPictureJob(const std::string& path, const Drawing& drawing, int size = 0);
    void layOutAtlases();
    void addAtlasJob(const Atlas& atlas);
    const fs::path& sourceOf(const std::string& atlas) const;

    std::map<std::string, std::vector<Drawing>> _drawingsByAtlas;
    /// The atlases that hold a band of a big picture, and their bands.
    std::map<std::string, Bundle::Band> _bands;
    /// The small copies of big pictures, by their textures.
    std::map<std::string, Bundle::StandIn> _standIns;
    std::vector<Atlas> _atlases;
};

} // namespace skyrowan::bake
