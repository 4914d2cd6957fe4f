#pragma once

#include <string>

namespace skyrowan {

// TODO(shell): delivering and mounting.
/// Brings the expansion file.
class AndroidExpansionFilesUtil {
public:
    static std::string getExpansionFilePath() { return ""; }
};

} // namespace skyrowan
