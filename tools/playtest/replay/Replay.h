#pragma once

#include "playtest/driver/Driver.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// A play kept as a small text file: the level and the seed that it began from, each input with the step that it
/// came at, and how the play ended. Each input also carries a mark of the game as it stood then, so that a replay
/// can tell the first step at which it went another way.
struct Replay {
    /// What a play needs before its first input.
    struct Start {
        /// Relative to the package folder, unless absolute.
        std::string levelFile;
        int levelId = 0;
        std::uint32_t seed = 1;
        /// Who played it, for recording it again.
        std::string bot = "goal";
        /// Of each booster in stock at the start.
        int boosters = 0;
    };

    struct Input {
        /// Steps of 1/60 s since the host was made.
        std::int64_t step = 0;
        DriverInput input;
        std::string mark;
    };

    struct End {
        std::int64_t step = 0;
        std::string outcome;
        int score = 0;
        std::string hash;
    };

    Start start;
    std::vector<Input> inputs;
    End end;

    /// Throws, naming the line, for a text that is not a replay.
    static Replay parse(std::string_view text, std::string_view name = "a replay");
    static Replay read(const std::filesystem::path& file);
    std::string text() const;
    void write(const std::filesystem::path& file) const;
};

} // namespace skyrowan
