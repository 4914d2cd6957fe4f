#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/art/Picture.h"

namespace skyrowan::bake {

class Cache;

/// Pictures that share a page, with the page's descriptions in both of the formats that the game reads.
class Atlas {
public:
    /// One picture of the page.
    struct Entry {
        std::string name;
        std::filesystem::path file;
        Picture picture;
        /// Further textures that each show a band of the picture's rows, from a top down a height, in its texels.
        struct Slice {
            std::string name;
            double top = 0;
            double height = 0;
        };
        std::vector<Slice> slices;

        /// The raw texels.
        std::string render(const Cache& cache) const;
    };

    /// A single picture fills the page; several are packed.
    Atlas(std::string name, std::vector<Entry> entries);

    const std::string& name() const { return _name; }
    const Region& page() const { return _page; }

    /// The entries that `image` would have to render; rendering them beforehand spreads the work over all cores.
    std::vector<const Entry*> pendingEntries(const Cache& cache) const;

    std::string imageFileName() const;
    std::string image(const Cache& cache) const;
    /// Each picture also tells its largest rectangle of opaque texels, which the game need not paint what lies under.
    std::string xmlDescription(const Cache& cache) const;
    std::string textDescription() const;

    /// The name without the prefix that chooses the picture's format.
    static std::string bareName(const std::string& name);

private:
    Canvas paint(const Cache& cache) const;
    /// Without a cache, the opaque rectangles are left out.
    std::string describe(const Cache* cache) const;

    std::string _name;
    std::vector<Entry> _entries;
    std::vector<Region> _regions;
    Region _page;
    std::string _cacheKey;
};

} // namespace skyrowan::bake
