/*
 * Turns a JSON recipe into one channel of samples. Each entry of "layers" becomes a short-lived
 * Layer that adds its notes to the one Sound they share; echo, reverb, levelling and the tail cut
 * then treat the whole mix, in that order. For each sample of a note, the pitch sweep and vibrato
 * give a frequency, which drives a sum of overtones or a band of noise, and an optional low-pass
 * and the envelope shape the result. A layer's random numbers are seeded by its place in the list,
 * so moving a layer changes its noise.
 */
#include "bake/audio/Synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <random>

#include "bake/support/Problems.h"
#include "bake/support/Text.h"

namespace skyrowan::bake {

namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double CONCERT_PITCH = 440;
constexpr double HIGHEST_HERTZ = 16000;
constexpr double LONGEST_SECONDS = 20;
constexpr double RELEASE_SECONDS = 0.015;
constexpr int MOST_NOTES = 200;

/// One overtone of a timbre; `damping` is how much faster than the note it dies away.
struct Partial {
    double ratio;
    double level;
    double damping;
};

using Timbre = std::vector<Partial>;

/// Summing overtones, rather than drawing the wave's shape, leaves nothing to alias.
Timbre harmonics(int stride, double slope, double damping) {
    Timbre timbre;
    for (int n = 1; n <= 15; n += stride) {
        timbre.push_back({static_cast<double>(n), std::pow(n, -slope), damping * (n - 1)});
    }
    return timbre;
}

const Timbre& timbreOf(const std::string& wave) {
    // Built once and never changed, so a Layer can keep a reference to its entry. The empty timbre
    // of noise is what tells addNote to use the noise band.
    static const std::map<std::string, Timbre> timbres = {
        {"noise", {}},
        {"sine", {{1, 1, 0}}},
        {"triangle", harmonics(2, 2, 0)},
        {"square", harmonics(2, 1, 0)},
        {"saw", harmonics(1, 1, 0)},
        {"pluck", harmonics(1, 1.3, 3)},
        {"bell", {{1, 1, 0}, {1.003, 0.3, 0}, {2, 0.3, 2}, {3.01, 0.16, 5}, {4.2, 0.09, 9}, {5.43, 0.05, 14}}},
        {"glass", {{1, 1, 0}, {2.32, 0.55, 3}, {4.25, 0.3, 7}, {6.63, 0.15, 12}}},
        {"marimba", {{1, 1, 0}, {3.98, 0.35, 12}, {9.9, 0.08, 40}}},
        {"wood", {{1, 1, 2}, {1.58, 0.5, 6}, {2.57, 0.4, 10}, {4.1, 0.2, 18}}},
    };
    const auto timbre = timbres.find(wave);
    if (timbre == timbres.end()) {
        refuse("there is no wave \"{}\"", wave);
    }
    return timbre->second;
}

/// Pitches are counted in semitones from concert A.
double pitchOfNote(const std::string& note) {
    // A letter's index is its distance from C in semitones; the gaps stand for the black keys.
    constexpr std::string_view OCTAVE = "C D EF G A B";
    const auto letter = OCTAVE.find(note.empty() ? '?' : note.front());
    const auto accidental = note.size() == 3 ? std::string_view("b #").find(note[1]) : 1;
    if (note.size() < 2 || note.size() > 3 || letter == OCTAVE.npos || accidental == OCTAVE.npos || note.back() < '0' ||
        note.back() > '9') {
        refuse("\"{}\" is not a note like F#5", note);
    }
    // The leading 12.0 makes the whole sum floating-point, so notes below A4 come out negative
    // although the indices are unsigned. F#5 gives 12 + 5 - 9 + 2 - 1 = 9.
    return 12.0 * (note.back() - '4') + letter - OCTAVE.find('A') + accidental - 1;
}

double pitchOf(const Json& value) {
    return value.is_string() ? pitchOfNote(value.get<std::string>())
                             : 12 * std::log2(value.get<double>() / CONCERT_PITCH);
}

double seconds(const Json& object, const char* key, double fallback) {
    const double value = object.value(key, fallback);
    if (value < 0 || value > LONGEST_SECONDS) {
        refuse("\"{}\" must be 0 to {} seconds", key, LONGEST_SECONDS);
    }
    return value;
}

/// A slow wave on pitch or level.
struct Wobble {
    Wobble(const Json& layer, const char* key) : setting(layer.value(key, std::array{0.0, 0.0})) {}

    // The setting holds hertz and depth; the depth of vibrato is in semitones, that of tremolo a
    // share of the level.
    double at(double time) const { return setting[1] * std::sin(TURN * setting[0] * time); }

