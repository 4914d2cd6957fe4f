/*
 * Wraps the file system, threads and child processes for the bake. Files are read whole and
 * written through a hidden draft that is renamed into place, and the folder listings skip hidden
 * names, so a draft does not turn up in them. A Workshop owns one temporary folder from
 * construction to destruction, and its run() collects a program's output in a log there.
 */
#include "bake/support/System.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/support/Problems.h"

namespace skyrowan::bake {

namespace {

bool isHidden(const fs::path& path) {
    return path.filename().string().starts_with('.');
}

} // namespace

std::string readFile(const fs::path& file) {
    // Opened at its end, so that tellg() gives the size. Opening alone does not settle it, since a
    // folder can open as a stream as well.
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream || !fs::is_regular_file(file)) {
        refuse("cannot read {}", file.string());
    }
    std::string bytes(static_cast<std::size_t>(stream.tellg()), '\0');
    stream.seekg(0).read(bytes.data(), std::ssize(bytes));
    return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    static std::atomic<int> serial = 0;
    fs::create_directories(file.parent_path());
    // The draft lies in the target's own folder because a rename replaces a file in one step only
    // within one file system. The process id and the serial keep drafts of other processes and
    // threads apart.
    const auto draft = file.parent_path() / fmt::format(".draft-{}-{}", getpid(), serial++);
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a full disk may show only in the check after it.
    stream.close();
    if (!stream) {
        fs::remove(draft);
        refuse("cannot write {}", file.string());
    }
    fs::rename(draft, file);
}

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const bool wanted = extension.empty() || entry.path().extension() == extension;
        if (wanted && entry.is_regular_file() && !isHidden(entry.path())) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<fs::path> entriesOf(const fs::path& folder) {
    std::vector<fs::path> entries;
    if (!fs::is_directory(folder)) {
        return entries;
    }
    entries.assign(fs::directory_iterator(folder), fs::directory_iterator());
    std::erase_if(entries, isHidden);
    std::sort(entries.begin(), entries.end());
    return entries;
}

// The calling thread works too, hence the + 1: 3 indices on 8 cores make 2 helpers. An unknown
// core count of 0 makes none, and the caller does it all. The helpers are declared last, so they
// are joined before the counter and the lambda they use go away.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (auto index = next++; index < count; index = next++) {
            work(index);
        }
    };
    std::vector<std::jthread> helpers;
    while (helpers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency())) {
        helpers.emplace_back(drain);
    }
    drain();
}

Workshop::Workshop() {
    std::string pattern = fs::temp_directory_path() / "skyrowan-bake-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        refuse("cannot create {}", pattern);
    }
    _folder = pattern;
}

Workshop::~Workshop() {
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
}

// The first argument names the program, looked up in PATH, and must be present. Each run truncates
// the same log, so runs in one Workshop must not overlap.
std::string Workshop::run(std::vector<std::string> arguments) const {
    std::vector<char*> pointers;
    for (auto& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);

    const auto log = path("output.log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must follow the opening of standard output, whose target it copies, so that errors land in
    // the same log.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        refuse("cannot run {}: {}", arguments[0], std::strerror(error));
    }

    int status = 0;
    // The status is also nonzero when a signal ended the program.
    if (waitpid(child, &status, 0) < 0 || status != 0) {
        refuse("{} failed: {}", arguments[0], readFile(log));
    }
    return readFile(log);
}

} // namespace skyrowan::bake
