#pragma once

#include "engine/display/Display.h"
#include "engine/host/headless/HeadlessHost.h"
#include "playtest/driver/FaultLog.h"
#include "playtest/driver/Search.h"
#include "playtest/driver/TemporaryFolder.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace skyrowan {

/// What a `Driver` starts on its host.
enum class Boot {
    /// A running display with an empty root.
    Stage,
    /// The real game, from its first instruction.
    Game,
    /// Nothing yet, so that the save and the services can be prepared before `launch`.
    Nothing,
};

/// How to set up a driven game: `{.boot = Boot::Game, .render = true, .host = {.language = "de"}}`.
struct DriverOptions {
    Boot boot = Boot::Stage;
    std::uint32_t seed = 1;
    /// Needed for pictures only.
    bool render = false;
    /// Nobody looks at the screen, as in a bot's plays, which read the board and press by cells: the loops that only
    /// change a look are never stepped (`Display::setUnseen`). Without a renderer only.
    bool unseen = false;
    /// How much later than usual the calendar starts, as for a relaunch.
    Milliseconds dateOffset = 0;
    /// The host's steps and the time let jump that its running time starts from (`HeadlessOptions`).
    std::int64_t firstStep = 0;
    Milliseconds skippedBefore = 0;
    /// Without a save folder, a temporary one is used.
    HostOptions host;
    /// A "debug" section that the package's project configuration gets before the game starts, which switches the
    /// developer tools on: `Value::map({{"console", true}})`. Absent: the configuration as it was baked.
    Value debugSection;
};

/// What a finger, a key or the phone's life cycle did to the game; a replay keeps these.
struct DriverInput {
    enum class Kind { Press, Move, Release, Key, Minimise, Restore };

    Kind kind = Kind::Press;
    /// Of a touch, in the stage's points.
    Point point;
    int keyCode = 0;
    char32_t character = 0;
};

/// A player's hands and eyes on the headless host, for bots and tests alike. A process has at most one.
/// Points are the stage's. Whatever lets time pass ends a turn, so hold objects by `Ref` across it.
class Driver {
public:
    using Condition = std::function<bool()>;
    using InputWatcher = std::function<void(const DriverInput&)>;

    /// Waiting longer than this for the game is a fault.
    static constexpr double STALL_SECONDS = 60;

    explicit Driver(DriverOptions options = {});
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    /// Exits as a closed window does.
    virtual ~Driver();

    // After `Boot::Nothing`, one of these.
    void startStage();
    void launch();
    /// Launches as a player who has come as far as that level of the main map, and waits for the first screen. The
    /// save has opened that episode, or without one the episode that holds the level.
    void launchAtLevel(int levelId, int episodeId = 0);
    /// The same for a game without a save, whose level is chosen only as the launch is about to read the save; what
    /// comes before does not depend on it. Throws when the launch read no save.
    void launchAtChosenLevel(const std::function<int()>& chooseLevel);
    /// The same, and then starts the level: no comic, no map to
    /// cross, no start dialog. It returns when the field stands, with the goals banner still to come. `level`, in the
    /// form of the level files, is played in place of the packaged one.
    void launchIntoLevel(int levelId, const Value& level = {});
    /// From a running game, as its map would start the level; a level record from another file may be given.
    void enterLevel(int levelId, const Value& level = {});
    /// That many of every booster that a player can hold, as if bought; a play-on that only its offer sells is used
    /// as it is bought.
    void stockBoosters(int count);
    /// Goes on from where another game stood (`HeadlessHost::goOnFrom`), its steps counted on from that game's.
    void goOnFrom(const HeadlessMoment& moment);

    HeadlessHost& host() const { return *_host; }
    Display& display() const { return _host->display(); }
    Stage& stage() const { return *display().stage(); }
    Sprite& root() const { return *display().root(); }
    FaultLog& faults() { return _faults; }

    void step(int steps = 1);
    void wait(double seconds);
    /// False when the time ran out first.
    bool waitUntil(const Condition& isMet, double seconds = STALL_SECONDS);
    /// Like `waitUntil`, but reports a stall, naming what never came.
    bool await(std::string_view what, const Condition& isMet);
    /// The time that the steps stand for.
    double gameSeconds() const;

    Search search() const { return Search(&stage()); }
    /// What `Search::named` finds on the stage, or none.
    Ref<DisplayObject> find(std::string_view path) const { return search().named(path); }
    /// The topmost shown object of a class, or none.
    template <class T>
    Ref<T> find() const {
        return search().topmost<T>();
    }

    // Each of these takes one step.
    void press(Point point);
    void moveFinger(Point point);
    void release();

    void tap(Point point);
    /// Throws when no finger could reach the object.
    void tap(DisplayObject* object);
    /// Waits until the object is there, within reach and at rest; throws when that takes `STALL_SECONDS`.
    void tap(std::string_view path);
    void drag(Point from, Point to, double seconds = 0.1);
    void pressKey(int keyCode, char32_t character = 0);
    /// Before the launch: the "debug" section that the project configuration gets, as `DriverOptions::debugSection`.
    void setDebugSection(Value section) { _debugSection = std::move(section); }
    /// Types the text key by key, as a keyboard would.
    void typeText(std::string_view text);
    void pressBack();
    void minimise();
    void restore();
    /// Any of the above: a touch takes one step, a key two.
    void give(const DriverInput& input);
    /// Is told of each input before the game gets it, at the step that `steps` then tells. One at a time.
    void watchInputs(InputWatcher watcher) { _inputWatcher = std::move(watcher); }
    /// Since the host was made, counted from its first step (`DriverOptions::firstStep`).
    std::int64_t steps() const { return _steps; }

    /// The screen as it is now; throws without the option `render`.
    Bitmap picture() const;
    void savePicture(const std::filesystem::path& file) const;

protected:
    /// One turn of the loop.
    virtual void turn();

private:
    void touch(TouchPhase phase, Point point);
    void key(int keyCode, char32_t character);
    void setActive(bool isActive);

    FaultLog _faults;
    InputWatcher _inputWatcher;
    TemporaryFolder _scratch;
    Ref<HeadlessHost> _host;
    Point _finger;
    std::int64_t _steps = 0;
    Value _debugSection;
};

} // namespace skyrowan
