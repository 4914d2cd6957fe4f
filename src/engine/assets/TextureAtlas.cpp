/*
 * Cuts named regions out of one texture, described by an atlas text or by XML. Both kinds of entry
 * are turned into a `TextureRegion`, which `addRegion` checks against the texture before it stores
 * the cut, so the texture must be set first. Look-ups by name go through a hash index over the
 * sorted map, and look-ups by prefix through the map itself.
 */
#include "engine/assets/TextureAtlas.h"

#include "engine/assets/TextAtlas.h"
#include "engine/core/Error.h"
#include "engine/core/Xml.h"
#include "engine/render/Texture.h"

#include <cmath>

namespace skyrowan {
namespace {

TextureRegion regionOf(const Xml& element) {
    TextureRegion region{{element.number("x"), element.number("y"), element.number("width"), element.number("height")}};
    const Rectangle frame{element.number("frameX"), element.number("frameY"), element.number("frameWidth"),
                          element.number("frameHeight")};
    if (!frame.isEmpty()) {
        region.frame = frame;
    }
    if (element.attribute("rotated") == "true") {
        region.turn = TextureRegion::Turn::Clockwise;
    }
    const Rectangle opaque{element.number("opaqueX"), element.number("opaqueY"), element.number("opaqueWidth"),
                           element.number("opaqueHeight")};
    // The sum is finite only if both edges are. An opaque area that fails this is left out, while
    // such a frame makes `fitsOn` refuse the region.
    if (!opaque.isEmpty() && std::isfinite(opaque.right() + opaque.bottom())) {
        region.opaque = opaque;
    }
    return region;
}

Rectangle rectangleOf(int x, int y, int width, int height) {
    return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width), static_cast<double>(height)};
}

TextureRegion regionOf(const TextAtlas::Region& entry) {
    TextureRegion region{rectangleOf(entry.x, entry.y, entry.width, entry.height)};
    // The offsets change sign: 3 and 5 with an untrimmed size of 40 by 60 give a frame of that
    // size at -3, -5.
    const Rectangle frame = rectangleOf(-entry.offsetX, -entry.offsetY, entry.untrimmedWidth, entry.untrimmedHeight);
    if (!frame.isEmpty()) {
        region.frame = frame;
    }
    if (entry.rotated) {
        // The text gives the size before turning, while the area is what is covered on the
        // picture: a rotated entry of 30 by 50 takes 50 by 30. XML entries are taken without a
        // swap.
        std::swap(region.area.width, region.area.height);
        region.turn = TextureRegion::Turn::CounterClockwise;
    }
    return region;
}

// A NaN in the area fails these comparisons and so is refused too. The frame may reach beyond the
// texture and only has to be finite.
bool fitsOn(const Texture& texture, const TextureRegion& region) {
    const Rectangle& area = region.area;
    const Rectangle frame = region.frame.value_or(area);
    return area.x >= 0 && area.y >= 0 && area.width >= 0 && area.height >= 0 && area.right() <= texture.width() &&
           area.bottom() <= texture.height() && std::isfinite(frame.right() + frame.bottom());
}

} // namespace

Ref<TextureAtlas> TextureAtlas::fromText(Ref<Texture> texture, std::string_view text) {
    const auto atlas = make<TextureAtlas>(std::move(texture));
    for (const TextAtlas::Region& entry : TextAtlas::parse(text).regions) {
        atlas->addRegion(entry.name, regionOf(entry));
    }
    return atlas;
}

void TextureAtlas::construct(Ref<Texture> texture) {
    _texture = std::move(texture);
}

void TextureAtlas::construct(Ref<Texture> texture, const Xml& description) {
    construct(std::move(texture));
    for (const Xml& element : description.children) {
        if (element.name == "SubTexture") {
            addRegion(element.attribute("name"), regionOf(element));
        }
    }
}

void TextureAtlas::addRegion(const std::string& name, const TextureRegion& region) {
    if (!fitsOn(*_texture, region)) {
        throw Error("the region \"{}\" does not lie on its picture", name);
    }
    _regions[name] = Texture::fromTexture(*_texture, region);
}

Ref<Texture> TextureAtlas::getTexture(std::string_view name) const {
    // Regions are only ever added or replaced in place, and a map's entries stay where they are.
    if (_byName.size() != _regions.size()) {
        // Replacing a region keeps the count and needs no rebuilding, since the index points to
        // the map's entries and so finds the new texture there.
        _byName.clear();
        _byName.reserve(_regions.size());
        for (const auto& [regionName, texture] : _regions) {
            _byName.emplace(regionName, &texture);
        }
    }
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : *found->second;
}

std::vector<Ref<Texture>> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<Ref<Texture>> textures;
    // Names with one prefix lie side by side in the sorted map, so the walk ends at the first
    // other name. The prefix "run" gives "run10" before "run2", and an empty one gives all
    // regions.
    for (auto it = _regions.lower_bound(prefix); it != _regions.end() && it->first.starts_with(prefix); ++it) {
        textures.push_back(it->second);
    }
    return textures;
}

} // namespace skyrowan
