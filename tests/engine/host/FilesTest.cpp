#include "engine/host/Files.h"

#include "engine/core/Error.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/FileContents.h"

#include <gmock/gmock.h>

namespace skyrowan {
namespace {

TEST(FilesTest, CallsBackLaterAndInOrderWithOrWithoutAThread) {
    const TemporaryFolder package;
    const std::string bytes("a\0b", 3);
    putContents(package / "levels/one.json", bytes);
    putContents(package / "empty", "");

    for (const auto threading : {Files::Threading::FileThread, Files::Threading::NextTurn}) {
        Files files(package.path(), threading);
        std::vector<std::string> results;
        const auto note =
            callback([&](const std::optional<std::string>& text) { results.push_back(text.value_or("unreadable")); });
        for (const char* path : {"levels/one.json", "absent", "levels", "empty"}) {
            files.load(path, note);
        }
        files.runInBackground([] { throw Error("damaged"); }, note);
        EXPECT_TRUE(results.empty());

        while (files.isBusy()) {
            files.deliver();
        }
        EXPECT_THAT(results, testing::ElementsAre(bytes, "unreadable", "unreadable", "", "damaged"));
    }
}

} // namespace
} // namespace skyrowan
