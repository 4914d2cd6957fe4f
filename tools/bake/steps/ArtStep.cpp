/*
 * Bakes the drawings and plain files of the content into atlases, loose textures, icons and
 * copies. run first reads the sources, which defines the names and collects the drawings by atlas;
 * layOutAtlases then composes those drawings and builds the atlases, and two rounds of jobs render
 * the entries and put the atlases into the package. The layout relies on what the reading leaves
 * in _drawingsByAtlas, _bands and _standIns, so the reading must be over first. Guards tie a
 * failure to the source it came from.
 */
#include "bake/steps/ArtStep.h"

#include "bake/support/Text.h"
#include "engine/assets/TextureFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace skyrowan::bake {

namespace {

// A texel takes four bytes, so 2048 x 1024 texels are 8 MiB.
constexpr double TEXELS_PER_MIB = 1024 * 1024 / 4;

} // namespace

void ArtStep::run() {
    readSharedArt();
    for (const auto& entry : entriesOf(_bundle.source / "art")) {
        const std::string name = entry.filename();
        if (entry.extension() == ".svg") {
            _bakery.problems.guard(entry, [&] { readBigPicture(entry); });
        } else if (name != "defs") {
            forEachSource("art/" + name, ".svg", [&](const fs::path& file) { readSheet(name, file); });
        }
    }
    forEachSource("pictures", ".svg", [this](const fs::path& file) { readLoosePicture(file); });
    forEachSource("files", {}, [this](const fs::path& file) { readPlainFile(file); });

    layOutAtlases();
    for (const auto& atlas : _atlases) {
        // The jobs keep pointers into _atlases, which must not change until they are finished; the
        // entries are rendered into the cache before the atlas jobs, which use the same cache, are
        // added.
        for (const auto* entry : atlas.pendingEntries(_bakery.cache)) {
            addJob(entry->file, [this, entry] { entry->render(_bakery.cache); });
        }
    }
    finishJobs();

    for (const auto& atlas : _atlases) {
        addAtlasJob(atlas);
    }
    finishJobs();
}

void ArtStep::readSharedArt() {
    auto& library = _bundle.drawings;
    forEachSource("art/palettes", ".json", [&](const fs::path& file) { library.addPalette(file); });
    forEachSource("art/defs", ".svg", [&](const fs::path& file) { library.addSharedDefinitions(file); });
}

void ArtStep::readSheet(const std::string& atlas, const fs::path& file) {
    const auto sprites = _bundle.drawings.addSheet(file);
    if (sprites.empty()) {
        refuse("has no top-level <symbol>");
    }
    // Several sheets may fill one atlas, so only the first defines it.
    if (!_bundle.has(AssetKind::Atlas, atlas)) {
        _bundle.define(AssetKind::Atlas, atlas, _bundle.source / "art" / atlas);
    }
    for (const auto& sprite : sprites) {
        _bakery.problems.guard(file, [&] { addToAtlas(atlas, sprite); });
    }
}

void ArtStep::readBigPicture(const fs::path& file) {
    const auto add = [&](const std::string& atlas, const Drawing& picture) {
        _bundle.define(AssetKind::Atlas, atlas, file);
        addToAtlas(atlas, picture);
        // Asked after addToAtlas, which takes up the drawing's own data-load; only if there is
        // still none is the picture loaded on demand.
        if (_bundle.atlasLoads[atlas].empty()) {
            _bundle.atlasLoads[atlas] = "demand";
        }
    };
    for (const auto& picture : _bundle.drawings.addPicture(file, Atlas::bareName(file.stem()))) {
        const auto atlas = substitute(file.stem().string(), picture.variables);
        const auto bands = _bundle.pictureBands.find(atlas);
        if (bands == _bundle.pictureBands.end()) {
            add(atlas, picture);
            continue;
        }
        int bottom = 0;
        for (const auto& band : bands->second) {
            // The bands must join without a gap: one of 512 units from 0 is followed by one from
            // 512, and if that is 300 high, the view box must be 812 high. Their overlap does not
            // count here; layOutAtlases adds it.
            if (band.top != bottom) {
                refuse("its band {} begins at {}, where the band above it ends at {}", band.atlas, band.top, bottom);
            }
            bottom = band.top + band.height;
            Drawing part = picture;
            part.name = band.texture;
            add(band.atlas, part);
            _bands[band.atlas] = band;
        }
        const auto unitsHigh = wordsOf(substitute(picture.node.attribute("viewBox").value(), picture.variables), " ,");
        // A view box without four numbers is not checked.
        if (unitsHigh.size() == 4 && std::atof(unitsHigh[3].c_str()) != bottom) {
            refuse("its bands end at {}, but it is {} high", bottom, unitsHigh[3]);
        }
        if (const auto standIn = _bundle.pictureStandIns.find(atlas); standIn != _bundle.pictureStandIns.end()) {
            addStandIn(file, picture, standIn->second);
        }
    }
}

