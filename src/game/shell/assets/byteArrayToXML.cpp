/*
 * Turns the text of an atlas into the element tree of a texture description. The text is parsed
 * into regions first, and each region then becomes one `SubTexture` child, in the same order.
 */
#include "game/shell/assets/byteArrayToXML.h"

#include "engine/assets/TextAtlas.h"

#include <string>

namespace skyrowan {
namespace {

Xml subTextureOf(const TextAtlas::Region& region) {
    // The untrimmed size becomes the frame: a region 40 wide, trimmed from 50, gets a width of
    // "40" and a frameWidth of "50".
    const std::pair<const char*, int> numbers[] = {
        {"x", region.x},
        {"y", region.y},
        {"width", region.width},
        {"height", region.height},
        {"frameWidth", region.untrimmedWidth},
        {"frameHeight", region.untrimmedHeight},
        {"frameX", region.offsetX},
        {"frameY", region.offsetY},
    };
    Xml element{"SubTexture", {{"name", region.name}}, {}, {}};
    for (const auto& [key, number] : numbers) {
        element.attributes.emplace_back(key, std::to_string(number));
    }
    // Written just for turned regions; for the others the attribute is absent, not "false".
    if (region.rotated) {
        element.attributes.emplace_back("rotated", "true");
    }
    return element;
}

} // namespace

std::optional<Xml> byteArrayToXML(std::string_view bytes) {
    const TextAtlas atlas = TextAtlas::parse(bytes);
    if (atlas.regions.empty()) {
        return std::nullopt;
    }
    // Built as a tree, not as text, so that no name can be taken for markup.
    Xml description{"TextureAtlas", {{"imagePath", atlas.imageName}}, {}, {}};
    for (const TextAtlas::Region& region : atlas.regions) {
        description.children.push_back(subTextureOf(region));
    }
    return description;
}

} // namespace skyrowan
