#pragma once

#include "game/console/benchmark/BenchmarkFPSReport.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

/// Keeps the benchmark's samples and makes its report texts, each written into the console while one runs.
class BenchmarkReporter {
public:
    static constexpr const char* DELIMITER_TOP_BOTTOM = "************************";
    static constexpr const char* DELIMITER_SIDE = " || ";
    static constexpr const char* NEWLINE = "\n";

    static std::string printStopwatchMeasure(const std::string& measureKey, double measureTimeMs);

    void addFPSData(unsigned tick, double fps);
    BenchmarkReporter& printAllFPSData();
    BenchmarkReporter& printDetailedFPSData();
    BenchmarkReporter& printMaxFPSData();
    BenchmarkReporter& printMinFPS();
    BenchmarkReporter& printAverageFPSData();
    void clear() { _fpsReports.reset(); }

    const std::optional<std::vector<BenchmarkFPSReport>>& fpsReports() const { return _fpsReports; }
    /// The texts in the order they were made, for who reads the report back.
    const std::vector<std::string>& texts() const { return _texts; }

private:
    void output(const std::string& text);
    static std::string framed(const std::string& line);

    std::optional<std::vector<BenchmarkFPSReport>> _fpsReports = std::vector<BenchmarkFPSReport>{};
    std::vector<std::string> _texts;
};

} // namespace skyrowan