void ArtStep::addStandIn(const fs::path& file, const Drawing& picture, const Bundle::StandIn& standIn) {
    if (!_bundle.has(AssetKind::Atlas, standIn.atlas)) {
        _bundle.define(AssetKind::Atlas, standIn.atlas, file);
        _bundle.atlasLoads[standIn.atlas] = standIn.load;
    }
    Drawing copy = picture;
    copy.name = standIn.texture;
    addToAtlas(standIn.atlas, copy);
    // The bands are no drawings of their own but slices of the copy, so their names have to be
    // defined here.
    for (const auto& band : standIn.bands) {
        _bundle.define(AssetKind::Texture, band.texture, file);
    }
    _standIns[standIn.texture] = standIn;
}

void ArtStep::readLoosePicture(const fs::path& file) {
    for (const auto& picture : _bundle.drawings.addPicture(file, file.stem())) {
        _bundle.define(AssetKind::Texture, picture.name, file);
        _bundle.define(AssetKind::LooseTexture, picture.name, file);
        addPictureJob(_bundle.textureFolder() + picture.name + std::string(TextureFile::EXTENSION), picture);
    }
}

void ArtStep::readPlainFile(const fs::path& file) {
    auto path = fs::path(_bundle.target) / file.lexically_relative(_bundle.source / "files");
    if (file.extension() != ".svg") {
        _bakery.package.put(path, readFile(file));
        return;
    }
    for (const auto& picture : _bundle.drawings.addPicture(file, file.stem())) {
        // Icons are for the desktop, which reads PNG; any other picture is for the game.
        const auto sizes = wordsOf(picture.sheet->root().attribute("data-sizes").value());
        const auto extension = sizes.empty() ? std::string(TextureFile::EXTENSION) : ".png";
        // Replaces only the last part of path, so each variant of a drawing lands in the same
        // folder.
        addPictureJob(path.replace_filename(picture.name + extension), picture);
        for (const auto& size : sizes) {
            const int texels = std::atoi(size.c_str());
            // atoi gives 0 for text that is no number.
            if (texels <= 0) {
                refuse("data-sizes holds \"{}\", which is no size", size);
            }
            addPictureJob(fs::path(_bundle.target) / "icons" / fmt::format("{0}x{0}", texels) / (picture.name + ".png"),
                          picture, texels);
        }
    }
}

void ArtStep::addToAtlas(const std::string& atlas, const Drawing& drawing) {
    _bundle.define(AssetKind::Texture, drawing.name, drawing.sheet->file);
    _drawingsByAtlas[atlas].push_back(drawing);

    auto& load = _bundle.atlasLoads[atlas];
    // The load so far is the default, so a sheet that says nothing agrees with the others. After
    // one sheet with none and one with "start", a third with "demand" is refused.
    const std::string wish = drawing.sheet->root().attribute("data-load").as_string(load.c_str());
    if (!load.empty() && load != wish) {
        refuse("data-load is \"{}\" in another sheet of this atlas", load);
    }
    load = wish;
}

