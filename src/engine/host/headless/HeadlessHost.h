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
