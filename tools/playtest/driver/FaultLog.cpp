/*
 * Gathers reported faults through an observer that shares the log's list and pause flag and drops
 * repeats of the same kind and detail.
 */
#include "playtest/driver/FaultLog.h"

#include <algorithm>
#include <utility>

namespace skyrowan {
namespace {

void addOnce(std::vector<Fault>& faults, const Fault& fault) {
    const auto isSame = [&fault](const Fault& known) {
        return known.kind == fault.kind && known.detail == fault.detail;
    };
    if (std::none_of(faults.begin(), faults.end(), isSame)) {
        faults.push_back(fault);
    }
}

} // namespace

FaultLog::FaultLog() : _faults(std::make_shared<std::vector<Fault>>()) {
    // The observer holds the list weakly, so a report that comes after the log is gone finds
    // nothing to lock and is dropped.
    Faults::observe([log = std::weak_ptr(_faults), isPaused = _isPaused](const Fault& fault) {
        if (const auto faults = log.lock(); faults && !*isPaused) {
            addOnce(*faults, fault);
        }
    });
}

std::vector<std::string> FaultLog::take() {
    std::vector<std::string> lines;
    for (const Fault& fault : std::exchange(*_faults, {})) {
        lines.push_back(fault.toString());
    }
    return lines;
}

// A pause within another takes no flag, so its end leaves the outer one in force.
FaultLog::Pause::Pause(FaultLog* log) : _isPaused(log && !*log->_isPaused ? log->_isPaused : nullptr) {
    if (_isPaused) {
        *_isPaused = true;
    }
}

FaultLog::Pause::~Pause() {
    if (_isPaused) {
        *_isPaused = false;
    }
}

} // namespace skyrowan