    std::array<double, 2> setting;
};

/// A state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    double bandPass(double input, double hertz, double q) {
        step(input, hertz, q);
        return _band;
    }

    double lowPass(double input, double hertz) {
        step(input, hertz, std::numbers::sqrt2 / 2);
        return _low;
    }

private:
    void step(double input, double hertz, double q) {
        const double gain = std::tan(std::numbers::pi * std::min(hertz, HIGHEST_HERTZ) / SAMPLE_RATE);
        _band = (_bandState + gain * (input - _lowState)) / (1 + gain * (gain + 1 / q));
        _low = _lowState + gain * _band;
        // These two carry the filter on to the next sample, so step must run once a sample and
        // each note needs filters of its own.
        _bandState = 2 * _band - _bandState;
        _lowState = 2 * _low - _lowState;
    }

    double _band = 0;
    double _low = 0;
    double _bandState = 0;
    double _lowState = 0;
};

/// One voice of a recipe, which plays one note or a run of them.
class Layer {
public:
    Layer(const Json& json, unsigned seed)
        : _json(json), _timbre(timbreOf(json.value("wave", "sine"))), _length(seconds(json, "length", 0.2)),
          _attack(seconds(json, "attack", 0.003)), _decay(json.value("decay", 4.0)), _q(json.value("q", 1.0)),
          _lowpass(json.value("lowpass", 0.0)), _vibrato(json, "vibrato"), _tremolo(json, "tremolo"), _random(seed) {
        for (const auto& pitch : asList(json.value("pitch", Json(CONCERT_PITCH)))) {
            _sweep.push_back(pitchOf(pitch));
        }
        if (_sweep.empty()) {
            refuse("\"pitch\" is empty");
        }
    }

    void addTo(Sound& sound, double transposition) {
        double start = seconds(_json, "at", 0);
        double gain = _json.value("gain", 1.0);
        for (const auto shift : noteShifts()) {
            // A rest takes up a step but no fade: with a fade of 0.5, the notes C4 - E4 sound at
            // gains of 1 and 0.5, two steps apart.
            if (shift) {
                addNote(sound, start, *shift + transposition, gain);
                gain *= _json.value("fade", 1.0);
            }
            start += seconds(_json, "step", 0.08);
        }
    }

private:
    /// For each note, how far it lies from the start of the sweep; nothing for a rest.
    std::vector<std::optional<double>> noteShifts() {
        std::vector<std::optional<double>> shifts;
        for (const auto& note : wordsOf(_json.value("notes", ""))) {
            // addNote adds the shift to the whole sweep, so the sweep's first pitch is taken off
            // here: with a sweep from A5 (12), the note C5 (3) becomes -9, and 12 - 9 is C5 again.
            shifts.push_back(note == "-" ? std::nullopt : std::optional(pitchOfNote(note) - _sweep.front()));
        }
        // Written notes win over repeats. A number is drawn for each repeat even without scatter,
        // so adding scatter leaves the noise that follows as it was.
        const int repeats = shifts.empty() ? std::min(_json.value("repeat", 1), MOST_NOTES) : 0;
        for (int i = 0; i < repeats; ++i) {
            shifts.push_back(i * _json.value("rise", 0.0) + chance() * _json.value("scatter", 0.0));
        }
        return shifts;
    }

