#include "playtest/driver/TemporaryFolder.h"

#include "engine/core/Error.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <utility>
#include <vector>

namespace skyrowan {
namespace {

/// The system's folder for temporary files, unless the user named none and memory has one: a game writes its save
/// there many times, and bots play thousands of games.
std::filesystem::path temporaryFiles() {
    constexpr auto IN_MEMORY = "/dev/shm";
    if (!std::getenv("TMPDIR") && access(IN_MEMORY, W_OK | X_OK) == 0) {
        return IN_MEMORY;
    }
    return std::filesystem::temp_directory_path();
}

/// The folders standing, each with its maker; a copy of the process inherits its parent's and leaves them be.
std::vector<const TemporaryFolder*>& standing() {
    static std::vector<const TemporaryFolder*> folders;
    return folders;
}

void removeWhole(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace

TemporaryFolder::TemporaryFolder() : _maker(getpid()) {
    std::string pattern = temporaryFiles() / "skyrowan-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw Error("Cannot make a temporary folder: {}", std::strerror(errno));
    }
    _path = pattern;
    standing().push_back(this);
}

TemporaryFolder::~TemporaryFolder() {
    std::erase(standing(), this);
    if (getpid() == _maker) {
        removeWhole(_path);
    }
}

void TemporaryFolder::removeAllMadeHere() {
    const int self = getpid();
    for (const TemporaryFolder* folder : std::exchange(standing(), {})) {
        if (folder->_maker == self) {
            removeWhole(folder->_path);
        }
    }
}

} // namespace skyrowan
