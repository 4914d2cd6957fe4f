/*
 * Runs one timed benchmark from setup() through start() to onComplete(). Each timer tick hands the
 * current frame rate to the reporter, and completion prints the report, calls back, tears down and
 * dispatches the event, in that order. The start-up measure is separate: two static calls that
 * share one stopwatch key and need no instance.
 */
#include "game/console/benchmark/BenchmarkManager.h"

#include "engine/host/Host.h"
#include "engine/time/Timer.h"
#include "game/console/DebugHelper.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"

namespace skyrowan {

void BenchmarkManager::appInitStarted() {
    DebugHelper::stopwatchStart(DebugHelper::STARTUP_MEASURE_KEY);
}

void BenchmarkManager::appInitFinished() {
    BenchmarkReporter::printStopwatchMeasure(DebugHelper::STARTUP_MEASURE_KEY,
                                             DebugHelper::stopwatchFinish(DebugHelper::STARTUP_MEASURE_KEY));
}

void BenchmarkManager::construct() {
    setup();
}

void BenchmarkManager::setup() {
    if (!_benchmarkTimer) {
        _benchmarkTimer = make<Timer>(TIMER_DELAY, TIMER_REPEAT_COUNT);
        _benchmarkTimer->addEventListener(Timer::TIMER, callback(this, &BenchmarkManager::onTick));
        _benchmarkTimer->addEventListener(Timer::TIMER_COMPLETE, callback(this, &BenchmarkManager::onComplete));
    }
    if (!_reporter) {
        _reporter = std::make_unique<BenchmarkReporter>();
    }
}

// Does nothing before setup() or after remove().
void BenchmarkManager::start() {
    if (_benchmarkTimer) {
        _benchmarkTimer->start();
    }
}

// Both fields are empty afterwards, so a second call does nothing, and setup() can arm a new run.
void BenchmarkManager::remove() {
    if (const Ref<Timer> timer = std::exchange(_benchmarkTimer, nullptr)) {
        timer->stop();
        timer->removeEventListeners();
    }
    _reporter.reset();
}

void BenchmarkManager::onTick() {
    if (!_benchmarkTimer) {
        return;
    }
    const int count = _benchmarkTimer->currentCount();
    Host::trace(fmt::format("tick {} of {}", count, TIMER_REPEAT_COUNT));
    if (_reporter) {
        _reporter->addFPSData(static_cast<unsigned>(count), DisplayManager::fps());
    }
}

void BenchmarkManager::onComplete() {
    Host::trace("Benchmark finished");
    // Set before the callback, which therefore already sees isFinished() as true.
    _isFinished = true;
    if (_reporter) {
        _reporter->printAllFPSData();
    }
    if (_onBenchmarkFinished) {
        // Called through a copy, so that a callback may set another one without destroying the
        // function that is running.
        const Callback<> onFinished = _onBenchmarkFinished;
        onFinished();
    }
    // Only after the callback, which can still read reporter(); listeners to the event below get
    // null from it.
    remove();
    context().bus().dispatch(BENCHMARK_FINISHED);
}

} // namespace skyrowan
