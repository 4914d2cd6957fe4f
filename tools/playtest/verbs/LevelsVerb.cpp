#include "playtest/verbs/LevelsVerb.h"

#include "engine/assets/TextAtlas.h"
#include "engine/audio/Mp3.h"
#include "engine/core/Counted.h"
#include "engine/core/Digest.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Xml.h"
#include "engine/display/text/BitmapFont.h"
#include "engine/host/Files.h"
#include "engine/host/SaveFile.h"
#include "engine/skeleton/SkeletonData.h"
#include "foundation/config/Config.h"
#include "foundation/config/PriceGuard.h"
#include "foundation/utils/StringUtils.h"
#include "game/board/ScoresManager.h"
#include "game/map/personages/MapPathsHelper.h"
#include "game/player/levels/LevelSets.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/farm/FarmVariant.h"
#include "game/ui/views/DialogView.h"
#include "playtest/Usage.h"
#include "playtest/bots/BonusRound.h"
#include "playtest/bots/Bot.h"
#include "playtest/bots/RandomLevels.h"
#include "playtest/driver/ChildProcess.h"
#include "playtest/driver/CopyHeap.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/FaultLog.h"
#include "playtest/driver/GameCopies.h"
#include "playtest/driver/ProgramText.h"
#include "playtest/driver/WatchedDriver.h"
#include "playtest/replay/ReplayRecorder.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

