/*
 * Turns faults into text and hands each to the observers in the order they were added, or to
 * standard error while there are none.
 */
#include "engine/core/Faults.h"

#include "engine/core/ErrorOutput.h"

#include <fmt/format.h>

#include <array>
#include <vector>

namespace skyrowan {
namespace {

// Shared by the whole process; observers are added and never taken out.
std::vector<Faults::Observer> observers;

} // namespace

std::string Fault::toString() const {
    // Indexed by the value of `Fault::Kind`, so the names must keep the enum's order, and a new
    // kind needs its name at the same place.
    static constexpr std::array KIND_NAMES{"uncaught error",  "placeholder texture", "raw text key",
                                           "missing sound",   "missing animation",   "stall",
                                           "endless cascade", "missing file"};
    return fmt::format("{}: {}", KIND_NAMES[static_cast<std::size_t>(kind)], detail);
}

void Faults::report(Fault::Kind kind, std::string_view detail) {
    const Fault fault{kind, std::string(detail)};
    if (observers.empty()) {
        printErrorLine(fault.toString());
    }
    for (const Observer& observer : observers) {
        observer(fault);
    }
}

void Faults::observe(Observer observer) {
    observers.push_back(std::move(observer));
}

} // namespace skyrowan
