/*
 * Formats frame rates and turns the collected samples into report texts. addFPSData() gathers
 * samples, and the print methods each build one text and pass it to output(), which keeps it and
 * sends it to the console. They return the reporter so that calls can be chained. The stopwatch
 * text is static and goes to the console and the caller, not into the kept texts.
 */
#include "game/console/benchmark/BenchmarkReporter.h"

#include "game/console/ConsoleWrapper.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace skyrowan {
namespace {

constexpr double HIGH_RATE = 100;
constexpr const char* FPS_DATA_TITLE = "BenchmarkReporter fpsData:";
constexpr const char* TICK = " || tick: ";
constexpr const char* FPS = " fps: ";
constexpr const char* MAX_FPS = " || Max FPS:";
constexpr const char* MIN_FPS = " || Min FPS:";
constexpr const char* AVERAGE_FPS = " || Average FPS:";
constexpr const char* MEASURE = " || Measure: ";
constexpr const char* TIME = " || time: ";
constexpr const char* SECONDS = " sec";
constexpr const char* MILLISECONDS_OPEN = " (";
constexpr const char* MILLISECONDS_CLOSE = " ms) ";

/// Into the console, while one runs.
void toConsole(const std::string& text) {
    ConsoleWrapper::print(text, ConsoleWrapper::INFO);
}

} // namespace

std::string BenchmarkFPSReport::printable(double fps) {
    // Handled apart because fmt would write "nan"; the average of no samples ends up here.
    if (std::isnan(fps)) {
        return "NaN";
    }
    // The limit is tested before rounding: 59.94 gives "59.9" and 144.4 gives "144", but 99.96
    // gives "100.0".
    return fps < HIGH_RATE ? fmt::format("{:.1f}", fps) : fmt::format("{:.0f}", fps);
}

void BenchmarkReporter::output(const std::string& text) {
    _texts.push_back(text);
    toConsole(text);
}

std::string BenchmarkReporter::framed(const std::string& line) {
    return fmt::format("{0}{1}{2}{1}{0}", DELIMITER_TOP_BOTTOM, NEWLINE, line);
}

// Shows the time in both units: 1234.5 gives " || time: 1.23 sec (1234.5 ms) ".
std::string BenchmarkReporter::printStopwatchMeasure(const std::string& measureKey, double measureTimeMs) {
    const std::string lines[] = {
        DELIMITER_TOP_BOTTOM,
        MEASURE + measureKey,
        fmt::format("{}{:.2f}{}{}{}{}", TIME, measureTimeMs / 1000, SECONDS, MILLISECONDS_OPEN, measureTimeMs,
                    MILLISECONDS_CLOSE),
        DELIMITER_TOP_BOTTOM,
    };
    const std::string text = fmt::format("{}", fmt::join(lines, NEWLINE));
    toConsole(text);
    return text;
}

void BenchmarkReporter::addFPSData(unsigned tick, double fps) {
    // After clear() there is no list, and samples are dropped rather than starting a new one.
    if (_fpsReports) {
        _fpsReports->emplace_back(tick, fps);
    }
}

BenchmarkReporter& BenchmarkReporter::printAllFPSData() {
    // Adds four texts in this order: samples, highest, lowest, average.
    return printDetailedFPSData().printMaxFPSData().printMinFPS().printAverageFPSData();
}

BenchmarkReporter& BenchmarkReporter::printDetailedFPSData() {
    std::string text = fmt::format("{0}{1}{2}{1}", DELIMITER_TOP_BOTTOM, NEWLINE, FPS_DATA_TITLE);
    // An empty list still gets its closing delimiter; after clear() the text ends with the title.
    if (_fpsReports) {
        for (const BenchmarkFPSReport& report : *_fpsReports) {
            text += fmt::format("{}{}{}{}{}", TICK, report.tick, FPS, report.getPrintableFPS(), NEWLINE);
        }
        text += DELIMITER_TOP_BOTTOM;
    }
    output(text);
    return *this;
}

BenchmarkReporter& BenchmarkReporter::printMaxFPSData() {
    // Also the result when there are no samples, printed as "0.0".
    double highest = 0;
    for (const BenchmarkFPSReport& report : _fpsReports.value_or(std::vector<BenchmarkFPSReport>{})) {
        highest = std::max(highest, report.fps);
    }
    output(framed(MAX_FPS + BenchmarkFPSReport::printable(highest)));
    return *this;
}

BenchmarkReporter& BenchmarkReporter::printMinFPS() {
    double lowest = HIGH_RATE;
    for (const BenchmarkFPSReport& report : _fpsReports.value_or(std::vector<BenchmarkFPSReport>{})) {
        lowest = std::min(lowest, report.fps);
    }
    output(framed(MIN_FPS + BenchmarkFPSReport::printable(lowest)));
    return *this;
}

BenchmarkReporter& BenchmarkReporter::printAverageFPSData() {
    double sum = 0;
    const std::vector<BenchmarkFPSReport> reports = _fpsReports.value_or(std::vector<BenchmarkFPSReport>{});
    for (const BenchmarkFPSReport& report : reports) {
        sum += report.fps;
    }
    // Rates of 60, 50 and 40 average to 50, printed as "50.0"; without samples the result is "NaN"
    // rather than a number that looks measured.
    const double average = reports.empty() ? std::numeric_limits<double>::quiet_NaN() : sum / reports.size();
    output(framed(AVERAGE_FPS + BenchmarkFPSReport::printable(average)));
    return *this;
}

} // namespace skyrowan
