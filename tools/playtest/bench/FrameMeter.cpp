/*
 * Runs a driver whose every turn also draws, and keeps each turn's processor time, the total wall
 * time and the highest number of draw calls. In dry drawing a renderer without output takes the
 * frames, and a recorder may write them down as bytes for another program. `startMeasuring` marks
 * where both the figures and the recording begin; the recording reaches its file when the meter is
 * destroyed.
 */
#include "playtest/bench/FrameMeter.h"

#include "engine/core/Numbers.h"
#include "engine/render/null/NullRenderer.h"
#include "playtest/Usage.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace skyrowan {
namespace {

/// Unlike the null renderer, it asks for everything to be decoded and painted.
class DryRenderer : public NullRenderer {
public:
    bool drawsPixels() const override { return true; }
};

/// What a recording holds at most; a scene that draws more is not drawn again by the floor.
constexpr std::size_t MOST_RECORDED_BYTES = std::size_t{512} << 20;

// Rendering is asked for only in real drawing, as the dry meter installs a renderer of its own
// afterwards.
DriverOptions optionsFor(DriverOptions options, FrameMeter::Drawing drawing) {
    options.boot = Boot::Nothing;
    options.render = drawing == FrameMeter::Drawing::Real;
    return options;
}

} // namespace

/// A dry renderer that writes down what it is handed, in the floor program's format: the surfaces' sizes, then each
/// frame's clears, whole or of an area, and draws with their corners, each surface sampled as the GL renderer samples
/// it.
class FrameMeter::Recorder : public DryRenderer {
public:
    explicit Recorder(std::filesystem::path file) : _file(std::move(file)) {}

    // The surfaces' sizes are kept, because frames recorded from here on still draw surfaces made
    // earlier and name them by their place in that list.
    void startFrames() {
        _frames.clear();
        _steps.clear();
        _stepCount = 0;
        _isRecording = true;
    }
    /// Keeps the steps since the last frame as one where the frame drew, and forgets them where it did not.
    void endFrame(bool hasDrawn) {
        if (_isRecording && hasDrawn && _stepCount > 0) {
            // A frame is its number of steps and then their bytes: one clear and two draws are
            // stored as 3 followed by three steps.
            append(_frames, static_cast<std::uint32_t>(_stepCount));
            _frames.insert(_frames.end(), _steps.begin(), _steps.end());
            // Tested after the frame is added, so memory can pass the limit by that one frame
            // before recording stops.
            if (_frames.size() > MOST_RECORDED_BYTES) {
                _isRecording = false;
                _isTooLarge = true;
            }
        }
        _steps.clear();
        _stepCount = 0;
    }
    // Opening the file truncates it, so an earlier recording does not survive even when this one
    // is too large to write. The head takes 4 bytes for the count and 9 for each surface, so two
    // surfaces need 22; the fields are appended singly to keep the struct's padding out.
    void write() const {
        std::ofstream out(_file, std::ios::binary | std::ios::trunc);
        if (_isTooLarge) {
            return; // an empty file: nothing to draw again
        }
        std::vector<char> head;
        append(head, static_cast<std::uint32_t>(_sizes.size()));
        for (const RecordedSize& size : _sizes) {
            append(head, size.width);
            append(head, size.height);
            append(head, std::uint8_t{size.mipmaps});
        }
        out.write(head.data(), static_cast<std::streamsize>(head.size()));
        out.write(_frames.data(), static_cast<std::streamsize>(_frames.size()));
    }

    std::unique_ptr<Surface> createSurface(const Bitmap& bitmap, bool mipmaps) override {
        // A surface's id is its index here, so entries must not be removed or reordered. Mipmaps
        // are noted only for a bitmap that brings pixels.
        _sizes.push_back({bitmap.width, bitmap.height, mipmaps && !bitmap.pixels.empty()});
        return std::make_unique<Recorded>(static_cast<std::int32_t>(_sizes.size() - 1));
    }

protected:
    void clearSurface(Surface* target, PackedColor color) override {
        if (beginStep(Step::Clear, target)) {
            append(_steps, color);
        }
    }
    void clearPixels(Surface* target, PackedColor color, const PixelRect& area) override {
        if (beginStep(Step::ClearArea, target)) {
            append(_steps, color);
            appendRect(area);
        }
    }

    // A draw takes 31 bytes before its vertices: kind 1, target 4, texture 4, blend mode 1,
    // smoothing 1, clip 16 and vertex count 4. The vertices follow as they lie in memory, so a
    // change to `Vertex` changes the format.
    void drawQuads(Surface* target, const DrawState& state, std::span<const Vertex> vertices) override {
        if (!beginStep(Step::Draw, target)) {
            return;
        }
        append(_steps, idOf(state.texture));
        append(_steps, static_cast<std::uint8_t>(state.blendMode));
        append(_steps, std::uint8_t{state.smooth});
        appendRect(state.clip);
        append(_steps, static_cast<std::uint32_t>(vertices.size()));
        const auto* bytes = reinterpret_cast<const char*>(vertices.data());
        _steps.insert(_steps.end(), bytes, bytes + vertices.size_bytes());
    }

private:
    struct Recorded : Surface {
        explicit Recorded(std::int32_t id) : id(id) {}
        std::int32_t id;
    };