namespace skyrowan {
namespace {

constexpr auto CAMPAIGN = "levels/android/levels.json";

/// Of a picture, a launch without a renderer reads only the header that tells its size.
constexpr std::size_t PICTURE_FRONT = 64 * 1024;
/// Larger files are read from the disk when asked for; the largest configuration is some 1.2 MiB, and each group's
/// launch reads it.
constexpr std::uintmax_t MOST_KEPT = 2 * 1024 * 1024;

/// Each play is a copy of this process that launches the game anew, so the package's JSON and XML files are parsed
/// here once, for every launch to take, with the atlases' texts, the skeletons, the maps' paths, the objects' and the
/// configurations' digests, the levels' checks and the sounds' playing times, which are all that the silent device
/// needs of a sound.
void parsePackageAhead(HostOptions host) {
    host.completeFromSystem();
    // Every launch looks for and reads the same few hundred files, four calls to the system each.
    Files::keepAhead(host.packageFolder, [](const std::filesystem::path& file, std::uintmax_t size) -> std::size_t {
        const auto extension = file.extension();
        if (extension == ".tex" || extension == ".jpg" || extension == ".png" || extension == ".atf") {
            return PICTURE_FRONT;
        }
        // A sound is timed ahead, below, and the silent device reads nothing more of it; a video is read when played.
        if (extension == ".mp3" || extension == ".mp4") {
            return 0;
        }
        return size <= MOST_KEPT ? size : 0;
    });
    const auto levelsFolder = host.packageFolder / "levels";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(host.packageFolder)) {
        const auto extension = entry.path().extension();
        const bool isLevels = entry.path().parent_path().parent_path() == levelsFolder;
        const bool isJson = extension == ".json";
        const bool isAtlas = extension == ".atlas";
        if (extension == ".mp3") {
            std::ostringstream bytes;
            bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            mp3DurationAhead(entry.path(), std::move(bytes).str());
            continue;
        }
        if (!isJson && !isAtlas && extension != ".xml" && extension != ".pex" && extension != ".fnt") {
            continue;
        }
        std::ostringstream read;
        read << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        const std::string text = std::move(read).str();
        if (isJson) {
            // Each launch digests what it reads of the package's objects.
            Digest::sha256Ahead(text);
        }
        try {
            if (isJson && isLevels) {
                // The launch is handed the very values that were checked, and so knows them without comparing.
                const Value levels = Json::parse(text);
                LevelSets::checkAhead(levels);
                Json::keepAhead(text, levels);
            } else if (isJson) {
                // A skeleton is read for good here too; a game's read of the value that it is handed copies that.
                const Value parsed = Json::parse(text);
                if (parsed.isMap() && parsed["bones"].isMap()) {
                    SkeletonData::readAhead(parsed);
                }
                // The paths of the maps' personages, which each launch reads at the map's first showing.
                MapPathsHelper::readAhead(parsed);
                Json::keepAhead(text, parsed);
                PriceGuard::digestAhead(text);
                Config::surveyAhead(text);
            } else if (isAtlas) {
                TextAtlas::parse(text);
            } else if (extension == ".fnt") {
                BitmapFont::Description::parseAhead(text);
            } else {
                Xml::parseAhead(text);
            }
        } catch (const Error&) {
            // A launch that reads it fails as it would have.
        }
    }
    // The levels' checks bound records and let them go; they are freed here, before any copy is made, rather than by
    // every copy at the end of its first turn.
    Counted::collect();
}

/// Room for what is prepared for the copies: the package parsed ahead and the levels' checks take about 50 MiB.
constexpr std::size_t PREPARED_ROOM = std::size_t{256} << 20;

/// The most levels whose games share the start of one launch, so that a report of progress comes now and then: on one
/// job, some ten seconds of plays apart, while the launches that a group spares are a few per cent of a campaign.
constexpr int MOST_LEVELS_OF_A_LAUNCH = 64;
constexpr int GROUPS_OF_A_JOB = 4;

/// The popups entries whose views' records the copies of a group's launch have bound so far. The group's process
/// binds them at the save's read before it makes the next level's copy, and a copy binds those that its own level's
/// plays met before it plays again, so that each copy takes them bound instead of binding them itself. What they bind
/// is the popups family as the launch has it by the save's read, which no level changes, and binding is the same
/// whether done then or at a view's first building.
class SharedRecords {
public:
    void bind() const { DialogView::bindRecordsOf({_names.begin(), _names.end()}); }
    /// What a copy hands back with its result.
    static Value wrap(const Value& result) {
        const Value names = Value::list();
        for (const std::string& name : DialogView::namesWithRecords()) {
            names.push(name);
        }
        return Value::map({{"result", result}, {"boundRecords", names}});
    }
    /// The copy's own result, with its names learnt.
    Value unwrap(const Value& wrapped) {
        if (!wrapped.isMap() || !wrapped.has("boundRecords")) {
            return wrapped;
        }
        for (const Value& name : wrapped["boundRecords"].items()) {
            _names.insert(name.toString());
        }
        return wrapped["result"];
    }

private:
    std::set<std::string> _names;
};

Value outcomeValue(const ChildProcess::Outcome& outcome) {
    return Value::map(
        {{"isComplete", outcome.isComplete}, {"result", outcome.result}, {"faults", Value(outcome.faults)}});
}

ChildProcess::Outcome outcomeOf(const Value& value) {
    return {value["isComplete"].toBool(), value["result"], value["faults"].to<std::vector<std::string>>()};
}

void addMissing(std::vector<std::string>& faults, const std::vector<std::string>& more) {
    for (const std::string& fault : more) {
        if (std::ranges::find(faults, fault) == faults.end()) {
            faults.push_back(fault);
        }
    }
}

} // namespace

void LevelsVerb::describe(Arguments& arguments) {
    arguments.add("--file", _file, "A baked list of levels (default: the campaign)");
    arguments.add("--levels", _range, "A-B, or one number (default: all)");
    arguments.add("--plays", _plays, "Of each level, with the seed counting up");
    arguments.addChoice("--bot", _bot, {"goal", "random", "plan"},
                        "Who plays: the planning bot looks a few moves ahead");
    arguments.add("--jobs", _jobs, "Plays at once");
    arguments.addFlag("--render", _render, "Draw every frame");
    arguments.add("--boosters", _boosters,
                  "Of each booster in stock at the start, and the goal bot uses them now and then (default: none)");
    arguments.add("--record", _record, "Write each play into this folder as a replay, and tell what it met");
    arguments.add("--random", _random,
                  "Instead of a file, that many random maps that mix every obstacle and feature with holes, walls and "
                  "teleports");
    arguments.add("--bonus", _bonusRates,
                  "Instead, wagers of the bonus level at these rates (such as 0,10,20,30,100), switched on by its "
                  "variant, each from the map's button through its start dialog");
    arguments.add("--play-ons", _playOns, "Of a wager, bought when its moves run out (default: none)");
    arguments.addFlag("--farm", _farm, "Switch the helpers' farm on by its variant, which the after-win steps consult");
}

