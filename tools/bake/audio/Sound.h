#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace skyrowan::bake {

constexpr int SAMPLE_RATE = 44100;

/// Samples between -1 and 1, the channels interleaved.
struct Sound {
    int channels = 1;
    std::vector<float> samples;

    /// Where that moment lies in `samples`.
    std::size_t indexAt(double seconds) const;

    /// Scales the sound so that its loudest sample has this level; refuses silence.
    void normalise(double peak);

    /// Cuts off the end that nobody would hear, with a short fade.
    void trimTail();

    std::string mp3() const;
};

} // namespace skyrowan::bake
