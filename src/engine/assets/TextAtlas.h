#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// The contents of an ".atlas" file, in which each line is told by its place and not by its key.
struct TextAtlas {
    struct Region {
        std::string name;
        bool rotated = false;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int untrimmedWidth = 0;
        int untrimmedHeight = 0;
        int offsetX = 0;
        int offsetY = 0;
    };

    /// Throws when a line lacks its ":" or the text ends inside a page's header or a region. A text is parsed once
    /// in a process.
    static TextAtlas parse(std::string_view text);

    /// The picture of the first page.
    std::string imageName;
    /// The regions of all pages, in file order.
    std::vector<Region> regions;

private:
    static TextAtlas parseNow(std::string_view text);
};

} // namespace skyrowan
