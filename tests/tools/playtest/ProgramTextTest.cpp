/*
 * Moves the code of a running program and checks, from the process's memory map and by calling a
 * function, that the code has left its file, kept its bytes and still runs. All of it happens in a
 * child process, which answers "ok" or names the step that went wrong. The test's own process
 * therefore keeps running from its file, which the last check confirms.
 */
#include "playtest/driver/ProgramText.h"
#include "playtest/driver/ChildProcess.h"
#include "playtest/driver/CopyHeap.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace skyrowan {
namespace {

/// Some of the program's own code, which the checks run and read.
[[gnu::noinline]] int triangle(int count) {
    int sum = 0;
    for (int step = 1; step <= count; ++step) {
        sum += step;
    }
    return sum;
}

/// The line of /proc/self/maps that holds an address.
std::string mappingOf(const void* address) {
    const auto wanted = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        std::uintptr_t begin = 0;
        std::uintptr_t end = 0;
        char dash = 0;
        std::istringstream fields(line);
        // Reading a hexadecimal number stops at the dash, which the char then takes, so
        // "1000-3000" gives 0x1000 and 0x3000. The end is exclusive.
        fields >> std::hex >> begin >> dash >> end;
        if (begin <= wanted && wanted < end) {
            return line;
        }
    }
    return "";
}

// A mapping backed by a file carries the file's path, hence a slash; anonymous memory has none,
// and neither has the empty line for an address that was not found.
bool isOfFile(const std::string& mapping) {
    return mapping.find('/') != std::string::npos;
}

TEST(ProgramTextTest, TheMovedCodeHoldsTheSameBytesAndRunsInTheProcessAndInItsCopies) {
    const auto* code = reinterpret_cast<const unsigned char*>(&triangle);
    ASSERT_TRUE(isOfFile(mappingOf(code))) << mappingOf(code);
    const ChildProcess::Outcome outcome =
        ChildProcess([&] {
            // The bytes are copied out first because the moved code stays at the same addresses,
            // so nothing else would be left to compare with.
            const std::vector<unsigned char> before(code, code + 4096);
            const bool isMoved = ProgramText::moveIntoHugePages();
            if (!CopyHeap::isAvailable()) {
                // A sanitized build leaves the code in its file.
                return Value(isMoved ? "moved" : "ok");
            }
            if (!isMoved) {
                return Value("not moved");
            }
            if (isOfFile(mappingOf(code))) {
                return Value("still in the file: " + mappingOf(code));
            }
            if (std::memcmp(before.data(), code, before.size()) != 0) {
                return Value("other bytes");
            }
            // A copy made afterwards runs it too, and so does one made after it
            // was moved again.
            const Value once = ChildProcess([] { return Value(triangle(100)); }).wait().result;
            if (!ProgramText::moveIntoHugePages()) {
                return Value("not moved again");
            }
            const Value twice = ChildProcess([] { return Value(triangle(10)); }).wait().result;
            return Value(once.toInt() == 5050 && twice.toInt() == 55 && triangle(4) == 10 ? "ok" : "wrong sums");
        }).wait();
    ASSERT_FALSE(outcome.isFault()) << (outcome.faults.empty() ? "" : outcome.faults.front());
    EXPECT_EQ(outcome.result.toString(), "ok");
    EXPECT_TRUE(isOfFile(mappingOf(code)));
}

} // namespace
} // namespace skyrowan