void ArtStep::addPictureJob(const std::string& path, const Drawing& drawing, int size) {
    // The job may run after the caller has returned, so it keeps copies of the path and the
    // drawing.
    addJob(drawing.sheet->file, [this, path, drawing, size] {
        auto picture = Picture::compose(drawing, _bundle.drawings);
        std::string key = picture.svg;
        if (size > 0) {
            // The longer side gets the wanted size: 200 x 100 at 64 becomes 64 x 32. The size
            // joins the key, as the SVG text is the same for every size.
            const double scale = 1.0 * size / std::max(picture.width, picture.height);
            picture.width = std::max(1, static_cast<int>(std::lround(picture.width * scale)));
            picture.height = std::max(1, static_cast<int>(std::lround(picture.height * scale)));
            key += fmt::format(" at {}x{}", picture.width, picture.height);
        }
        const auto render = [&] { return picture.render().png(); };
        const auto png = [&] { return _bakery.cache.fetch(Cache::keyOf("picture1", key), render); };
        if (!path.ends_with(TextureFile::EXTENSION)) {
            _bakery.package.put(path, png());
            return;
        }
        const auto texture = [&] { return Canvas::textureOf(png()); };
        // The key repeats the picture's prefix, which must change in both places together, or old
        // textures would outlive a new way of rendering.
        _bakery.package.put(path, _bakery.cache.fetch(Cache::keyOf("texture2", "picture1 " + key), texture));
    });
}

void ArtStep::layOutAtlases() {
    for (const auto& group : _drawingsByAtlas) {
        std::vector<Atlas::Entry> entries;
        for (const auto& drawing : group.second) {
            _bakery.problems.guard(drawing.sheet->file, [&] {
                auto picture = Picture::compose(drawing, _bundle.drawings);
                if (const auto band = _bands.find(group.first); band != _bands.end()) {
                    // The overlap adds rows from below the band's own end.
                    picture = picture.band(band->second.top, band->second.height + band->second.overlap);
                }
                std::vector<Atlas::Entry::Slice> slices;
                if (const auto standIn = _standIns.find(drawing.name); standIn != _standIns.end()) {
                    // Scaled first, because the slices are counted in rows of the scaled copy.
                    picture = picture.scaled(standIn->second.share);
                    slices = slicesOf(picture, standIn->second);
                }
                entries.push_back({drawing.name, drawing.sheet->file, std::move(picture), std::move(slices)});
            });
        }
        _bakery.problems.guard(sourceOf(group.first), [&] { _atlases.emplace_back(group.first, std::move(entries)); });
    }
}

// A band's rows in the copy, where its units lie, in steps that the game adds up without rounding; the last band ends
// with the copy's last row.
std::vector<Atlas::Entry::Slice> ArtStep::slicesOf(const Picture& copy, const Bundle::StandIn& standIn) {
    constexpr double STEPS_PER_TEXEL = 1024;
    const double rowsPerUnit = copy.unitsTall > 0 ? copy.height / copy.unitsTall : copy.scale;
    const auto rowOf = [&](int units) {
        // Steps of 1/1024 are exact in binary. At 0.3 rows a unit, unit 101 lies at 30.3, which
        // becomes 31027 / 1024, about 30.2998.
        return std::min<double>(copy.height, std::round(units * rowsPerUnit * STEPS_PER_TEXEL) / STEPS_PER_TEXEL);
    };
    std::vector<Atlas::Entry::Slice> slices;
    for (const auto& band : standIn.bands) {
        const double top = rowOf(band.top);
        const double end =
            band.top + band.height >= copy.unitsTall ? copy.height : rowOf(band.top + band.height + band.overlap);
        // Written this way round, the test also refuses a NaN.
        if (!(end > top)) {
            refuse("the band {} holds no row of its {} rows at {} of its size", band.texture, copy.height,
                   standIn.share);
        }
        slices.push_back({band.texture, top, end - top});
    }
    return slices;
}

void ArtStep::addAtlasJob(const Atlas& atlas) {
    if (_bakery.isVerbose) {
        const auto& page = atlas.page();
        fmt::print("{:5.1f} MiB {:4} x {:<4} {} {}\n", page.width * page.height / TEXELS_PER_MIB, page.width,
                   page.height, atlas.name(), _bundle.atlasLoads[atlas.name()]);
    }
    addJob(sourceOf(atlas.name()), [this, &atlas] {
        const auto folder = _bundle.textureFolder();
        _bakery.package.put(folder + atlas.imageFileName(), atlas.image(_bakery.cache));
        _bakery.package.put(folder + atlas.name() + ".xml", atlas.xmlDescription(_bakery.cache));
        _bakery.package.put(folder + atlas.name() + ".atlas", atlas.textDescription());
    });
}

const fs::path& ArtStep::sourceOf(const std::string& atlas) const {
    // An atlas that has drawings is found here, as its readers define it before they call
    // addToAtlas.
    return _bundle.definitions.at(AssetKind::Atlas).at(atlas);
}

} // namespace skyrowan::bake
