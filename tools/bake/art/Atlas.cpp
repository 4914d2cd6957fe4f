/*
 * Lays pictures out on one page, encodes the page and describes it as XML or as text. The
 * constructor settles the regions first, since the painting, both descriptions and the cache key
 * read them; entry i and region i belong together throughout. The name's prefix decides the file's
 * extension and whether a JPEG may be made, while a name without one goes by way of PNG into the
 * game's texture format. Sprites, encoded pages and textures are fetched through the cache, and
 * the page's key covers its layout and its drawings.
 */
#include "bake/art/Atlas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "bake/art/Packer.h"
#include "bake/support/Cache.h"
#include "bake/support/Problems.h"
#include "bake/support/Text.h"
#include "engine/assets/TextureFile.h"

namespace skyrowan::bake {

namespace {

constexpr std::string_view JPEG_PREFIX = "jpg-";
constexpr std::string_view COMPRESSED_PREFIX = "atf-compressed-";

} // namespace

std::string Atlas::Entry::render(const Cache& cache) const {
    // The texels are kept unencoded, in the form that Canvas::paste copies in.
    return cache.fetch(Cache::keyOf("sprite1", picture.svg), [this] { return picture.render().raw(); });
}

Atlas::Atlas(std::string name, std::vector<Entry> entries) : _name(std::move(name)), _entries(std::move(entries)) {
    std::string sources;
    for (const auto& entry : _entries) {
        _regions.push_back({0, 0, entry.picture.width, entry.picture.height});
        sources += entry.picture.svg;
    }
    // A lone picture stays at 0, 0 and is itself the page, without the border that paste would
    // need. The key below takes in the text of describe, so the places must be final before it is
    // made.
    _page = _regions.size() == 1 ? _regions.front() : packRegions(_regions);
    // A picture's encoding is part of what the cache holds, so the key names the version of the JPEG settings.
    _cacheKey = Cache::keyOf(bareName(_name) != _name ? "atlas2-jpeg65" : "atlas1", describe(nullptr) + sources);
}

std::vector<const Atlas::Entry*> Atlas::pendingEntries(const Cache& cache) const {
    std::vector<const Entry*> pending;
    // A lone picture is drawn by paint directly, past the sprite cache, so rendering it beforehand
    // would gain nothing. The pointers returned otherwise lead into _entries and last no longer
    // than those do.
    if (_entries.size() == 1 || cache.holds(_cacheKey)) {
        return pending;
    }
    for (const auto& entry : _entries) {
        pending.push_back(&entry);
    }
    return pending;
}

std::string Atlas::imageFileName() const {
    if (_name.starts_with(COMPRESSED_PREFIX)) {
        return _name + ".atf";
    }
    // The prefix stays in the file name: "jpg-sky" gives "jpg-sky.jpg" and "atf-compressed-sky"
    // gives "atf-compressed-sky.atf".
    return _name + (_name.starts_with(JPEG_PREFIX) ? ".jpg" : std::string(TextureFile::EXTENSION));
}

std::string Atlas::image(const Cache& cache) const {
    const auto encoded = [&] {
        return cache.fetch(_cacheKey, [&] {
            // The game tells a picture's format by its content, so any name can keep its transparency.
            const auto canvas = paint(cache);
            return bareName(_name) != _name && canvas.isOpaque() ? canvas.jpeg() : canvas.png();
        });
    };
    // Past this point the name has no prefix, so encoded yields a PNG, which textureOf can read
    // back without loss. The texture has a key of its own, derived from the page's, and both
    // results are cached.
    if (!imageFileName().ends_with(TextureFile::EXTENSION)) {
        return encoded();
    }
    return cache.fetch(Cache::keyOf("texture2", _cacheKey), [&] { return Canvas::textureOf(encoded()); });
}

Canvas Atlas::paint(const Cache& cache) const {
    if (_entries.size() == 1) {
        return _entries.front().picture.render();
    }
    Canvas canvas(_page.width, _page.height);
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        // Sprites that were rendered beforehand are picked up from the cache here; the page's own
        // key is looked up before any of this runs.
        canvas.paste(_entries[i].render(cache), _regions[i]);
    }
    return canvas;
}

std::string Atlas::xmlDescription(const Cache& cache) const {
    return describe(&cache);
}

