#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace skyrowan {

/// How the program was started.
struct HostOptions {
    /// The screen in pixels; 0 leaves the choice to the host.
    int width = 0;
    int height = 0;
    /// Empty: "skyrowan" in the user's data folder.
    std::filesystem::path saveFolder;
    /// Empty: the package that was built or installed with the program.
    std::filesystem::path packageFolder;
    /// Empty: the device is its own authority.
    std::string serverUrl;
    /// The key that signs the requests to that server. Empty: the one of the project configuration.
    std::string signingKey;
    /// A code such as "de". Empty: the system's.
    std::string language;
    std::map<std::string, std::string> startParameters;
    /// How the store that takes no money answers purchases: "purchase", "defer", "cancel", "fail" or "silent",
    /// optionally with ":SECONDS" of delay. Empty: at once, as bought.
    std::string testStore;
    /// Push notifications that the local push service hands over, each as its payload's JSON text: as selected, the
    /// game having started from it, or with "SECONDS:" before it as received while the game runs, that many seconds
    /// after the service was set up.
    std::vector<std::string> pushPayloads;
    /// The name under which the player logs in to the development server's social network, and the names of the
    /// members to befriend there, with commas between. Empty: a name kept for this installation, and no new friends.
    std::string socialName;
    std::string socialFriends;
    /// Above 0: a benchmark of the start, which the host tells how the start went and which it leaves this many
    /// seconds after the launch (`StartTiming`).
    double startTimingSeconds = 0;
    /// With `startTimingSeconds`: after the first screen, every frame that costs the game's thread more than this many
    /// milliseconds is told, not only a stall.
    double timedFrameCpuMs = 0;

    /// Reads "540x960"; throws for anything else.
    void setSize(const std::string& text);
    /// Fills in the folders and the language that are empty.
    void completeFromSystem();
};

} // namespace skyrowan
