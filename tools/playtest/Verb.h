#pragma once

#include "playtest/Arguments.h"
#include "playtest/Report.h"
#include "playtest/driver/Driver.h"

namespace skyrowan {

/// One thing that the playtest tool can do. Each has a file in verbs/ and a line in verbs/Verbs.cpp.
class Verb {
public:
    virtual ~Verb() = default;

    /// Binds the verb's own arguments to its members.
    virtual void describe(Arguments& arguments) = 0;
    /// Faults in this process are reported for the verb; those of a `ChildProcess` are the verb's to report.
    virtual void run(const DriverOptions& options, Report& report) = 0;
};

} // namespace skyrowan
