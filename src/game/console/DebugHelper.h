#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Value.h"
#include "game/records/save/SharedList.h"
#include "game/session/DebugSwitches.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

class FriendModel;
class NotificationContract;

/// The switches of the developer tools, all off unless the project configuration or the console sets them; the test
/// data that stands in for the server's, the store's and the social network's; and a few developer operations. The
/// switches that every folder reads are its base's.
class DebugHelper : public DebugSwitches {
public:
    static constexpr const char* STARTUP_MEASURE_KEY = "startup";

    DebugHelper() = delete;

    /// Reads the optional "debug" section of the whole project configuration.
    static void applyConfig(const Value& projectConfig);

    /// Every level is won two seconds after it begins.
    static bool isInstantLevelComplete();
    static void setInstantLevelComplete(bool on);
    /// Jigsaw groups that are dropped outside the play area go to their places.
    static bool jigsawCheatMode() { return switches().isJigsawCheatMode; }
    static void setJigsawCheatMode(bool on) { switches().isJigsawCheatMode = on; }

    /// Kept from run to run; "none" clears it.
    static std::optional<std::string> installTrafficSource();
    static void setInstallTrafficSource(const std::string& source);

    // Test data.
    /// Fourteen goods, made anew at each call; `marketGoods` gives them.
    static void createBankGoods();
    /// The test offers of hard coins for soft currency, made anew at each read.
    static Value exchangeHCItems();
    /// A friend made of a fake profile, whose profile joins the social network's friends; the caller lists it. None
    /// without the "debug" section, so that a player's game makes no test data.
    static Ref<FriendModel> createFriend(const std::string& socialId);
    /// Forty fake profiles, thirty of them friends, and thirty friend records.
    static void createFakeFriends();
    /// A currency record for the profile, and price points for the social network, where they have none.
    static void createMobilePaymentsInfo();
    /// The history of a player who has won every level before that one with three stars.
    static History cheatLevels(int toLevel);
    /// Messages made of the records; a sender who is not a friend becomes a debug friend.
    static std::vector<Ref<NotificationContract>> createLocalTestMessages(const ValueList& records);

    // Developer operations.
    /// Adds to the save the helpers that its won levels should have unlocked.
    static void debugCheckGameHelpersUnlock();
    static void resetLocalProgressExtraEpisode(const std::string& realm);
    /// Drops the GPU context, as a rehearsal of its loss.
    static void lostContextEmulation();
    /// Puts the picture at the address into the asset manager under the name, then calls back with the name.
    static void loadImage(const std::string& url, const std::string& name,
                          Callback<const std::string&> onComplete = {});
    /// A picture of that size from the placeholder service; without a name "rand{width}_{height}".
    static void loadRandomImage(int width, int height, std::string name = {},
                                Callback<const std::string&> onComplete = {});
    /// The address of a placeholder picture of that size.
    static std::string randomImageUrl(int width, int height);
    static void stopwatchStart(const std::string& key);
    /// The milliseconds since the start under the key; 0 when none was started.
    static double stopwatchFinish(const std::string& key);
    static void weNeedMoreGold() {}

private:
    /// The map plays a level file of the device for a developer's tap, and in editor mode the editor's levels.
    static void lendLevelSources();
    static void watchForLevels();
    static void onLevelInitialized();

    /// What the console keeps for the game in play, in its context.
    struct Own {
        bool isInstantLevelComplete = false;
        std::map<std::string, double, std::less<>> stopwatch;
    };
    static Own& own();
};

} // namespace skyrowan
