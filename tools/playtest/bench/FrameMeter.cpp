#include "playtest/bench/FrameMeter.h"

#include "engine/render/null/NullRenderer.h"
#include "playtest/Usage.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr double MS_PER_SECOND = 1000;

/// Unlike the null renderer, it asks for everything to be decoded and painted.
class DryRenderer : public NullRenderer {
public:
    bool drawsPixels() const override { return true; }
};

DriverOptions optionsFor(DriverOptions options, FrameMeter::Drawing drawing) {
    options.boot = Boot::Nothing;
    options.render = drawing == FrameMeter::Drawing::Real;
    return options;
}

} // namespace

FrameMeter::FrameMeter(DriverOptions options, Drawing drawing) : Driver(optionsFor(std::move(options), drawing)) {
    if (drawing == Drawing::Dry) {
        Renderer::install(std::make_unique<DryRenderer>());
    }
}

void FrameMeter::startMeasuring() {
    _cpuSeconds.clear();
    _wallSeconds = 0;
    _mostDrawCalls = 0;
}

void FrameMeter::measureAsOneFrame(const std::function<void()>& play) {
    const double wallBefore = Usage::wallSeconds();
    const double cpuBefore = Usage::cpuSeconds();
    play();
    _cpuSeconds = {Usage::cpuSeconds() - cpuBefore};
    _wallSeconds = Usage::wallSeconds() - wallBefore;
}

double FrameMeter::meanFrameMs() const {
    return _cpuSeconds.empty() ? 0 : MS_PER_SECOND * _wallSeconds / static_cast<double>(_cpuSeconds.size());
}

double FrameMeter::cpuMs(int percentile) const {
    std::vector<double> sorted = _cpuSeconds;
    std::sort(sorted.begin(), sorted.end());
    return sorted.empty() ? 0 : MS_PER_SECOND * sorted[(sorted.size() - 1) * percentile / 100];
}

void FrameMeter::turn() {
    const double wallBefore = Usage::wallSeconds();
    const double cpuBefore = Usage::cpuSeconds();
    Driver::turn();
    const bool hasDrawn = host().draw();
    _cpuSeconds.push_back(Usage::cpuSeconds() - cpuBefore);
    if (hasDrawn) {
        host().finishDrawing();
        _mostDrawCalls = std::max(_mostDrawCalls, display().drawCalls());
    }
    _wallSeconds += Usage::wallSeconds() - wallBefore;
}

} // namespace skyrowan
