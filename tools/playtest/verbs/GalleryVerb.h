#pragma once

#include "playtest/Verb.h"

namespace skyrowan {

/// Takes a picture of every exhibit, each in a game of its own, and lists what does not fit on it.
class GalleryVerb : public Verb {
public:
    void describe(Arguments& arguments) override;
    void run(const DriverOptions& options, Report& report) override;

private:
    std::string _folder;
    int _jobs = 2;
    std::vector<std::string> _only;
};

} // namespace skyrowan
