#pragma once

#include "engine/host/Host.h"

#include <vector>

namespace skyrowan {

class GlWindow;

/// How a headless game differs from one run to the next.
struct HeadlessOptions {
    /// Seeds the general random source and offsets the running time.
    std::uint32_t seed = 1;
    /// Draws through offscreen GLES, so that pictures can be taken.
    bool render = false;
    /// The calendar at the start, in milliseconds since 1970.
    Milliseconds date = 1'768'478'400'000;
    /// The steps and the time let jump that the running time starts from, as for a game that is to come to a moment
    /// of another's at its very step (`HeadlessHost::goOnFrom`).
    std::int64_t steps = 0;
    Milliseconds skipped = 0;
};

/// Where a headless game stands in its time and its chance, for a game in another process to go on from
/// (`HeadlessHost::goOnFrom`).
struct HeadlessMoment {
    std::uint32_t seed = 1;
    /// The host's steps and the time it let jump, which make its running time.
    std::int64_t steps = 0;
    Milliseconds skipped = 0;
    Milliseconds calendar = 0;
    Milliseconds utcOffset = 0;
    /// The numbers drawn from each random stream since its seed.
    std::uint64_t rulesDraws = 0;
    std::uint64_t showDraws = 0;
};

/// The host of tests and bots: time passes only when it is told to, and as fast as the machine allows, except while
/// an HTTP request is under way.
class HeadlessHost : public Host {
public:
    HeadlessHost();
    ~HeadlessHost() override;
    /// The screen is 540x960 and the language English unless the options say otherwise.
    void construct(HostOptions options, HeadlessOptions headless = {});

    /// One turn of the loop, 1/60 s later. It draws nothing: see `draw` and `Display::snapshot`.
    void step();
    /// Draws a frame if anything has changed, as a window would; says whether it did.
    bool draw();
    /// Waits until the driver has finished what was drawn.
    void finishDrawing();
    /// Lets other threads hand pictures to the driver, as a window's host does once it has shown its first picture,
    /// and waits until they can. Nothing without a renderer.
    void prepareSharedContexts();
    /// Lets the running time and the calendar jump, as when a phone sleeps; the clocks of the display do not.
    void skipTime(Milliseconds duration);
    /// Goes on as if the game had been launched with that seed: both random sources stand where that seed
    /// takes it in as many draws, and the running time and the timers move by the change of its offset. A copy of a
    /// game that is set up once so plays what a launch with that seed plays, when the set-up did not depend on it.
    void reseed(std::uint32_t seed);
    /// Where this game stands now.
    HeadlessMoment moment() const;
    /// What the running time is after so many steps and so much time let jump.
    static Milliseconds runningTimeAt(std::uint32_t seed, std::int64_t steps, Milliseconds skipped);
    /// Goes on from where another game stood: its running time, its calendar and both random streams are that game's
    /// from here, and the timers keep what is left of their waits. With the same save and the same touches from here
    /// on, this game plays what that one played.
    void goOnFrom(const HeadlessMoment& moment);

    const std::vector<std::string>& openedUrls() const { return _openedUrls; }

    void shutDown() override;

private:
    bool launchBrowser(const std::string& url) override;
    void onFailedToStart() override { exit(); }
    void publishTime();

    HeadlessOptions _headless;
    std::unique_ptr<GlWindow> _window;
    std::int64_t _steps = 0;
    Milliseconds _skipped = 0;
    std::vector<std::string> _openedUrls;
};

} // namespace skyrowan