void LevelsVerb::run(const DriverOptions& options, Report& report) {
    // Each play's process inherits the switch.
    FarmVariant::setOn(_farm);
    // What is prepared here for the copies lies in huge pages, which each fork copies 512 times faster.
    CopyHeap::growInHugePages(PREPARED_ROOM);
    ProgramText::moveIntoHugePages();
    if (!_bonusRates.empty()) {
        runBonusLevels(options, report);
        return;
    }
    const ValueList levels = chosenLevels(options.host, options.seed);
    const int count = static_cast<int>(levels.size()) * _plays;
    const auto seedOf = [&](int index) { return options.seed + index % _plays; };
    BotPlay how{.bot = _bot, .boosters = _boosters};
    if (!_record.empty()) {
        if (_random > 0) {
            throw Error("Only the levels of a file can be recorded.");
        }
        how.levelFile = levelFileOf(options.host);
        std::filesystem::create_directories(_record);
    }
    DriverOptions own = options;
    own.render = _render;
    const auto playOf = [&](int index) {
        Play play{.seed = seedOf(index), .how = how};
        if (!_record.empty()) {
            play.how.record = std::filesystem::path(_record) /
                              fmt::format("{}-{}-{}.replay", std::filesystem::path(how.levelFile).stem().string(),
                                          levels[index / _plays]["id"].toInt(), play.seed);
        }
        return play;
    };
    int ended = 0;
    parsePackageAhead(options.host);
    playLevels(levels, _plays, _jobs, own, playOf, [&](int index, const ChildProcess::Outcome& outcome) {
        report.result(outcome.line(Value::map({{"level", levels[index / _plays]["id"]}, {"seed", seedOf(index)}})));
        report.faults(outcome.faults, seedOf(index));
        report.progress(fmt::format("{} of {} plays", ++ended, count));
    });
}

void LevelsVerb::runBonusLevels(const DriverOptions& options, Report& report) {
    const std::vector<std::string> rates = StringUtils::split(_bonusRates, ",");
    const int count = static_cast<int>(rates.size()) * _plays;
    const auto seedOf = [&](int index) { return options.seed + index % _plays; };
    const auto work = [&](int index) {
        DriverOptions own = options;
        own.boot = Boot::Nothing;
        own.seed = seedOf(index);
        own.render = _render;
        WatchedDriver game(own);
        BonusRound::launch(game);
        const Value line = BonusRound(game, own.seed, _playOns).play(rates[index / _plays]);
        line.set("gameSeconds", roundToHundredths(game.gameSeconds()));
        line.set("cpuSeconds", roundToHundredths(Usage::cpuSeconds()));
        return line;
    };
    int ended = 0;
    parsePackageAhead(options.host);
    ChildProcess::runAll(count, _jobs, work, [&](int index, const ChildProcess::Outcome& outcome) {
        report.result(outcome.line(Value::map({{"seed", seedOf(index)}})));
        report.faults(outcome.faults, seedOf(index));
        report.progress(fmt::format("{} of {} wagers", ++ended, count));
    });
}

ValueList LevelsVerb::chosenLevels(HostOptions host, std::uint32_t seed) const {
    if (_random > 0) {
        ValueList levels = RandomLevels::make(_random, seed);
        if (!_range.empty()) {
            const int first = toInt32(parseInt(_range));
            const int last = toInt32(parseInt(_range.substr(_range.find('-') + 1)));
            std::erase_if(
                levels, [&](const Value& level) { return level["id"].toInt() < first || level["id"].toInt() > last; });
        }
        return levels;
    }
    return readLevels(_file, _range, std::move(host));
}

