#pragma once

#include "playtest/verbs/Verbs.h"

#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace skyrowan {

/// Where the tool writes.
struct Terminal {
    std::ostream& results;
    std::ostream& remarks;
    bool showsProgress = false;
};

/// Runs the verb that the words name. The exit status is 0 for a clean run, 1 for faults and 2 for wrong words.
int runPlaytest(std::span<const VerbEntry> verbs, const std::vector<std::string>& words, const Terminal& terminal);

} // namespace skyrowan
