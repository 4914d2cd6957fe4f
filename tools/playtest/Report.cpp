/*
 * Writes a run's results as text or JSON lines on one stream, and its faults and a passing
 * progress line on the other. Results and faults wipe the progress line before they print, since
 * both streams may end on the same terminal.
 */
#include "playtest/Report.h"

#include "engine/core/Json.h"

#include <cmath>

namespace skyrowan {
namespace {

constexpr std::string_view ERASE_LINE = "\r\x1b[K";

// Strings go in bare and other values as JSON, so a scene "journey" with 3 plays reads `scene
// journey  plays 3`.
std::string asText(const Value& fields) {
    std::string line;
    for (const auto& [name, value] : fields.members()) {
        const std::string text = value.isString() ? value.toString() : Json::write(value);
        line += fmt::format("{}{} {}", line.empty() ? "" : "  ", name, text);
    }
    return line;
}

} // namespace

Report::Report(Format format, std::ostream& results, std::ostream& remarks, bool showsProgress)
    : _format(format), _results(results), _remarks(remarks), _showsProgress(showsProgress) {}

void Report::result(const Value& fields) {
    clearProgress();
    _results << (_format == Format::Json ? Json::write(fields) : asText(fields)) << std::endl;
}

void Report::faults(const std::vector<std::string>& faults, std::uint32_t seed) {
    for (const std::string& fault : faults) {
        clearProgress();
        ++_faultCount;
        _remarks << fmt::format("FAULT {} (repeat with --seed {})", fault, seed) << std::endl;
    }
}

void Report::progress(std::string_view text) {
    if (_showsProgress) {
        _remarks << ERASE_LINE << text << std::flush;
        _hasProgressLine = true;
    }
}

void Report::clearProgress() {
    // Erases only a line that was shown, so redirected remarks get no escape codes.
    if (std::exchange(_hasProgressLine, false)) {
        _remarks << ERASE_LINE << std::flush;
    }
}

// For example, 3.14159 becomes 314.159, then 314, then 3.14.
double roundToHundredths(double number) {
    return std::round(number * 100) / 100;
}

} // namespace skyrowan
