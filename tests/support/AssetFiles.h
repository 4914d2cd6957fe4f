#pragma once

#include "playtest/driver/TemporaryFolder.h"
#include "support/FileContents.h"
#include "support/Harness.h"

#include <string>

namespace skyrowan {

/// As much of a PNG file as the null renderer reads.
inline std::string pngHeader(int width, int height) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    for (const int side : {width, height}) {
        bytes += {0, 0, static_cast<char>(side >> 8), static_cast<char>(side)};
    }
    return bytes;
}

/// An mp3 file of silence, in frames of 24 ms.
inline std::string silentMp3(int frames) {
    std::string frame = "\xff\xfb\x14\xc0";
    frame.resize(96);
    std::string bytes;
    for (int i = 0; i < frames; ++i) {
        bytes += frame;
    }
    return bytes;
}

/// The folder of an `OwnPackageTest`, which must exist before its harness.
struct OwnPackage {
    TemporaryFolder package;
};

/// A harness whose package holds only the files that the test puts there.
class OwnPackageTest : protected OwnPackage, public HarnessTest {
protected:
    explicit OwnPackageTest(DriverOptions options = {}) : HarnessTest(withPackage(std::move(options), package)) {}

    void put(const std::string& path, std::string_view bytes) const { putContents(package.path() / path, bytes); }

private:
    static DriverOptions withPackage(DriverOptions options, const TemporaryFolder& folder) {
        options.host.packageFolder = folder.path();
        return options;
    }
};

} // namespace skyrowan
