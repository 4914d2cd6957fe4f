/*
 * Turns a tune in ABC notation into samples by running outside programs. Each call makes a
 * Workshop, through whose paths abc2midi, fluidsynth and midistats pass files on. A jingle keeps
 * its ring-out, trimmed; a loop gets exactly the written length, and what sounds beyond it is
 * folded back onto the start. A tune that cannot be compiled is refused, as is a loop that cannot
 * be measured.
 */
#include "bake/audio/Tune.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "bake/support/Problems.h"
#include "bake/support/System.h"
#include "bake/support/Text.h"

namespace skyrowan::bake {

namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr double LOOP_PEAK = 0.42;
constexpr double JINGLE_PEAK = 0.7;

/// Returns the MIDI file's path.
std::string compile(const Workshop& workshop, const std::string& abc) {
    const auto source = workshop.path("tune.abc");
    const auto midi = workshop.path("tune.mid");
    writeFile(source, abc);
    // The compiler goes on after a mistake, such as a bar of the wrong length, and only mentions it.
    for (const auto& line : wordsOf(workshop.run({"abc2midi", source, "-o", midi}), "\n")) {
        if (line.starts_with("Error") || line.starts_with("Warning")) {
            refuse("{}", line);
        }
    }
    if (!fs::exists(midi)) {
        refuse("holds no tune");
    }
    return midi;
}

Sound perform(const Workshop& workshop, const std::string& midi) {
    const auto raw = workshop.path("tune.raw");
    std::vector<std::string> command = {"fluidsynth", "-niq", "-r44100", "-Traw", "-Ofloat", "-F", raw};
    for (const char* setting : {"dynamic-sample-loading=1", "reverb.room-size=0.6", "reverb.damp=0.4",
                                "reverb.level=0.7", "reverb.width=0.9"}) {
        command.insert(command.end(), {"-o", fmt::format("synth.{}", setting)});
    }
    command.insert(command.end(), {SOUND_FONT, midi});
    workshop.run(command);

    const auto bytes = readFile(raw);
    // The synthesiser writes bare floats without a header, left and right in turn, so the file's
    // size alone gives the count.
    Sound sound{2, std::vector<float>(bytes.size() / sizeof(float))};
    std::memcpy(sound.samples.data(), bytes.data(), sound.samples.size() * sizeof(float));
    return sound;
}

double writtenSeconds(const Workshop& workshop, const std::string& midi) {
    const auto words = wordsOf(workshop.run({"midistats", midi}));
    const auto figure = [&](std::string_view label) {
        const auto at = std::find(words.begin(), words.end(), label);
        // A label that is missing, or that is the last word, has no figure after it.
        if (words.end() - at < 2) {
            refuse("its {} cannot be told", label);
        }
        return std::stod(at[1]);
    };
    // The compiler ends a track a few pulses late, so the length is rounded to an eighth note.
    const double quarters = std::round(2 * figure("npulses") / figure("ppqn")) / 2;
    // With 480 pulses to a quarter, 7690 pulses are 32.04 eighths, rounded to 32, so 16 quarters;
    // at a tempo of 120 that is 8 seconds.
    return quarters * 60 / figure("tempo");
}

} // namespace

Sound playJingle(const std::string& abc) {
    const Workshop workshop;
    auto sound = perform(workshop, compile(workshop, abc));
    sound.normalise(JINGLE_PEAK);
    sound.trimTail();
    return sound;
}

Sound playLoop(const std::string& abc) {
    const Workshop workshop;
    const auto midi = compile(workshop, abc);
    const auto played = perform(workshop, midi);

    Sound loop{played.channels, std::vector<float>(played.indexAt(writtenSeconds(workshop, midi)))};
    // Also keeps the remainder below from dividing by zero.
    if (loop.samples.empty()) {
        refuse("holds no notes");
    }
    for (std::size_t i = 0; i < played.samples.size(); ++i) {
        // A tail longer than the tune wraps round more than once. The sums change the peak, so the
        // level is set afterwards.
        loop.samples[i % loop.samples.size()] += played.samples[i];
    }
    loop.normalise(LOOP_PEAK);
    return loop;
}

} // namespace skyrowan::bake