// The constructor calls this with null while it is still making the cache key. That text must
// therefore depend on names and regions alone and never on _cacheKey.
std::string Atlas::describe(const Cache* cache) const {
    auto text = fmt::format("<TextureAtlas imagePath=\"{}\">\n", escapeXml(imageFileName()));
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const auto& [x, y, width, height] = _regions[i];
        const Picture& picture = _entries[i].picture;
        // The region covers the whole picture, but the texture shows only its band: a 32-row
        // picture at y 10 with shownTop 4 and shownHeight 20 is listed at y 14 with height 20.
        text +=
            fmt::format(R"( <SubTexture name="{}" x="{}" y="{}" width="{}" height="{}")", escapeXml(_entries[i].name),
                        x, y + picture.shownTop, width, picture.shownHeight > 0 ? picture.shownHeight : height);
        if (cache) {
            // The band changes the resulting rectangle, so it belongs in the key. The picture's
            // name and place on the page do not, as the rectangle is counted from the picture's
            // own corner; a new layout can reuse it.
            const bool isCropped = picture.shownTop > 0 || picture.shownHeight > 0;
            const std::string key = isCropped ? fmt::format("{}x{} shown {} {} {}", picture.width, picture.height,
                                                            picture.shownTop, picture.shownHeight, picture.svg)
                                              : fmt::format("{}x{} {}", picture.width, picture.height, picture.svg);
            text += cache->fetch(Cache::keyOf("opaque1", key), [&] {
                const std::string texels = _entries.size() == 1 ? picture.render().raw() : _entries[i].render(*cache);
                Region opaque = Canvas::opaqueInterior(texels, picture.width, picture.height);
                if (isCropped) {
                    // What is opaque lies within what the texture shows, counted from where that begins.
                    const double shownEnd =
                        picture.shownTop + (picture.shownHeight > 0 ? picture.shownHeight : picture.height);
                    // Both edges round inwards, so that a row shown only in part is not called
                    // opaque. With a band from 4.5 to 24.5 and opaque rows 6 to 20, the top is
                    // ceil(1.5) = 2, the bottom floor(15.5) = 15 and the height 13.
                    const int top =
                        static_cast<int>(std::ceil(std::max<double>(opaque.y, picture.shownTop) - picture.shownTop));
                    const int bottom = static_cast<int>(
                        std::floor(std::min<double>(opaque.y + opaque.height, shownEnd) - picture.shownTop));
                    opaque.y = top;
                    opaque.height = bottom - top;
                }
                // The height is negative when the opaque rows lie wholly outside the band. The
                // empty text is a result like any other, so the attributes are simply left out.
                if (opaque.width <= 0 || opaque.height <= 0) {
                    return std::string();
                }
                return fmt::format(R"( opaqueX="{}" opaqueY="{}" opaqueWidth="{}" opaqueHeight="{}")", opaque.x,
                                   opaque.y, opaque.width, opaque.height);
            });
        }
        text += "/>\n";
        std::optional<Region> opaque;
        // One search of the whole picture serves all its slices. It can't reuse the rectangle
        // above, which may be cut to the shown band and exists only as text.
        if (cache && !_entries[i].slices.empty()) {
            opaque = Canvas::opaqueInterior(_entries.size() == 1 ? picture.render().raw() : _entries[i].render(*cache),
                                            picture.width, picture.height);
        }
        for (const auto& slice : _entries[i].slices) {
            // A slice's top counts from the top of the whole picture, not from shownTop.
            text += fmt::format(R"( <SubTexture name="{}" x="{}" y="{}" width="{}" height="{}")", escapeXml(slice.name),
                                x, y + slice.top, width, slice.height);
            if (opaque) {
                // What is opaque lies within the slice's rows, counted from its top.
                const int top = static_cast<int>(std::ceil(std::max<double>(opaque->y, slice.top) - slice.top));
                const int bottom = static_cast<int>(
                    std::floor(std::min<double>(opaque->y + opaque->height, slice.top + slice.height) - slice.top));
                if (opaque->width > 0 && bottom > top) {
                    text += fmt::format(R"( opaqueX="{}" opaqueY="{}" opaqueWidth="{}" opaqueHeight="{}")", opaque->x,
                                        top, opaque->width, bottom - top);
                }
            }
            text += "/>\n";
        }
    }
    return text + "</TextureAtlas>\n";
}

std::string Atlas::textDescription() const {
    // Lists whole pictures only, without bands or slices. Nothing is trimmed or turned, so size
    // and orig are equal and the offset is 0.
    auto text = fmt::format("{}\nsize: {}, {}\nformat: RGBA8888\nfilter: Linear, Linear\nrepeat: none\n",
                            imageFileName(), _page.width, _page.height);
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const auto& [x, y, width, height] = _regions[i];
        text += fmt::format("{0}\n rotate: false\n xy: {1}, {2}\n size: {3}, {4}\n orig: {3}, {4}\n offset: 0, 0\n"
                            " index: -1\n",
                            _entries[i].name, x, y, width, height);
    }
    return text;
}

std::string Atlas::bareName(const std::string& name) {
    // At most one prefix is cut. Callers compare the result with the full name to learn whether
    // there was one.
    for (const auto prefix : {JPEG_PREFIX, COMPRESSED_PREFIX}) {
        if (name.starts_with(prefix)) {
            return name.substr(prefix.size());
        }
    }
    return name;
}

} // namespace skyrowan::bake
