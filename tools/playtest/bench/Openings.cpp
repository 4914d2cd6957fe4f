#include "playtest/bench/Openings.h"

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/display/DisplayObject.h"
#include "engine/host/Host.h"
#include "engine/host/StartTiming.h"
#include "game/session/Context.h"
#include "game/shell/MobileRoot.h"
#include "game/ui/dialogs/DialogMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "playtest/Usage.h"
#include "playtest/bench/FrameMeter.h"
#include "playtest/bots/Bot.h"
#include "playtest/bots/JigsawHands.h"
#include "playtest/driver/ChildProcess.h"
#include "playtest/driver/PackagedEpisodes.h"
#include "playtest/driver/Search.h"
#include "playtest/gallery/Exhibits.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <ranges>
#include <thread>

namespace skyrowan {
namespace {

/// The frames from an opening on that count as its own: half a second of steps.
constexpr std::size_t WATCHED_STEPS = 30;
/// After the jigsaw's pieces are dealt, so that the frames of the deal are seen too.
constexpr double BOARD_SECONDS = 3;
constexpr auto STEP = std::chrono::microseconds(1'000'000 / Host::STEPS_PER_SECOND);

/// What shows in front: the screen, and the dialog over it.
std::string inFront() {
    std::string shown = MobileRoot::currentStateID();
    if (DialogMobile* dialog = context().get<Dialogs>().currentDialog()) {
        shown += " · " + dialog->name();
    }
    return shown;
}

/// Draws after every step and notes each change of what shows in front, with what the frames from there cost.
class OpeningsMeter : public FrameMeter {
public:
    explicit OpeningsMeter(DriverOptions options) : FrameMeter(std::move(options), Drawing::Real) {}

    /// A line for each opening, in the order in which they came.
    Value openings() const {
        Value lines = Value::list();
        for (const Opening& opening : _openings) {
            const double worst = *std::ranges::max_element(opening.frames);
            const auto stalls =
                std::ranges::count_if(opening.frames, [](double ms) { return ms > StartTiming::STALL_CPU_MS; });
            lines.push(Value::map({{"opening", opening.shown},
                                   {"firstFrameCpuMs", roundToHundredths(opening.frames.front())},
                                   {"worstFrameCpuMs", roundToHundredths(worst)},
                                   {"stalls", static_cast<int>(stalls)},
                                   {"lastFrameSeconds", roundToHundredths(opening.lastDrawn / Host::STEPS_PER_SECOND)},
                                   {"shownSeconds", roundToHundredths(opening.steps / Host::STEPS_PER_SECOND)}}));
        }
        return lines;
    }

protected:
    void turn() override {
        const double before = Usage::cpuSeconds();
        FrameMeter::turn();
        const double ms = (Usage::cpuSeconds() - before) * MILLISECONDS_PER_SECOND;
        // At a window's pace, so that what the file threads read ahead has the time that it has in the game.
        std::this_thread::sleep_until(_nextStep);
        _nextStep = std::max(_nextStep + STEP, std::chrono::steady_clock::now());
        if (std::string shown = inFront(); shown != _shown) {
            _shown = shown;
            _openings.push_back({std::move(shown), {}});
        }
        if (_openings.empty()) {
            return;
        }
        Opening& current = _openings.back();
        if (current.frames.size() < WATCHED_STEPS) {
            current.frames.push_back(ms);
        }
        if (hasLastTurnDrawn()) {
            current.lastDrawn = current.steps;
        }
        ++current.steps;
    }

private:
    struct Opening {
        std::string shown;
        std::vector<double> frames;
        /// Counted from the step in which it first showed.
        double steps = 0;
        double lastDrawn = 0;
    };

    std::string _shown;
    std::vector<Opening> _openings;
    std::chrono::steady_clock::time_point _nextStep = std::chrono::steady_clock::now();
};

/// A player's start from a save at the level, each dialog of the start closed in turn until the jigsaw's start that
/// such a save meets, and the jigsaw's board behind it.
void meetSavedStart(Driver& game, int level) {
    game.launchAtLevel(level, PackagedEpisodes(game.host().options()).episodeOf(level));
    Bot::closeDialogsUntil(game, "the jigsaw's start", "LevelStartJigsaw");
    game.tap("interactiveLayer.buttonMain");
    game.await("the dealt pieces", [] { return JigsawHands::isReady(); });
    game.wait(BOARD_SECONDS);
}

} // namespace

const std::vector<std::string>& Openings::everyKind() {
    static const std::vector<std::string> names = {
        "map",           "levelStart",     "goals",       "level",         "levelComplete", "levelFailed",
        "outOfMoves",    "settings",       "bank",        "softBank",      "offer",         "noLives",
        "wheel",         "quest",          "realmInvite", "realmMap",      "realmWin",      "farm",
        "farmUpgrade",   "bonusStart",     "bonusLevel",  "bonusComplete", "jigsawStart",   "jigsaw",
        "jigsawLargest", "jigsawComplete", "messages",    "inviteFriends", "leaderboard",   "timeBonus",
    };
    return names;
}

void Openings::measure(const DriverOptions& options, Report& report) const {
    DriverOptions own = options;
    own.boot = Boot::Nothing;
    std::vector<const Exhibit*> chosen;
    for (const std::string& name : exhibits.empty() ? everyKind() : exhibits) {
        const auto found = std::ranges::find(allExhibits(), std::string_view(name), &Exhibit::name);
        if (found == allExhibits().end()) {
            throw Error("There is no exhibit {}.", name);
        }
        chosen.push_back(&*found);
    }
    const auto tell = [&](const std::string& way, const ChildProcess::Outcome& outcome) {
        for (const std::string& fault : outcome.faults) {
            report.faults({fmt::format("{}: {}", way, fault)}, options.seed);
        }
        for (const Value& line : outcome.result.items()) {
            Value fields = Value::map({{"scene", "openings"}, {"way", way}});
            for (const auto& [name, value] : line.members()) {
                fields.set(name, value);
            }
            report.result(fields);
        }
    };
    const std::string saved = fmt::format("level{}", savedLevel);
    report.progress(fmt::format("openings: the start of a save at level {}", savedLevel));
    tell(saved, ChildProcess([&] {
                    OpeningsMeter meter(own);
                    meetSavedStart(meter, savedLevel);
                    return meter.openings();
                }).wait());
    for (const Exhibit* exhibit : chosen) {
        report.progress(fmt::format("openings: {}", exhibit->name));
        tell(exhibit->name, ChildProcess([&] {
                                OpeningsMeter meter(own);
                                exhibit->present(meter);
                                return meter.openings();
                            }).wait());
    }
}

} // namespace skyrowan
