#pragma once

#include "engine/core/Value.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// What a verb tells: results on one stream, faults and progress on the other.
class Report {
public:
    enum class Format { Text, Json };

    Report(Format format, std::ostream& results, std::ostream& remarks, bool showsProgress);
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;
    ~Report() { clearProgress(); }

    /// One line for a map of fields.
    void result(const Value& fields);
    /// Any fault makes the run fail.
    void faults(const std::vector<std::string>& faults, std::uint32_t seed);
    /// A line that the next one replaces; shown on a terminal only.
    void progress(std::string_view text);

    int faultCount() const { return _faultCount; }

private:
    void clearProgress();

    Format _format;
    std::ostream& _results;
    std::ostream& _remarks;
    bool _showsProgress;
    bool _hasProgressLine = false;
    int _faultCount = 0;
};

/// For numbers in a result, whose further digits would be noise.
double roundToHundredths(double number);

} // namespace skyrowan
