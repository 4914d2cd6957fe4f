#include "engine/core/ErrorOutput.h"

#include <cstdio>

namespace skyrowan {

void printErrorLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
    // The next line tries again.
    std::clearerr(stderr);
}

} // namespace skyrowan