ValueList LevelsVerb::readLevels(const std::string& name, const std::string& range, HostOptions host) {
    host.completeFromSystem();
    const auto file = name.empty() ? host.packageFolder / CAMPAIGN : std::filesystem::absolute(name);
    const auto text = Files({}, Files::Threading::NextTurn).read(file);
    if (!text) {
        throw Error("Cannot read {}.", file.string());
    }
    const double first = range.empty() ? 0 : parseInt(range);
    const double last = range.empty() ? INFINITE : parseInt(range.substr(range.find('-') + 1));
    ValueList levels = Json::parse(*text).items();
    std::erase_if(levels,
                  [&](const Value& level) { return !(level["id"].toInt() >= first && level["id"].toInt() <= last); });
    if (levels.empty()) {
        throw Error("{} has no such levels.", file.string());
    }
    return levels;
}

// Once a level is won the game stands at the next one (at an episode's end already before the bot is done), so the
// stars are counted against the thresholds of the level that was played.
int LevelsVerb::starsOf(const Value& level) {
    return ScoresManager::getStarsCount(LevelInfo::getLevelInfoByObject(level)->scores(), ScoresManager::current());
}

std::optional<std::string> LevelsVerb::problemOf(const Value& level) {
    if (auto problem = LevelInfo::findRecordProblem(level)) {
        return problem;
    }
    return make<LevelInfo>(level)->findBuildProblem();
}

std::string LevelsVerb::levelFileOf(const HostOptions& host) const {
    if (_file.empty()) {
        return CAMPAIGN;
    }
    HostOptions complete = host;
    complete.completeFromSystem();
    const auto file = std::filesystem::weakly_canonical(_file);
    const auto inPackage = file.lexically_relative(std::filesystem::weakly_canonical(complete.packageFolder));
    // A file of the package is named as the package names it, so that the replay holds in any build.
    return !inPackage.empty() && *inPackage.begin() != ".." ? inPackage.string() : file.string();
}

Value LevelsVerb::refusal(const std::string& reason) {
    return Value::map({{"outcome", Bot::nameOf(Bot::Outcome::Refused)},
                       {"reason", reason},
                       {"moves", 0},
                       {"score", 0},
                       {"stars", 0},
                       {"gameSeconds", 0},
                       {"cpuSeconds", 0},
                       {"hash", ""}});
}

Value LevelsVerb::play(const Value& level, const DriverOptions& options, const BotPlay& how) {
    // The game leaves such a level out of its file, and a player never meets its field.
    if (const auto problem = problemOf(level)) {
        return refusal(*problem);
    }
    WatchedDriver game(options);
    game.launchAtLevel(level["id"].toInt());
    return playEntered(game, level, options.seed, how);
}

Value LevelsVerb::playEntered(Driver& game, const Value& level, std::uint32_t seed, const BotPlay& how) {
    game.enterLevel(level["id"].toInt(), level);
    if (how.boosters > 0) {
        game.stockBoosters(how.boosters);
    }
    std::optional<ReplayRecorder> recorder;
    if (!how.record.empty()) {
        recorder.emplace(game,
                         Replay::Start{.levelFile = how.levelFile,
                                       .levelId = level["id"].toInt(),
                                       .seed = seed,
                                       .bot = how.bot,
                                       .boosters = how.boosters},
                         level);
    }
    Bot bot(game, Bot::styleNamed(how.bot), seed);
    bot.setUsesBoosters(how.boosters > 0);
    const Bot::Outcome outcome = bot.playLevel();
    const Value line = Value::map({{"outcome", Bot::nameOf(outcome)},
                                   {"moves", bot.moves()},
                                   {"boosters", bot.boostersUsed()},
                                   {"helpers", bot.helperActions()},
                                   {"score", ScoresManager::current()},
                                   {"stars", outcome == Bot::Outcome::Won ? starsOf(level) : 0},
                                   {"gameSeconds", roundToHundredths(game.gameSeconds())},
                                   {"cpuSeconds", roundToHundredths(Usage::cpuSeconds())},
                                   {"hash", bot.hash()}});
    // A play that went wrong is no record of the rules.
    if (recorder && outcome != Bot::Outcome::Stalled && game.faults().empty()) {
        const Replay replay = recorder->finish(Bot::nameOf(outcome));
        replay.write(how.record);
        line.set("replay", how.record.string());
        line.set("replayHash", replay.end.hash);
        line.set("touched", recorder->touched());
    }
    return line;
}

