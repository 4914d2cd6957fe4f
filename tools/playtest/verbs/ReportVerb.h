#pragma once

#include "playtest/Verb.h"

#include <filesystem>
#include <vector>

namespace skyrowan {

/// Plays a range of levels with every bot and shows them at a glance: a table of win rates, moves left and stars, a
/// plot of the difficulty curve and one picture of each board. Asked to, it sets the levels' stars again from what the
/// goal bot's wins scored, by the tuner's rule, and writes them into their level file and their easy variants' file;
/// and it plays a level more where its plays leave the campaign's rhythm on it undecided.
class ReportVerb : public Verb {
public:
    void describe(Arguments& arguments) override;
    void run(const DriverOptions& options, Report& report) override;

private:
    void pictureBoards(const ValueList& levels, const DriverOptions& options, Report& report) const;
    /// Gives each level the stars that the goal bot's wins earn it, writes them and tells what changed.
    void setStars(const ValueList& levels, const std::vector<std::vector<ValueList>>& results, Report& report) const;
    /// Plays each level whose plays leave a rule of the campaign's rhythm undecided more, on the seeds after, until
    /// the rule is sure or its bots have played it `_mostPlays` times, and tells the levels so played over all their
    /// plays, as the section that follows the table.
    std::string playMore(const ValueList& levels, const std::vector<std::vector<ValueList>>& results,
                         const DriverOptions& options, Report& report) const;
    /// The files that --set-stars and --easy name.
    std::vector<std::filesystem::path> starsFiles() const;
    /// Where the board pictures go: --boards, or a folder under build/ named as the report's.
    std::filesystem::path boardsFolder() const;

    std::string _folder;
    std::string _boards;
    std::string _file;
    std::string _range;
    std::string _title;
    std::string _starsFile;
    std::string _easyStarsFile;
    int _plays = 20;
    int _mostPlays = 0;
    int _jobs = 3;
};

} // namespace skyrowan
