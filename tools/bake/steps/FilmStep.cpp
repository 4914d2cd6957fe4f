/*
 * Renders each film description frame by frame with Cairo and encodes it as a video, with sound if
 * a tune is named. `readFilm` reads and checks the description, then hands copies of all it needs
 * to a job. The job draws only when the cache has nothing under the film's fingerprint. `keysOf`
 * makes sure that a layer has keys in rising time, which `keyAt` relies on for each frame.
 */
#include "bake/steps/FilmStep.h"

#include "bake/art/Picture.h"
#include "bake/audio/Tune.h"
#include "bake/film/FilmEncoder.h"

#include <cmath>
#include <numbers>

namespace skyrowan::bake {
namespace {

struct Key {
    double seconds = 0;
    double x = 0;
    double y = 0;
    double scale = 1;
    double alpha = 1;
    double rotation = 0;
};

struct Layer {
    Picture picture;
    double width = 0;
    std::vector<Key> keys;
};

// Smoothstep: the speed is zero at both ends, so movement starts and stops softly. From 0 to 100,
// a share of 0.25 gives 15.625 and a share of 0.5 gives 50.
double eased(double from, double to, double share) {
    const double smooth = share * share * (3 - 2 * share);
    return from + (to - from) * smooth;
}

/// Where the layer stands at that moment.
Key keyAt(const std::vector<Key>& keys, double seconds) {
    // Needs at least one key, as `front` on an empty list is undefined; `keysOf` refuses such a
    // layer.
    if (seconds <= keys.front().seconds) {
        return keys.front();
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& from = keys[i - 1];
        const Key& to = keys[i];
        if (seconds < to.seconds) {
            // The divisor is above zero because `keysOf` refuses equal or falling times. Between
            // keys at 0 and 0.5 seconds, the moment 0.25 has a share of 0.5.
            const double share = (seconds - from.seconds) / (to.seconds - from.seconds);
            return {seconds,
                    eased(from.x, to.x, share),
                    eased(from.y, to.y, share),
                    eased(from.scale, to.scale, share),
                    eased(from.alpha, to.alpha, share),
                    eased(from.rotation, to.rotation, share)};
        }
    }
    return keys.back();
}

std::vector<Key> keysOf(const Json& list) {
    std::vector<Key> keys;
    for (const Json& key : list) {
        if (!key.is_array() || key.size() < 5) {
            refuse("a key is [seconds, x, y, scale, alpha], not {}", key.dump());
        }
        // The sixth number, the rotation, may be left out and is then 0.
        keys.push_back({key[0].get<double>(), key[1].get<double>(), key[2].get<double>(), key[3].get<double>(),
                        key[4].get<double>(), key.size() > 5 ? key[5].get<double>() : 0});
        if (keys.size() > 1 && keys.back().seconds <= keys[keys.size() - 2].seconds) {
            refuse("the keys of a layer go forward in time");
        }
    }
    if (keys.empty()) {
        refuse("a layer has at least one key");
    }
    return keys;
}

std::uint32_t colourOf(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') {
        refuse("a colour is #rrggbb, not {}", text);
    }
    // Red ends up in the highest of the three bytes: #2a1040 becomes 0x2a1040, which `drawFrame`
    // takes apart by shifting.
    return static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16));
}

/// One picture of the film: each layer's sprite, drawn at its own biggest size once, placed by its key.
void drawFrame(Canvas& frame, std::uint32_t background, const std::vector<Layer>& layers,
               const std::vector<Canvas>& sprites, double seconds) {
    const auto pen = frame.pen();
    // The same canvas serves all frames, so the background must cover the previous one first.
    cairo_set_source_rgb(pen.get(), ((background >> 16) & 0xff) / 255.0, ((background >> 8) & 0xff) / 255.0,
                         (background & 0xff) / 255.0);
    cairo_paint(pen.get());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Key key = keyAt(layers[i].keys, seconds);
        // Besides saving work, this keeps a scale of 0 from Cairo, which would put the pen in an
        // error state for the rest of the frame.
        if (key.alpha <= 0 || key.scale <= 0) {
            continue;
        }
        const Canvas& sprite = sprites[i];
        cairo_save(pen.get());
        // The origin moves to the key's position first, so that rotation and scale act around the
        // sprite's centre. Save and restore keep one layer's transformation from the next.
        cairo_translate(pen.get(), key.x, key.y);
        cairo_rotate(pen.get(), key.rotation * std::numbers::pi / 180);
        // Turns sprite pixels into frame pixels: with a width of 330, a key scale of 0.6 and a
        // sprite 330 pixels wide, the factor is 0.6 and the layer is 198 wide.
        const double scale = key.scale * layers[i].width / sprite.width();
        cairo_scale(pen.get(), scale, scale);
        sprite.paintCentred(pen.get(), key.alpha);
        cairo_restore(pen.get());
    }
}

