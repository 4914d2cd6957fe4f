#pragma once

#include "engine/core/Value.h"
#include "playtest/driver/Driver.h"

#include <vector>

namespace skyrowan {

/// A driver that draws after every step, as a window does, and records what each frame cost. It boots nothing.
class FrameMeter : public Driver {
public:
    /// A dry frame does all our own work and hands its vertices to nobody. A software GL driver would otherwise
    /// work on our thread, and its time could not be told from ours.
    enum class Drawing { Real, Dry };

    FrameMeter(DriverOptions options, Drawing drawing);

    /// Forgets the frames so far.
    void startMeasuring();
    /// Forgets the frames so far, and counts all that `play` does as one.
    void measureAsOneFrame(const std::function<void()>& play);

    /// By the wall clock, until the driver has finished the frame.
    double meanFrameMs() const;
    /// The processor time that this percentage of the frames kept within.
    double cpuMs(int percentile) const;
    int mostDrawCalls() const { return _mostDrawCalls; }
    /// What a scene reports besides the frames.
    const Value& sceneFields() const { return _sceneFields; }
    void setSceneField(std::string_view name, Value value) { _sceneFields.set(name, std::move(value)); }

protected:
    void turn() override;

private:
    std::vector<double> _cpuSeconds;
    double _wallSeconds = 0;
    int _mostDrawCalls = 0;
    Value _sceneFields = Value::map();
};

} // namespace skyrowan
