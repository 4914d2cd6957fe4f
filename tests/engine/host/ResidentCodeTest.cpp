/*
 * Checks against the kernel's own figures that ResidentCode drops the resident pages of library
 * code and that the code still runs afterwards. Each test loads a small system library, calls
 * driverStands and in two cases frameShown, and measures with residentCodeKiB, which sums lines of
 * /proc/self/smaps. What counts is whether a library was loaded before or after the ResidentCode
 * was made, so the order of construction and dlopen matters in each test.
 */
#include "engine/host/sdl/ResidentCode.h"

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace skyrowan {
namespace {

/// A library of the system that the tests have not loaded, and a function of it that answers its version's text.
struct Library {
    const char* file;
    const char* function;
};

constexpr Library LIBRARIES[] = {
    {"libbz2.so.1", "BZ2_bzlibVersion"},
    {"libyaml-0.so.2", "yaml_get_version_string"},
    {"libjansson.so.4", "jansson_version_str"},
};

/// The resident KiB of the executable mappings of the file that holds `address`, or of every other file.
std::optional<std::size_t> residentCodeKiB(const void* address, bool others = false) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    Dl_info info{};
    // An address in no loaded file gives no value rather than 0, so a failed lookup cannot pass
    // for code that was let go.
    if (dladdr(address, &info) == 0 || !info.dli_fname) {
        return std::nullopt;
    }
    const std::string file = info.dli_fname;
    std::ifstream smaps("/proc/self/smaps");
    std::size_t kib = 0;
    bool isCounted = false;
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream fields(line);
        std::string range;
        std::string perms;
        fields >> range >> perms;
        // A mapping begins with a line such as "1000-2000 r-xp ...", while its figures follow as
        // "Rss: 12 kB", whose first word has no dash. isCounted carries the choice from the first
        // kind of line to the second.
        if (range.find('-') != std::string::npos && perms.size() == 4) {
            std::string offset;
            std::string device;
            std::string inode;
            std::string path;
            fields >> offset >> device >> inode >> path;
            const std::uintptr_t start = std::stoull(range.substr(0, range.find('-')), nullptr, 16);
            const std::uintptr_t end = std::stoull(range.substr(range.find('-') + 1), nullptr, 16);
            // The loader's name for a file may differ from the path in smaps, for instance through
            // a symbolic link; the mapping around the address then still counts as its own.
            const bool isOwn = path == file || (start <= at && at < end);
            isCounted = perms == "r-xp" && !path.empty() && isOwn != others;
        } else if (isCounted && line.starts_with("Rss:")) {
            kib += std::stoull(line.substr(4));
        }
    }
    return kib;
}

TEST(ResidentCodeTest, TheCodeOfALibraryThatCameAfterItsNotingIsLetGoAndRunsAgain) {
    ResidentCode code(0);
    void* library = nullptr;
    const Library* found = nullptr;
    for (const Library& candidate : LIBRARIES) {
        // RTLD_NOLOAD answers null for a library that is not in the process yet. Only such a one
        // can arrive after code was made, as this test needs.
        if (!dlopen(candidate.file, RTLD_NOW | RTLD_NOLOAD) && (library = dlopen(candidate.file, RTLD_NOW))) {
            found = &candidate;
            break;
        }
    }
    if (!found) {
        GTEST_SKIP() << "no library of the system is left to load";
    }
    const auto version = reinterpret_cast<const char* (*)()>(dlsym(library, found->function));
    ASSERT_NE(version, nullptr);
    const std::string answer = version();
    // The call just made brought at least one page of the library in, so the 0 expected later is a
    // real change.
    ASSERT_GT(residentCodeKiB(reinterpret_cast<void*>(version)).value_or(0), 0U);
    const std::size_t othersBefore = residentCodeKiB(reinterpret_cast<void*>(version), true).value_or(0);

    code.driverStands();

    EXPECT_EQ(code.libraries(), 1U);
    EXPECT_EQ(residentCodeKiB(reinterpret_cast<void*>(version)), 0U);
    // What was mapped before, the test's own code among it, stays as it was.
    EXPECT_GT(residentCodeKiB(reinterpret_cast<void*>(version), true).value_or(0), othersBefore / 2);
    // Running the code again faults its pages back in from the file, which gives frameShown
    // something to let go.
    EXPECT_EQ(std::string(version()), answer);
    EXPECT_GT(residentCodeKiB(reinterpret_cast<void*>(version)).value_or(0), 0U);
    code.frameShown();
    EXPECT_EQ(residentCodeKiB(reinterpret_cast<void*>(version)), 0U);
    EXPECT_EQ(std::string(version()), answer);
}

TEST(ResidentCodeTest, ALibraryWithLessCodeResidentThanTheBoundStays) {
    // The default bound applies here, not the 0 of the test before, and these small libraries stay
    // below it.
    ResidentCode code;
    bool isLoaded = false;
    for (const Library& candidate : LIBRARIES) {
        if (!dlopen(candidate.file, RTLD_NOW | RTLD_NOLOAD) && dlopen(candidate.file, RTLD_NOW)) {
            isLoaded = true;
            break;
        }
    }
    if (!isLoaded) {
        GTEST_SKIP() << "no library of the system is left to load";
    }
    code.driverStands();
    EXPECT_EQ(code.libraries(), 0U);
}

TEST(ResidentCodeTest, TheCodeOfALibraryFromBeforeIsLetGoAtASettlingAndNotBefore) {
    void* library = nullptr;
    const Library* found = nullptr;
    for (const Library& candidate : LIBRARIES) {
        // A library that an earlier test loaded will do here, since it only has to be present
        // before the two objects are made.
        if ((library = dlopen(candidate.file, RTLD_NOW))) {
            found = &candidate;
            break;
        }
    }
    if (!found) {
        GTEST_SKIP() << "no library of the system is there to load";
    }
    const auto version = reinterpret_cast<const char* (*)()>(dlsym(library, found->function));
    ASSERT_NE(version, nullptr);
    const std::string answer = version();
    // The two differ only in the last argument: waiting keeps the default time, settling gets
    // zero, so a single frameShown is enough for settling.
    ResidentCode waiting(ResidentCode::LEAST_RESIDENT_BYTES, 0);
    ResidentCode settling(ResidentCode::LEAST_RESIDENT_BYTES, 0, std::chrono::milliseconds(0));
    waiting.driverStands();
    settling.driverStands();
    EXPECT_EQ(settling.libraries(), 0U);
    ASSERT_GT(residentCodeKiB(reinterpret_cast<void*>(version)).value_or(0), 0U);

    waiting.frameShown();
    EXPECT_GT(residentCodeKiB(reinterpret_cast<void*>(version)).value_or(0), 0U);
    settling.frameShown();
    EXPECT_EQ(residentCodeKiB(reinterpret_cast<void*>(version)), 0U);
    EXPECT_EQ(std::string(version()), answer);
}

} // namespace
} // namespace skyrowan
