#pragma once

#include <string>

namespace skyrowan {

/// One sample of the benchmark: the tick and the frame rate at it.
class BenchmarkFPSReport {
public:
    BenchmarkFPSReport() = default;
    BenchmarkFPSReport(unsigned tick, double fps) : tick(tick), fps(fps) {}

    /// One decimal below 100, none from 100 on.
    std::string getPrintableFPS() const { return printable(fps); }
    static std::string printable(double fps);

    unsigned tick = static_cast<unsigned>(-1);
    double fps = 0;
};

} // namespace skyrowan
