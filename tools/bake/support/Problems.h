#pragma once

#include <exception>
#include <filesystem>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

namespace skyrowan::bake {

namespace fs = std::filesystem;

/// Gives up on the source in hand; the enclosing `Problems::guard` adds the file's name.
template <typename... Args>
[[noreturn]] void refuse(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Collects what is wrong with the content, from any thread, so that one bake reports all of it.
class Problems {
public:
    void add(const fs::path& file, const std::string& message) {
        const std::lock_guard lock(_mutex);
        _lines.insert(fmt::format("{}: {}", file.string(), message));
    }

    /// Runs the work and blames the file for whatever it throws.
    template <typename Work>
    void guard(const fs::path& file, Work&& work) {
        try {
            work();
        } catch (const std::exception& error) {
            add(file, error.what());
        }
    }

    const std::set<std::string>& lines() const { return _lines; }

private:
    std::mutex _mutex;
    std::set<std::string> _lines;
};

} // namespace skyrowan::bake
