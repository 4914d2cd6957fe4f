#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace skyrowan {

/// Tells a benchmark how a start went, a JSON object a line on standard output: when the first picture was shown,
/// when the first screen took touches, what the frames after it cost on the game's thread, and in the last seconds
/// before a time after the launch, how many frames were drawn, how many pixels each painted again on average, how
/// many pixels its quads reached over each other (`Renderer::shadedPixels`), and what share of a core the whole process
/// took.
/// Moments are milliseconds of the machine's steady clock, which the benchmark shares; each also tells the CPU that the
/// whole process, all its threads, has taken since it was started.
class StartTiming {
public:
    /// A frame that costs the game's thread more than this is a stall.
    static constexpr double STALL_CPU_MS = 50;
    /// The end of the watch, where the first screen has settled.
    static constexpr double SETTLED_SECONDS = 2;

    /// Ends `seconds` after its making. After the first screen, a frame that costs the game's thread more than
    /// `toldFrameCpuMs` is told as a "frame"; a stall is told whatever that is.
    explicit StartTiming(double seconds, double toldFrameCpuMs = 0);

    void frameBegins();
    /// `isFirstScreen` tells whether the first screen now takes touches; `paintedPixels`, how many pixels the frame
    /// painted again, counting twice those of parts that overlap. True when the time is up.
    bool frameEnds(bool hasPresented, bool isFirstScreen, std::int64_t paintedPixels = 0);
    /// When a loop that waits for work must end a frame all the same: the start of the settled seconds, then the end.
    std::chrono::steady_clock::time_point nextLook() const { return _settledCpuStartMs < 0 ? _settled : _end; }

private:
    /// With what the frame that ends cost the game's thread.
    void tell(const char* event, double cpuMs = 0) const;
    void tellEnd() const;

    std::chrono::steady_clock::time_point _end;
    std::chrono::steady_clock::time_point _settled;
    /// Of the whole process, at the start of the settled seconds; below 0 before them.
    double _settledCpuStartMs = -1;
    int _settledFrames = 0;
    std::int64_t _settledPixels = 0;
    /// The renderer's count at the start of the settled seconds.
    std::int64_t _settledShadedStart = 0;
    double _frameCpuStart = 0;
    double _toldFrameCpuMs = 0;
    bool _hasPresented = false;
    bool _hasFirstScreen = false;
    int _frames = 0;
    int _stalls = 0;
    double _longestFrameCpuMs = 0;
};

} // namespace skyrowan