void LevelsVerb::playLevels(const ValueList& levels, int perLevel, int jobs, const DriverOptions& options,
                            const std::function<Play(int index)>& playOf,
                            const std::function<void(int index, const ChildProcess::Outcome&)>& onOutcome) {
    // The bot reads the board and nobody looks at the screen, unless its pictures are drawn.
    DriverOptions unseen = options;
    unseen.unseen = !options.render;
    // A renderer's context, a server's connections and a save folder that is not ours do not survive copying.
    if (!options.render && options.host.serverUrl.empty() && options.host.saveFolder.empty()) {
        playShared(levels, perLevel, jobs, unseen, playOf, onOutcome);
        return;
    }
    const auto work = [&](int index) {
        const Play mine = playOf(index);
        DriverOptions own = unseen;
        own.boot = Boot::Nothing;
        own.seed = mine.seed;
        return play(levels[index / perLevel], own, mine.how);
    };
    ChildProcess::runAll(std::ssize(levels) * perLevel, jobs, work, onOutcome);
}

void LevelsVerb::playShared(const ValueList& levels, int perLevel, int jobs, const DriverOptions& options,
                            const std::function<Play(int index)>& playOf,
                            const std::function<void(int index, const ChildProcess::Outcome&)>& onOutcome) {
    const int count = static_cast<int>(levels.size());
    // On several jobs, enough groups that none of them is left running alone for long.
    const int size = jobs <= 1 ? MOST_LEVELS_OF_A_LAUNCH
                               : std::clamp((count + GROUPS_OF_A_JOB * jobs - 1) / (GROUPS_OF_A_JOB * jobs), 1,
                                            MOST_LEVELS_OF_A_LAUNCH);
    const int groups = (count + size - 1) / size;
    const auto reportLevel = [&](int levelIndex, const ChildProcess::Outcome& ofLevel) {
        const ValueList outcomes = ofLevel.isComplete ? ofLevel.result.items() : ValueList();
        for (int play = 0; play < perLevel; ++play) {
            const int index = levelIndex * perLevel + play;
            if (play < std::ssize(outcomes)) {
                ChildProcess::Outcome outcome = outcomeOf(outcomes[play]);
                // Trouble after the plays, such as at the game's shutdown, is every play's; what the launch reported
                // is there already.
                addMissing(outcome.faults, ofLevel.faults);
                onOutcome(index, outcome);
            } else {
                onOutcome(index, {.faults = ofLevel.faults});
            }
        }
    };
    ChildProcess::runAll(
        groups, jobs,
        [&](int group) {
            return playGroup(levels, group * size, std::min(count, (group + 1) * size), perLevel, options, playOf);
        },
        [&](int group, const ChildProcess::Outcome& ofGroup) {
            const ValueList outcomes = ofGroup.isComplete ? ofGroup.result.items() : ValueList();
            for (int levelIndex = group * size; levelIndex < std::min(count, (group + 1) * size); ++levelIndex) {
                const int inGroup = levelIndex - group * size;
                ChildProcess::Outcome ofLevel =
                    inGroup < std::ssize(outcomes) ? outcomeOf(outcomes[inGroup]) : ChildProcess::Outcome{};
                // What went wrong in the process of the group's launch may have touched any of its levels.
                addMissing(ofLevel.faults, ofGroup.faults);
                reportLevel(levelIndex, ofLevel);
            }
        });
}

