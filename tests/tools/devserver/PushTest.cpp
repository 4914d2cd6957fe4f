/*
 * Posts push payloads over HTTP as an outside sender would, and follows an accepted one into the
 * game. The desk answers each post with a status; the game's local push service fetches what was
 * accepted and notes it in the journal. The prize in the payload is then charged and must show in
 * the player's balance. The device's token and key exist for the sender only after the game has
 * launched and fetched once.
 */
#include "devserver/GameServer.h"
#include "devserver/LoopbackServer.h"
#include "devserver/PushDesk.h"
#include "engine/core/Json.h"
#include "engine/host/HostOptions.h"
#include "engine/services/Journal.h"
#include "engine/services/Services.h"
#include "engine/services/local/LocalPushService.h"
#include "game/player/AppUserModel.h"
#include "game/rewards/PrizeDialog.h"
#include "game/rewards/PrizeHelper.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/ui/dialogs/Dialogs.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/Harness.h"
#include "tools/devserver/PackagedServer.h"

#include <httplib.h>

namespace skyrowan {
namespace {

class PushTest : public testing::Test {
protected:
    /// The status of the answer.
    int send(const std::string& payload, const std::string& device = {}, const std::string& key = {}) {
        httplib::Client client(origin());
        // The device goes into the query as it is, so it must need no escaping. When empty, the
        // parameter is left out altogether.
        const std::string path = std::string(PushDesk::SEND_PATH) + (device.empty() ? "" : "?device=" + device);
        const auto answer = client.Post(path, {{PushDesk::KEY_HEADER, key}}, payload, "application/json");
        // A request that got no answer gives 0, which no expected status equals.
        return answer ? answer->status : 0;
    }

    std::string origin() const {
        const std::string& url = server.url();
        return url.substr(0, url.find('/', url.find("://") + 3));
    }

    TemporaryFolder serverFolder;
    GameServer game{serverFolder / "server.db", packagedRules()};
    PushDesk push{serverFolder / "server.db"};
    // The desk is handed over as a pointer, so it stands before the server and is destroyed after
    // it.
    LoopbackServer server{[this](const std::string& envelope) { return game.respond(envelope); }, 0, nullptr, nullptr,
                          &push};
};

TEST_F(PushTest, ThePayloadsSentToTheServerArriveOnceEachAsReceived) {
    EXPECT_EQ(send("not json"), 400);
    EXPECT_EQ(send(R"({"title": "Elsewhere", "additionalData": {"prize_gold": 5}})", "another-device"), 403)
        << "nobody owns that device";

    Harness player({.boot = Boot::Nothing, .host = {.serverUrl = server.url()}});
    const auto service = make<LocalPushService>();
    // Installed before the launch, so that the game started below finds this service.
    Services::install<PushService>(service);
    player.launchAtLevel(4);
    player.wait(3);
    context().get<Dialogs>().hideAllDialogs(true);
    ASSERT_FALSE(LocalPushService::deviceKey().empty()) << "the first fetch gives the device its secret";
    EXPECT_EQ(send(R"({"title": "Gold", "additionalData": {"prize_gold": 40}})", LocalPushService::deviceToken(),
                   LocalPushService::deviceKey()),
              200);
    // Time for several polls, so that a payload handed out again would show as a second journal
    // entry.
    player.wait(LocalPushService::POLL_SECONDS * 3);

    int received = 0;
    for (const Value& entry : player.host().journal().read()) {
        received += entry["service"] == "push" && entry["event"] == "received";
    }
    EXPECT_EQ(received, 1) << "fetched once, though asked three times";
    // Read before the prize is charged, so the final comparison covers the whole payment, whether
    // it comes with the dialog or on its closing.
    const double before = Main::userModel()->balance();
    PrizeHelper::chargePrizes();
    // The back press below is meant for this dialog, so it has to be there and ready first.
    EXPECT_TRUE(player.waitUntil([] {
        const auto* dialog = context().get<Dialogs>().getDialogByClass<PrizeDialog>();
        return dialog && dialog->isReady();
    }));
    player.pressBack();
    player.wait(1);
    EXPECT_EQ(Main::userModel()->balance(), before + 40);
}

} // namespace
} // namespace skyrowan
