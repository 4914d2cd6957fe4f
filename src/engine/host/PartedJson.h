#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Value.h"
#include "engine/host/FileBytes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace skyrowan {

class Files;

/// Reads a large JSON file on several file threads at once: the first of its jobs reads the text and cuts it between
/// the members of its object or the elements of its list, and each job parses one stretch. What the joined stretches
/// give is what a parse of the whole gives, and a text that is damaged tells the whole parse's error.
class PartedJson {
public:
    /// A file at least this large is worth reading in parts.
    static constexpr std::uintmax_t LEAST_BYTES = 128 * 1024;
    static constexpr std::size_t PARTS = 4;

    struct Read {
        /// None when the file cannot be read.
        std::optional<FileBytes> text;
        Value tree;
        /// Empty when the text parsed.
        std::string parseError;
    };

    /// Whether the file at `path` is large enough to be read in parts.
    static bool isLarge(const Files& files, const std::string& path);
    /// Calls back once, when all its jobs have ended, in the order of the requests of `files`. `besides` runs on a
    /// file thread with the text once it is read, beside the parsing: work that the caller wants off its own thread.
    static void read(Files& files, const std::string& path, std::function<void(std::string_view)> besides,
                     Callback<Read&> onRead);
};

} // namespace skyrowan
