/*
 * Lets the game post its remarketing requests to a real HTTP server on loopback, to check their
 * order, that they go one at a time, and that a refused one does not block the rest. The
 * constructor starts the server and learns its port, and `turn` writes that address into the
 * project's configuration before the game uses it, so a test boots the game only afterwards.
 * Requests are recorded on the server's threads and read on the test's, which is why the shared
 * state is atomic or behind a mutex.
 */
#include "game/tracking/TrackingFixture.h"

#include "foundation/config/Config.h"
#include "game/session/Context.h"
#include "game/tracking/Remarketing.h"
#include "game/tracking/TrackService_2.h"

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace skyrowan {
namespace {

using testing::ElementsAre;
using namespace std::chrono_literals;

/// An endpoint on loopback that is slow to answer, and refuses the install.
class RemarketingTest : public HarnessTest {
protected:
    RemarketingTest() : HarnessTest({.boot = Boot::Nothing}) {
        _server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            // A request that arrives while another is still being answered raises the count to 2.
            // The flag then stays set, so a test can look at it once at the end.
            overlapped = overlapped || ++_openRequests > 1;
            // Keeps a request open long enough for a second one to overlap it, if the game were to
            // send one.
            std::this_thread::sleep_for(50ms);
            response.status = request.path.ends_with("/install") ? 500 : 200;
            const std::lock_guard lock(_mutex);
            // A request without the `_i` parameter is recorded as a text that matches no expected
            // path, so the comparison of paths fails.
            _paths.push_back(request.has_param("_i") ? request.path : "without a device");
            --_openRequests;
        });
        // A connection is closed after one answer, so no idle one keeps a worker of the server
        // busy.
        _server.set_keep_alive_max_count(1);
        // The system picks a free port. Binding comes before the thread starts, so the address is
        // known by the time the constructor ends.
        address = fmt::format("127.0.0.1:{}", _server.bind_to_any_port("127.0.0.1"));
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // The game must not post before the server listens, and stopping takes effect only on a
        // running server.
        while (!_server.is_running()) {
            std::this_thread::yield();
        }
    }

    ~RemarketingTest() override {
        // Stopping makes the listening call return, so the join can end. The thread must be joined
        // before its member is destroyed, or the program would be terminated.
        _server.stop();
        _thread.join();
    }

    /// Waits in real time until that many requests have come.
    std::vector<std::string> received(std::size_t count) {
        // Gives up after 2000 rounds of 2 ms, about four seconds plus the steps, and returns what
        // has come, so a missing request fails the comparison instead of hanging. Each step lets
        // the game go on to its next request.
        for (int round = 0; round < 2000 && paths().size() < count; ++round) {
            std::this_thread::sleep_for(2ms);
            step();
        }
        faults().take();
        return paths();
    }

    std::string address;
    std::atomic<bool> overlapped = false;

private:
    /// Enters the host between the loading of the project's configuration and its use.
    void turn() override {
        // Runs at every turn, as the configuration may not be loaded yet in the first ones. An
        // empty address leaves the shipped setting alone.
        if (const Value connection = Config::getProjectConfig("connection"); connection && !address.empty()) {
            connection.set("trackingHost", address);
        }
        HarnessTest::turn();
    }

    std::vector<std::string> paths() {
        // Copies under the lock, because the server may be appending at the same moment.
        const std::lock_guard lock(_mutex);
        return _paths;
    }

    httplib::Server _server;
    std::thread _thread;
    std::mutex _mutex;
    std::atomic<int> _openRequests = 0;
    std::vector<std::string> _paths;
};

TEST_F(RemarketingTest, TheFirstRunPostsOneAtATimeAndAFailureHoldsNothingUp) {
    boot(*this);
    context().get<Remarketing>().sendFBLogin("42");
    // The install is answered with 500, and the two requests behind it must still arrive, in the
    // order in which they were made.
    EXPECT_THAT(received(3), ElementsAre("/track/skr/install", "/track/skr/enter_game", "/track/skr/fblogin"));

    // The refused install has not been given up: refreshing sends it again, as the fourth request.
    context().get<Remarketing>().refreshSendNotifications();
    EXPECT_EQ(received(4).back(), "/track/skr/install");
    EXPECT_FALSE(overlapped);
}

TEST_F(RemarketingTest, NothingIsSentByDefaultAndOnlyLoopbackGoesWithoutHttps) {
    // With no address to write, the game runs on its own configuration.
    address.clear();
    boot(*this);
    EXPECT_FALSE(context().get<Remarketing>().isInit());

    const auto remote = make<TrackService_2>();
    // The host merely begins with the digits of loopback, so a test of the prefix alone would
    // wrongly let it go without https.
    remote->initSendUrls("skr", "127.0.0.1.example.com/track/");
    EXPECT_THAT(remote->print(), testing::HasSubstr("Link: https://127.0.0.1.example.com/track/skr"));
    const auto written = make<TrackService_2>();
    written->initSendUrls("skr", "http://example.com/track/");
    EXPECT_THAT(written->print(), testing::HasSubstr("Link: https://example.com/track/skr"))
        << "a plain scheme in the setting is not taken";
}

} // namespace
} // namespace skyrowan
