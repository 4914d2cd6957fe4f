#pragma once

#include "engine/core/Object.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace skyrowan {

class Texture;
struct TextureRegion;
struct Xml;

/// Named regions of one texture.
class TextureAtlas : public Object {
public:
    using Regions = std::map<std::string, Ref<Texture>, std::less<>>;

    /// From the text of an ".atlas" file. Throws when that is malformed or a region leaves the texture.
    static Ref<TextureAtlas> fromText(Ref<Texture> texture, std::string_view text);

    /// Without regions.
    void construct(Ref<Texture> texture);
    /// From a `TextureAtlas` element with `SubTexture` children. Throws as `fromText` does.
    void construct(Ref<Texture> texture, const Xml& description);

    void addRegion(const std::string& name, const TextureRegion& region);

    const Ref<Texture>& texture() const { return _texture; }
    const Regions& regions() const { return _regions; }
    /// Nothing when there is no such region.
    Ref<Texture> getTexture(std::string_view name) const;
    /// The regions whose names begin with the prefix, ordered by name.
    std::vector<Ref<Texture>> getTextures(std::string_view prefix = "") const;

private:
    Ref<Texture> _texture;
    Regions _regions;
    /// The regions by their names' hash, made at the first look-up after a region was added: a store asks every
    /// atlas in turn for a name, and binding a skeleton's pictures asks for each of them.
    mutable std::unordered_map<std::string_view, const Ref<Texture>*> _byName;
};

} // namespace skyrowan
