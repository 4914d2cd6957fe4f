#include "playtest/driver/TemporaryFolder.h"

#include "engine/core/Error.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace skyrowan {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "skyrowan-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw Error("Cannot make a temporary folder: {}", std::strerror(errno));
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace skyrowan
