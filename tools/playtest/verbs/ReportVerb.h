#pragma once

#include "playtest/Verb.h"

namespace skyrowan {

/// Plays a range of levels with every bot and shows them at a glance: a table of win rates, moves left and stars, a
/// plot of the difficulty curve and one picture of each board.
class ReportVerb : public Verb {
public:
    void describe(Arguments& arguments) override;
    void run(const DriverOptions& options, Report& report) override;

private:
    void pictureBoards(const ValueList& levels, const DriverOptions& options, Report& report) const;

    std::string _folder;
    std::string _file;
    std::string _range;
    std::string _title;
    int _plays = 20;
    int _jobs = 3;
};

} // namespace skyrowan