    void addNote(Sound& sound, double start, double shift, double gain) {
        const auto first = sound.indexAt(start);
        const auto count = sound.indexAt(_length);
        sound.samples.resize(std::max(sound.samples.size(), first + count));
        Filter band;
        Filter low;
        double phase = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const double time = static_cast<double>(i) / SAMPLE_RATE;
            const double hertz = CONCERT_PITCH * std::exp2((pitchAt(time) + shift) / 12);
            // The phase is summed up because the pitch may move, and is not wrapped to one turn:
            // tone multiplies it by ratios such as 2.32, which would jump at the wrap.
            phase += TURN * hertz / SAMPLE_RATE;
            const double bright = _timbre.empty() ? noise(band, hertz) : tone(phase, hertz, time);
            const double sample = _lowpass > 0 ? low.lowPass(bright, _lowpass) : bright;
            sound.samples[first + i] += static_cast<float>(sample * gain * levelAt(time));
        }
    }

    double pitchAt(double time) const {
        const double place = time / _length * (_sweep.size() - 1);
        const auto index = static_cast<std::size_t>(place);
        const double next = _sweep[std::min(index + 1, _sweep.size() - 1)];
        return std::lerp(_sweep[index], next, place - index) + _vibrato.at(time);
    }

    double levelAt(double time) const {
        // The last eighth of the note, or 15 ms if that is longer, falls straight to zero so that
        // the end does not click: a note of 0.2 seconds fades over its last 0.025.
        const double release = std::min(1.0, (_length - time) / std::max(RELEASE_SECONDS, _length / 8));
        // With no attack the first branch is never taken, nor its division by zero; with one as
        // long as the note, the second never is. The default decay of 4 leaves exp(-4), about 2%,
        // at the end.
        const double body =
            time < _attack ? time / _attack : std::exp(-_decay * (time - _attack) / (_length - _attack));
        return body * release * (1 + _tremolo.at(time));
    }

    double tone(double phase, double hertz, double time) const {
        double sum = 0;
        for (const auto& [ratio, level, damping] : _timbre) {
            if (hertz * ratio < HIGHEST_HERTZ) {
                sum += level * std::exp(-damping * time / _length) * std::sin(phase * ratio);
            }
        }
        return sum;
    }

    /// About as loud as a tone, however low or narrow its band.
    double noise(Filter& band, double hertz) {
        // The band's power grows with hertz times q, so the root evens it out: at 440 Hz and a q
        // of 1 the factor is about 3.5.
        return band.bandPass(chance(), hertz, _q) * std::sqrt(SAMPLE_RATE / (8 * hertz * _q));
    }

    /// Between -1 and 1.
    double chance() { return 2.0 * _random() / std::mt19937::max() - 1; }

    const Json& _json;
    const Timbre& _timbre;
    std::vector<double> _sweep;
    double _length;
    double _attack;
    double _decay;
    double _q;
    double _lowpass;
    Wobble _vibrato;
    Wobble _tremolo;
    std::mt19937 _random;
};

/// Feeds the sound back into itself, a little duller each time round.
void feedBack(std::vector<float>& samples, std::size_t delay, float feedback) {
    float dulled = 0;
    for (std::size_t i = delay; i < samples.size(); ++i) {
        // The earlier samples already hold their own echoes, so one pass makes the whole row of
        // repeats; each trip through the average takes off more of the treble.
        dulled = std::lerp(dulled, samples[i - delay], 0.65F);
        samples[i] += feedback * dulled;
    }
}

/// Smears the sound in time without colouring it.
void diffuse(std::vector<float>& samples, std::size_t delay) {
    constexpr float GAIN = 0.6F;
    std::vector<float> line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Read before it is overwritten, this is what went into the line delay samples ago. A lone
        // 1 comes out as -0.6, then 0.64, then 0.384 and so on, which together keep its energy.
        const float held = line[i % delay];
        line[i % delay] = samples[i] + GAIN * held;
        samples[i] = held - GAIN * line[i % delay];
    }
}

void addReverb(Sound& sound, float amount) {
    constexpr std::size_t REFLECTIONS[] = {1117, 1277, 1423, 1559, 1693, 1861};
    constexpr std::size_t DIFFUSIONS[] = {557, 337, 113};
    std::vector<float> room(sound.samples.size());
    for (const auto delay : REFLECTIONS) {
        auto reflected = sound.samples;
        feedBack(reflected, delay, 0.8F);
        for (std::size_t i = 0; i < room.size(); ++i) {
            room[i] += (reflected[i] - sound.samples[i]) / std::size(REFLECTIONS);
        }
    }
    for (const auto delay : DIFFUSIONS) {
        diffuse(room, delay);
    }
    for (std::size_t i = 0; i < room.size(); ++i) {
        sound.samples[i] += 1.5F * amount * room[i];
    }
}

} // namespace

Sound synthesise(const Json& recipe) {
    constexpr double RING_OUT_SECONDS = 2;
    allowOnly(recipe, {"layers", "volume", "transpose", "echo", "reverb"});
    Sound sound;
    unsigned seed = 0;
    for (const auto& layer : recipe.at("layers")) {
        allowOnly(layer, {"wave", "pitch", "notes", "step", "repeat", "rise", "scatter", "fade", "at", "length",
                          "attack", "decay", "gain", "vibrato", "tremolo", "q", "lowpass"});
        Layer(layer, ++seed).addTo(sound, recipe.value("transpose", 0.0));
    }
    // The echo and reverb write only within the samples there are, so the room for their tails
    // must come first.
    sound.samples.resize(sound.samples.size() + sound.indexAt(RING_OUT_SECONDS));
    if (const auto [delay, feedback] = recipe.value("echo", std::array{0.0F, 0.0F}); delay > 0) {
        feedBack(sound.samples, sound.indexAt(delay), feedback);
    }
    addReverb(sound, recipe.value("reverb", 0.0F));
    // Comes after the effects, which change the peak; a recipe without layers is refused here as
    // silence.
    sound.normalise(recipe.value("volume", 0.7));
    sound.trimTail();
    return sound;
}

} // namespace skyrowan::bake
