#include "playtest/verbs/RealmsVerb.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/host/Files.h"
#include "engine/host/HostOptions.h"
#include "game/player/AppUserModel.h"
#include "game/session/GVars.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "playtest/Arguments.h"
#include "playtest/Report.h"
#include "playtest/bots/Traveller.h"
#include "playtest/driver/ChildProcess.h"
#include "playtest/driver/Driver.h"

#include <algorithm>
#include <filesystem>

namespace skyrowan {
namespace {

constexpr auto CONFIGS = "configs/android/";
constexpr auto REALMS_CONFIG = "configs/android/gameConfigs/extraEpisodesConfig.json";
constexpr auto GAME_SETTINGS = "configs/android/gameConfigs/gameSettingsConfig.json";
constexpr auto STORY_GROUP = "storyEpisodes";
/// How long after its opening a server-driven realm is entered, so that its start has surely come.
constexpr Milliseconds AFTER_OPENING = 3'600'000;

/// A file of the package that the game would load, read before any game is made.
Value readPackaged(HostOptions host, const std::string& path) {
    host.completeFromSystem();
    const auto text = Files({}, Files::Threading::NextTurn).read(host.packageFolder / path);
    if (!text) {
        throw Error("The package has no {}.", path);
    }
    return Json::parse(*text);
}

/// The first realm of each group of the episodes configuration, by its key, with its entry.
Value firstOfEachKind(const HostOptions& host) {
    const Value kinds = Value::map();
    const Value groups = readPackaged(host, REALMS_CONFIG);
    for (const auto& [group, realms] : groups.members()) {
        if (!realms.members().empty()) {
            const auto& [key, entry] = *realms.members().begin();
            entry.set("group", group);
            kinds.set(key, entry);
        }
    }
    return kinds;
}

/// The realm's settings from its own episode configuration.
Value settingsOf(const HostOptions& host, const std::string& realm, const Value& entry) {
    std::string path = entry["episodeConfigPath"].toString();
    if (const auto platform = path.find("{p}/"); platform != std::string::npos) {
        path.replace(0, platform + 4, CONFIGS);
    }
    return readPackaged(host, path)[realm]["settings"];
}

/// The main map's episode that holds the level, from 1.
int episodeOf(const Value& settings, int levelId) {
    const ValueList& lastLevels = settings["episodeLevels"].items();
    const auto holding =
        std::ranges::find_if(lastLevels, [levelId](const Value& last) { return last.toInt() >= levelId; });
    return static_cast<int>(std::distance(lastLevels.begin(), holding)) + 1;
}

/// The calendar's offset at which the schedule runs the realm; for a realm that the schedule does not run, one at
/// which it runs no other, so that none of them comes in between.
Milliseconds offsetFor(const Value& schedule, const std::string& realm) {
    Milliseconds lastEnd = 0;
    for (const Value& run : schedule["realms"].items()) {
        const auto open = static_cast<Milliseconds>(run["open"].toNumber());
        if (run["key"].toString() == realm) {
            return realmDayOffset(0) + open + AFTER_OPENING;
        }
        const auto shown = static_cast<Milliseconds>(run["display"].toNumber() + run["duration"].toNumber());
        lastEnd = std::max(lastEnd, open + shown);
    }
    return realmDayOffset(0) + lastEnd + AFTER_OPENING;
}

} // namespace

void RealmsVerb::describe(Arguments& arguments) {
    arguments.add("--realm", _realms, "A realm to go through, by its key (default: the first of each kind)");
    arguments.add("--shots", _shotsFolder, "A folder for pictures of the screens and dialogs on the way, by realm");
    arguments.addScreen();
}

void RealmsVerb::run(const DriverOptions& options, Report& report) {
    std::vector<std::string> realms = _realms;
    if (realms.empty()) {
        realms = firstOfEachKind(options.host).members().keys();
    }
    for (const std::string& realm : realms) {
        // A process holds one game, and each realm goes from a launch of its own.
        ChildProcess::Outcome travelled = ChildProcess([&] {
                                              const Value lines = Value::list();
                                              Value result =
                                                  travel(options, realm, [&](const Value& line) { lines.push(line); });
                                              result.set("levels", lines);
                                              return result;
                                          }).wait();
        for (const Value& line : travelled.result["levels"].items()) {
            report.result(line);
        }
        travelled.result.erase("levels");
        if (travelled.isComplete) {
            report.result(travelled.result);
        }
        report.faults(travelled.faults, options.seed);
        report.progress(fmt::format("{} done", realm));
    }
}

Value RealmsVerb::travel(const DriverOptions& options, const std::string& realm,
                         const std::function<void(const Value&)>& tell) {
    Realms::setShippedRealmsOn(true);
    DriverOptions own = options;
    own.boot = Boot::Nothing;
    own.render = !_shotsFolder.empty();
    const Value gameSettings = readPackaged(options.host, GAME_SETTINGS);
    own.dateOffset = offsetFor(gameSettings["realmSchedule"], realm);
    const Value entry = firstOfEachKind(options.host)[realm];
    if (entry.isAbsent()) {
        throw Error("{} is not the first realm of its kind.", realm);
    }
    const Value settings = settingsOf(options.host, realm, entry);
    // A realm opens once the next level lies above its "avaliableLevel"; the story is offered as that level is won.
    const bool isStory = entry["group"].toString() == STORY_GROUP;
    const int levelId = settings["avaliableLevel"].toInt() + (isStory ? 0 : 1);
    Driver game(own);
    game.launchAtLevel(levelId, episodeOf(gameSettings, levelId));
    const double coinsBefore = Main::userModel()->balance();
    const auto line = [&](int level, std::string_view outcome, const std::string& playedIn) {
        return Value::map({{"realm", realm},
                           {"playedIn", playedIn},
                           {"level", level},
                           {"outcome", outcome},
                           {"lives", Main::userModel()->lives()},
                           {"coins", Main::userModel()->balance()},
                           {"liveObjects", Counted::liveCount()}});
    };
    const std::filesystem::path shots = _shotsFolder.empty() ? "" : std::filesystem::path(_shotsFolder) / realm;
    const Traveller* told = nullptr;
    Traveller traveller(
        game, {.seed = options.seed, .shotsFolder = shots, .skipsTutorial = true},
        [&](int level, Bot::Outcome outcome) { tell(line(level, Bot::nameOf(outcome), told->levelRealm())); });
    told = &traveller;
    const bool arrived = traveller.travelThrough(realm);
    Value result = line(levelId - 1, arrived ? "arrived" : "stuck", GVars::realm());
    result.set("coinsBefore", coinsBefore);
    result.set("rewards", settings["rewards"]);
    return result;
}

} // namespace skyrowan
