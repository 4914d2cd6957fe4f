#pragma once

#include "engine/core/Value.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace skyrowan {

/// Where the local services write what a phone would send away: one JSON object a line, in a file of bounded size.
class Journal {
public:
    /// A file that has reached this size replaces the one older file that is kept.
    static constexpr std::uintmax_t LARGEST_FILE = 1 << 20;

    explicit Journal(std::filesystem::path file) : _file(std::move(file)) {}

    /// Appends {"service", "event", "data"}. A line that cannot be written is lost: nothing depends on it.
    void write(std::string_view service, std::string_view event, const Value& data = {});
    /// The entries of the current file, oldest first, those of earlier runs included.
    ValueList read() const;
    /// Lets go of the file until the next write.
    void close() { _stream.close(); }

private:
    std::filesystem::path _file;
    std::ofstream _stream;
};

} // namespace skyrowan
