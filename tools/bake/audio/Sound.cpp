/*
 * Levels, trims and encodes sound held as interleaved float samples. Encoding goes through raw and
 * MP3 files in a workshop, with the lame program between them.
 */
#include "bake/audio/Sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bake/support/Problems.h"
#include "bake/support/System.h"

namespace skyrowan::bake {

namespace {

// LAME's variable rate, from 0 (largest) to 9. 6 keeps all that a phone's speaker plays, and the music, most of the
// sounds' share of the package, takes about two thirds of the room that it took at 3.
constexpr int MP3_QUALITY = 6;

} // namespace

std::size_t Sound::indexAt(double seconds) const {
    // Rounding to a frame before multiplying by the channels makes the index start a frame.
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE)) * channels;
}

void Sound::normalise(double peak) {
    float loudest = 0;
    for (const float sample : samples) {
        // One NaN or infinity makes the result infinite, and the maximum then stays so; a bare
        // maximum could miss a NaN.
        loudest = std::isfinite(sample) ? std::max(loudest, std::abs(sample)) : INFINITY;
    }
    if (loudest == 0 || std::isinf(loudest)) {
        refuse("makes no sound");
    }
    for (float& sample : samples) {
        sample *= static_cast<float>(peak / loudest);
    }
}

void Sound::trimTail() {
    // The threshold is absolute, so the level set beforehand affects where the tail is cut.
    constexpr float AUDIBLE = 0.004F;
    constexpr double FADE_SECONDS = 0.02;
    const auto last = std::find_if(samples.rbegin(), samples.rend(), [](float s) { return std::abs(s) > AUDIBLE; });
    const auto fade = indexAt(FADE_SECONDS);
    // Keeps whole frames up to the last audible sample, then room for the fade, filled with zeros
    // where the sound has ended. In stereo, 7 samples become 6 plus the fade.
    samples.resize(static_cast<std::size_t>(samples.rend() - last) / channels * channels + fade);
    for (std::size_t i = 0; i < fade; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
    }
}

std::string Sound::mp3() const {
    std::vector<std::int16_t> levels;
    levels.reserve(samples.size());
    for (const float sample : samples) {
        // Clamping first keeps the rounded level within 16 bits.
        levels.push_back(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0F, 1.0F) * INT16_MAX)));
    }
    const Workshop workshop;
    const auto raw = workshop.path("sound.raw");
    const auto encoded = workshop.path("sound.mp3");
    writeFile(raw, {reinterpret_cast<const char*>(levels.data()), levels.size() * sizeof(std::int16_t)});
    // Raw samples carry no header, so the flags must state their rate, byte order and channels.
    workshop.run({"lame", "--quiet", "-r", "-s", "44.1", "--little-endian", "-m", channels == 1 ? "m" : "j", "-V",
                  std::to_string(MP3_QUALITY), raw, encoded});
    return readFile(encoded);
}

} // namespace skyrowan::bake
