#pragma once

#include "engine/core/Value.h"
#include "playtest/driver/Driver.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace skyrowan {

/// A driver that draws after every step, as a window does, and records what each frame cost. It boots nothing.
class FrameMeter : public Driver {
public:
    /// A dry frame does all our own work and hands its vertices to nobody. A software GL driver would otherwise
    /// work on our thread, and its time could not be told from ours.
    enum class Drawing { Real, Dry };

    /// A dry meter given a file writes down there every quad of the frames that it measures, with the sizes of the
    /// surfaces that they draw, for the bare floor program to draw again (`skyrowan-floor W H quads FILE`).
    FrameMeter(DriverOptions options, Drawing drawing, std::filesystem::path recording = {});
    ~FrameMeter() override;

    /// Forgets the frames so far.
    void startMeasuring();
    /// Forgets the frames so far, and counts all that `play` does as one.
    void measureAsOneFrame(const std::function<void()>& play);

    /// By the wall clock, until the driver has finished the frame.
    double meanFrameMs() const;
    /// The processor time that this percentage of the frames kept within.
    double cpuMs(int percentile) const;
    int mostDrawCalls() const { return _mostDrawCalls; }
    /// The steps measured, whether they drew or not.
    int measuredTurns() const { return static_cast<int>(_cpuSeconds.size()); }
    /// What a scene reports besides the frames.
    const Value& sceneFields() const { return _sceneFields; }
    void setSceneField(std::string_view name, Value value) { _sceneFields.set(name, std::move(value)); }

protected:
    void turn() override;
    /// Whether the step that ended last drew a frame.
    bool hasLastTurnDrawn() const { return _hasLastTurnDrawn; }

private:
    class Recorder;

    std::vector<double> _cpuSeconds;
    Recorder* _recorder = nullptr;
    double _wallSeconds = 0;
    int _mostDrawCalls = 0;
    bool _hasLastTurnDrawn = false;
    Value _sceneFields = Value::map();
};

} // namespace skyrowan
