/*
 * Reads font styles and queues one job for each wanted size, which puts a .fnt description and a
 * texture in the package through the cache. The preloader takes its styles from the first bundle
 * and filters them by its own "preloaderConfig", so that configuration must be merged before this
 * step. `finishJobs` closes the run after all styles are read.
 */
#include "bake/steps/FontStep.h"

#include <algorithm>

#include "bake/art/BitmapFont.h"
#include "bake/art/Canvas.h"
#include "bake/support/Text.h"
#include "engine/assets/TextureFile.h"

namespace skyrowan::bake {

namespace {

constexpr std::string_view FONT_FOLDER = "/usr/share/fonts/truetype";

FontStyle styleOf(const Json& json, int size) {
    FontStyle style;
    for (const auto& face : asList(json.at("face"))) {
        style.faces.push_back(fs::path(FONT_FOLDER) / face.get<std::string>());
    }
    for (const auto& color : asList(json.value("fill", Json("#ffffff")))) {
        style.fill.push_back(parseColor(color.get<std::string>()));
    }
    style.size = size;
    style.outlineColor = parseColor(json.value("outlineColor", "#000000"));
    style.outline = json.value("outline", 0.0);
    style.drop = json.value("drop", 0.0);
    style.fatten = json.value("fatten", 0.0);
    style.tracking = json.value("tracking", 0.0);
    for (const char character : json.value("borrowed", std::string())) {
        // Goes byte by byte; the cast keeps bytes above 127 from turning negative where `char` is
        // signed.
        style.borrowed.push_back(static_cast<unsigned char>(character));
    }
    return style;
}

} // namespace

void FontStep::run() {
    // The preloader runs before the game's folders are known, so it gets copies of the fonts that it names.
    const auto& owner = _bundle.role == Bundle::Role::Preloader ? _bakery.bundles.front() : _bundle;
    for (const auto& file : filesBelow(owner.source / "fonts", ".json")) {
        _bakery.problems.guard(file, [&] { readStyle(file); });
    }
    finishJobs();
}

void FontStep::readStyle(const fs::path& file) {
    const auto style = readJson(file);
    allowOnly(style, {"face", "sizes", "fill", "outlineColor", "outline", "drop", "fatten", "tracking", "borrowed"});
    for (const auto& size : style.at("sizes").items()) {
        // The font's name joins the file's name and the key of the size: "sizes": {"Big": 48} in
        // title.json gives titleBig at 48.
        const auto name = file.stem().string() + size.key();
        if (isWanted(name)) {
            _bundle.define(AssetKind::Font, name, file);
            addFontJob(name, style, size.value().get<int>(), file);
        }
    }
}

bool FontStep::isWanted(const std::string& font) const {
    if (_bundle.role != Bundle::Role::Preloader) {
        return true;
    }
    const auto config = _bundle.configs.find("preloaderConfig");
    // Without its configuration the preloader wants no font at all; without "fontsNames" the list
    // is empty, with the same result.
    if (config == _bundle.configs.end()) {
        return false;
    }
    const auto names = config->second.value(Json::json_pointer("/assets/fontsNames"), Json::array());
    return std::find(names.begin(), names.end(), font) != names.end();
}

void FontStep::addFontJob(const std::string& name, const Json& style, int size, const fs::path& file) {
    addJob(file, [this, name, style, size] {
        // The name is part of the input because the description is built with it.
        const auto input = fmt::format("{} {} {}", name, size, style.dump());
        const auto describe = [&] { return BitmapFont(styleOf(style, size)).description(name); };
        const auto render = [&] { return BitmapFont(styleOf(style, size)).page().png(); };
        // Runs only when the texture is missing from the cache, and the page image has an entry of
        // its own, so a new texture format need not draw the glyphs again.
        const auto png = [&] { return _bakery.cache.fetch(Cache::keyOf("glyphs1", input), render); };
        const auto texture = [&] { return Canvas::textureOf(png()); };
        const auto path = _bundle.fontFolder() + name;
        _bakery.package.put(path + ".fnt", _bakery.cache.fetch(Cache::keyOf("font2", input), describe));
        _bakery.package.put(path + std::string(TextureFile::EXTENSION),
                            _bakery.cache.fetch(Cache::keyOf("texture2", "glyphs1 " + input), texture));
    });
}

} // namespace skyrowan::bake
