#pragma once

#include "playtest/Verb.h"

namespace skyrowan {

/// Measures scenes. Each is played twice, alike: through the GL driver for the time of a whole frame, and without it
/// for the time that is our own.
class BenchVerb : public Verb {
public:
    void describe(Arguments& arguments) override;
    void run(const DriverOptions& options, Report& report) override;

private:
    std::string _sceneName;
};

} // namespace skyrowan