/// The sound no longer than the film, fading out over its last moments rather than breaking off.
Sound fittedTo(Sound sound, double seconds) {
    constexpr double FADE_SECONDS = 0.5;
    // A sound shorter than the film keeps its length; it is not padded.
    const std::size_t end = std::min(sound.samples.size(), sound.indexAt(seconds));
    sound.samples.resize(end);
    const std::size_t fade = std::min(end, sound.indexAt(FADE_SECONDS));
    for (std::size_t i = 0; i < fade; ++i) {
        // Runs backwards from the end: the last sample becomes 0 and earlier ones rise towards
        // full volume. With no samples the loop does not run, so nothing is divided by 0.
        sound.samples[end - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    return sound;
}

} // namespace

void FilmStep::run() {
    forEachSource("films", ".json", [this](const fs::path& file) { readFilm(file); });
    finishJobs();
}

void FilmStep::readFilm(const fs::path& file) {
    const Json film = readJsonObject(file);
    allowOnly(film, {"size", "rate", "length", "background", "tune", "layers"});
    const int width = film.at("size").at(0).get<int>();
    const int height = film.at("size").at(1).get<int>();
    const int rate = film.value("rate", 24);
    const double length = film.at("length").get<double>();
    const std::uint32_t background = colourOf(film.value("background", "#000000"));
    const std::string tune =
        film.contains("tune") ? readFile(file.parent_path() / film["tune"].get<std::string>()) : "";

    std::vector<Layer> layers;
    // Holds the content of the tune and, below, of each composed picture, so that an edit to
    // either renders the film again even if the description is unchanged.
    std::string fingerprint = film.dump() + tune;
    for (const Json& entry : film.at("layers")) {
        allowOnly(entry, {"image", "width", "keys"});
        const std::string name = entry.at("image").get<std::string>();
        const Drawing* drawing = _bundle.drawings.sprite(name);
        if (!drawing) {
            refuse("there is no sprite {}", name);
        }
        Layer layer{Picture::compose(*drawing, _bundle.drawings), entry.at("width").get<double>(),
                    keysOf(entry.at("keys"))};
        fingerprint += layer.picture.svg;
        layers.push_back(std::move(layer));
    }
    const std::string path = _bundle.target + "videos/" + file.stem().string() + ".mp4";
    // Captures copies, since the locals of `readFilm` may be gone when the job runs. The
    // fingerprint covers only input, so a change to the drawing code needs a new prefix in place
    // of "film2".
    addJob(file, [this, path, layers, width, height, rate, length, background, tune,
                  key = Cache::keyOf("film2", fingerprint)] {
        _bakery.package.put(path, _bakery.cache.fetch(key, [&] {
            std::vector<Canvas> sprites;
            for (const Layer& layer : layers) {
                // Rasterises at the largest scale among the keys, so that frames shrink the sprite
                // rather than enlarge it. The lower limits keep it at least one pixel wide, as
                // `drawFrame` divides by that width.
                double biggest = 0;
                for (const Key& k : layer.keys) {
                    biggest = std::max(biggest, k.scale);
                }
                const int spriteWidth = std::max(1, static_cast<int>(std::ceil(layer.width * std::max(biggest, 0.01))));
                const int spriteHeight =
                    std::max(1, static_cast<int>(std::ceil(spriteWidth * static_cast<double>(layer.picture.height) /
                                                           layer.picture.width)));
                sprites.push_back(Canvas::fromSvg(layer.picture.svg, spriteWidth, spriteHeight));
            }
            const Sound sound = tune.empty() ? Sound{} : fittedTo(playJingle(tune), length);
            FilmEncoder encoder(width, height, rate, !sound.samples.empty());
            Canvas frame(width, height);
            // 8 seconds at a rate of 24 make 192 frames, the last at 191/24, about 7.96 seconds; a
            // key at 8 is approached but not reached.
            const int frames = static_cast<int>(std::lround(length * rate));
            for (int i = 0; i < frames; ++i) {
                drawFrame(frame, background, layers, sprites, static_cast<double>(i) / rate);
                encoder.addPicture(frame);
            }
            return encoder.finish(sound);
        }));
    });
}

} // namespace skyrowan::bake
