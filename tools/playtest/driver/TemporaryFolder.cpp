#include "playtest/driver/TemporaryFolder.h"

#include "engine/core/Error.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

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

} // namespace

TemporaryFolder::TemporaryFolder() : _maker(getpid()) {
    std::string pattern = temporaryFiles() / "skyrowan-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw Error("Cannot make a temporary folder: {}", std::strerror(errno));
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    if (getpid() != _maker) {
        return;
    }
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace skyrowan
