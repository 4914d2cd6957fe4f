#pragma once

#include "engine/core/Callback.h"
#include "game/console/benchmark/BenchmarkReporter.h"

#include <memory>

namespace skyrowan {

class Timer;

/// Samples the frame rate twice a second for three minutes, then reports every sample with the highest, lowest and
/// average rate, calls back and announces its end; and measures the application's start-up with the stopwatch.
class BenchmarkManager : public Object {
public:
    static constexpr auto BENCHMARK_FINISHED = EventName{"benchmarkFinishedEvent"};
    static constexpr auto BENCHMARK_COUNTDOWN = EventName{"benchmarkCountdownEvent"};
    static constexpr int BENCHMARK_DURATION_SEC = 180;
    static constexpr Milliseconds TIMER_DELAY = 500;
    static constexpr int TIMER_REPEAT_COUNT = 360;
    static constexpr double TICK_INTERVAL_SEC = 0.5;

    static void appInitStarted();
    static void appInitFinished();

    void construct();

    /// Arms a timer and makes a reporter where there is none; it does not start.
    void setup();
    void start();
    /// No report, callback or event follows.
    void remove();

    bool isFinished() const { return _isFinished; }
    void setOnBenchmarkFinished(Callback<> onFinished) { _onBenchmarkFinished = std::move(onFinished); }
    /// None once removed.
    BenchmarkReporter* reporter() const { return _reporter.get(); }

private:
    void onTick();
    void onComplete();

    Ref<Timer> _benchmarkTimer;
    bool _isFinished = false;
    Callback<> _onBenchmarkFinished;
    std::unique_ptr<BenchmarkReporter> _reporter;
};

} // namespace skyrowan
