/*
 * Checks when a local expansion service reports its mount, compared with a file request made just
 * before it. Both callbacks append to the shared `notes`, so the order of the entries is the
 * result; each test differs only in whether the host's files have a handler for ended work.
 */
#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/services/ExpansionFiles.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace skyrowan {
namespace {

using testing::ElementsAre;

class LocalExpansionFilesTest : public HarnessTest {
protected:
    /// What came, in order, when a file was asked for just before the mount.
    std::vector<std::string> mountBehindAFile() {
        service->addEventListener(ExpansionFiles::MOUNT_STATE_CHANGED,
                                  callback([this](int state) { notes.push_back(fmt::format("mounted {}", state)); }));
        // Asked for before the mount, so its place in the notes tells whether the mount overtook
        // it.
        Host::instance().files().runInBackground([] {},
                                                 callback([this](const std::string&) { notes.push_back("file"); }));
        EXPECT_TRUE(service->mount({"main", 1, 0}));
        // Neither callback may run inside `mount` itself; both wait for the step.
        EXPECT_TRUE(notes.empty());
        step();
        return notes;
    }

    const Ref<ExpansionFiles> service = ExpansionFiles::createLocal();
    std::vector<std::string> notes;
};

TEST_F(LocalExpansionFilesTest, MountsAtTheNextTurnWhereTheGameRepeatsExactly) {
    EXPECT_THAT(mountBehindAFile(), ElementsAre(fmt::format("mounted {}", ExpansionFiles::MOUNTED), "file"));
}

TEST_F(LocalExpansionFilesTest, MountsAsTheFilesArriveAndInTheirOrderWhereTheLoopTakesThemSo) {
    // Even a handler that does nothing switches the order: with one set, the mount comes behind
    // the earlier file.
    Host::instance().files().setOnWorkEnded([] {});
    EXPECT_THAT(mountBehindAFile(), ElementsAre("file", fmt::format("mounted {}", ExpansionFiles::MOUNTED)));
    Host::instance().files().setOnWorkEnded({});
}

} // namespace
} // namespace skyrowan
