#pragma once

#include "engine/core/Value.h"
#include "playtest/Playtest.h"
#include "playtest/driver/ChildProcess.h"
#include "playtest/verbs/Verbs.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace skyrowan {

/// A verb of the playtest, run in a copy of this process on the C library's heap, as the program's own process is:
/// its status and what it printed. The levels verb puts that heap and the program's code in huge pages for good,
/// which the tests that run later in this process would find done; a fault of the copy fails the test.
inline std::pair<int, std::string> runPlaytestApart(const std::vector<std::string>& words) {
    const auto verb = [&] {
        std::ostringstream printed;
        const int status = runPlaytest(allVerbs(), words, {printed, printed});
        return Value::list({status, printed.str()});
    };
    const ChildProcess::Outcome outcome = ChildProcess(verb, ChildProcess::Heap::Library).wait();
    if (outcome.isFault()) {
        ADD_FAILURE() << "the verb faulted: " << testing::PrintToString(outcome.faults);
        return {-1, ""};
    }
    return {outcome.result[0].toInt(), outcome.result[1].toString()};
}

} // namespace skyrowan