Value LevelsVerb::playGroup(const ValueList& levels, int first, int end, int perLevel, const DriverOptions& options,
                            const std::function<Play(int index)>& playOf) {
    std::vector<std::optional<std::string>> problems;
    for (int index = first; index < end; ++index) {
        problems.push_back(problemOf(levels[index]));
    }
    const auto isPlayable = [&](int index) { return !problems[index - first]; };
    const auto refused = [&](int index) {
        const Value plays = Value::list();
        for (int play = 0; play < perLevel; ++play) {
            plays.push(outcomeValue({.isComplete = true, .result = refusal(*problems[index - first])}));
        }
        return outcomeValue({.isComplete = true, .result = plays});
    };
    const Value outcomes = Value::list();
    int last = end - 1;
    while (last >= first && !isPlayable(last)) {
        --last;
    }
    if (last < first) {
        for (int index = first; index < end; ++index) {
            outcomes.push(refused(index));
        }
        return outcomes;
    }
    const auto seedOf = [&](int index) { return playOf(index * perLevel).seed; };
    int firstPlayable = first;
    while (!isPlayable(firstPlayable)) {
        ++firstPlayable;
    }
    DriverOptions own = options;
    own.boot = Boot::Nothing;
    own.seed = seedOf(firstPlayable);
    SharedRecords records;
    // What the launch reports belongs to every play, as it would when each play launched the game.
    FaultLog launchFaults;
    WatchedDriver game(own);
    int chosen = last;
    bool isCopy = false;
    // The launch comes as far as reading the save once. A copy of the game for each level but the last goes on from
    // there with that level's save and seed and is waited for; this process goes on with the last.
    game.launchAtChosenLevel([&] {
        // From the save's read on, every process of the group plays on from what it holds in memory, and its save
        // folder is put back or removed after it.
        game.host().saveFile().writeNothing();
        std::optional<GameCopies> copies;
        if (firstPlayable < last) {
            copies.emplace(game);
        }
        for (int index = first; index < last; ++index) {
            if (!isPlayable(index)) {
                outcomes.push(refused(index));
                continue;
            }
            std::optional<ChildProcess::Outcome> ofLevel = copies->branch(seedOf(index));
            if (!ofLevel) {
                isCopy = true;
                chosen = index;
                return levels[index]["id"].toInt();
            }
            ofLevel->result = records.unwrap(ofLevel->result);
            outcomes.push(outcomeValue(*ofLevel));
            guarded([&] { records.bind(); });
        }
        copies.reset();
        game.host().reseed(seedOf(last));
        return levels[last]["id"].toInt();
    });
    const std::vector<std::string> faultsOfLaunch = launchFaults.take();
    const Value& level = levels[chosen];
    const Value plays = Value::list();
    // Each play but the last is a copy of the game as the launch left it; the last needs no copy, and goes on in this
    // process with the files taken again and its own seed.
    std::optional<GameCopies> copies;
    if (perLevel > 1) {
        copies.emplace(game);
    }
    for (int play = 0; play < perLevel; ++play) {
        const Play mine = playOf(chosen * perLevel + play);
        guarded([&] { records.bind(); });
        if (play < perLevel - 1) {
            ChildProcess::Outcome outcome = copies->play(
                mine.seed, [&] { return SharedRecords::wrap(playEntered(game, level, mine.seed, mine.how)); });
            outcome.result = records.unwrap(outcome.result);
            outcome.faults.insert(outcome.faults.begin(), faultsOfLaunch.begin(), faultsOfLaunch.end());
            plays.push(outcomeValue(outcome));
            continue;
        }
        if (copies) {
            copies.reset();
            game.host().reseed(mine.seed);
        }
        FaultLog faults;
        Value result;
        bool isComplete = false;
        {
            // What this play reports is its own, not that of every level and play that the process answers for.
            const ChildProcess::OwnFaults own;
            guarded([&] {
                result = playEntered(game, level, mine.seed, mine.how);
                isComplete = true;
            });
        }
        std::vector<std::string> faultsOfPlay = faultsOfLaunch;
        addMissing(faultsOfPlay, faults.take());
        plays.push(outcomeValue({.isComplete = isComplete, .result = result, .faults = faultsOfPlay}));
    }
    // A copy answers for its own level; this process for the rest of the group. Either ends here, as its save lies in
    // a folder of its own and the game is not needed any more.
    if (isCopy) {
        const Value answer = SharedRecords::wrap(plays);
        ChildProcess::endWith(answer);
        return answer;
    }
    outcomes.push(outcomeValue({.isComplete = true, .result = plays}));
    for (int index = last + 1; index < end; ++index) {
        outcomes.push(refused(index));
    }
    ChildProcess::endWith(outcomes);
    return outcomes;
}

} // namespace skyrowan