    /// A step's kind as the floor reads it.
    enum class Step : std::uint8_t { Clear = 0, Draw = 1, ClearArea = 2 };

    /// Writes down a step's kind and target, or nothing while the frame is not recorded.
    bool beginStep(Step kind, const Surface* target) {
        if (!_isRecording) {
            return false;
        }
        ++_stepCount;
        append(_steps, static_cast<std::uint8_t>(kind));
        append(_steps, idOf(target));
        return true;
    }
    static std::int32_t idOf(const Surface* surface) {
        const auto* recorded = dynamic_cast<const Recorded*>(surface);
        // A null surface, or one that this recorder did not make, is written as -1.
        return recorded ? recorded->id : -1;
    }
    void appendRect(const PixelRect& rect) {
        for (const int edge : {rect.x, rect.y, rect.width, rect.height}) {
            append(_steps, static_cast<std::int32_t>(edge));
        }
    }
    // Copies the value's bytes in the machine's own order, so callers cast to a type of fixed
    // width first.
    template <typename T>
    static void append(std::vector<char>& bytes, const T& value) {
        const auto* start = reinterpret_cast<const char*>(&value);
        bytes.insert(bytes.end(), start, start + sizeof value);
    }

    std::filesystem::path _file;
    struct RecordedSize {
        std::int32_t width;
        std::int32_t height;
        bool mipmaps;
    };
    std::vector<RecordedSize> _sizes;
    std::vector<char> _frames;
    std::vector<char> _steps;
    int _stepCount = 0;
    bool _isRecording = false;
    bool _isTooLarge = false;
};

FrameMeter::FrameMeter(DriverOptions options, Drawing drawing, std::filesystem::path recording)
    : Driver(optionsFor(std::move(options), drawing)) {
    if (drawing == Drawing::Dry && !recording.empty()) {
        auto recorder = std::make_unique<Recorder>(std::move(recording));
        // The host takes ownership; this pointer only lets the meter mark frames and ask for the
        // file.
        _recorder = recorder.get();
        host().installRenderer(std::move(recorder));
    } else if (drawing == Drawing::Dry) {
        host().installRenderer(std::make_unique<DryRenderer>());
    }
}

FrameMeter::~FrameMeter() {
    if (_recorder) {
        // Done here because the body runs before the `Driver` base is destroyed.
        _recorder->write();
    }
}

void FrameMeter::startMeasuring() {
    if (_recorder) {
        _recorder->startFrames();
    }
    _cpuSeconds.clear();
    _wallSeconds = 0;
    _mostDrawCalls = 0;
}

void FrameMeter::measureAsOneFrame(const std::function<void()>& play) {
    const double wallBefore = Usage::wallSeconds();
    const double cpuBefore = Usage::cpuSeconds();
    play();
    // Replaces whatever the turns inside `play` added, so the mean and every percentile describe
    // the whole of it as one frame.
    _cpuSeconds = {Usage::cpuSeconds() - cpuBefore};
    _wallSeconds = Usage::wallSeconds() - wallBefore;
}

double FrameMeter::meanFrameMs() const {
    return _cpuSeconds.empty() ? 0 : MILLISECONDS_PER_SECOND * _wallSeconds / static_cast<double>(_cpuSeconds.size());
}

double FrameMeter::cpuMs(int percentile) const {
    std::vector<double> sorted = _cpuSeconds;
    std::sort(sorted.begin(), sorted.end());
    // The index rounds down: of 60 frames, percentile 95 takes 59 * 95 / 100 = 56, the 57th
    // smallest. The percentile has to lie from 0 to 100, or the index leaves the list.
    return sorted.empty() ? 0 : MILLISECONDS_PER_SECOND * sorted[(sorted.size() - 1) * percentile / 100];
}

void FrameMeter::turn() {
    const double wallBefore = Usage::wallSeconds();
    const double cpuBefore = Usage::cpuSeconds();
    Driver::turn();
    const bool hasDrawn = host().draw();
    _hasLastTurnDrawn = hasDrawn;
    // Processor time stops before the recorder stores the frame and before drawing is finished,
    // while the wall time below includes both. Turns that drew nothing are counted too, which
    // lowers the mean.
    _cpuSeconds.push_back(Usage::cpuSeconds() - cpuBefore);
    if (_recorder) {
        _recorder->endFrame(hasDrawn);
    }
    if (hasDrawn) {
        host().finishDrawing();
        _mostDrawCalls = std::max(_mostDrawCalls, display().drawCalls());
    }
    _wallSeconds += Usage::wallSeconds() - wallBefore;
}

} // namespace skyrowan
