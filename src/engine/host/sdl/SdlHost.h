#pragma once

#include "engine/host/FramePacer.h"
#include "engine/host/Host.h"
#include "engine/render/DrawState.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

union SDL_Event;
struct SDL_Cursor;

namespace skyrowan {

class GlWindow;

/// The desktop standing in for a phone: a window, the mouse, real time and real sound.
class SdlHost : public Host {
public:
    SdlHost();
    ~SdlHost() override;
    /// Throws a sentence for the player when the machine or the save folder cannot be used.
    void construct(HostOptions options);

    /// Runs the loop until the game exits or the window is closed, and shuts down.
    void run();

    void setKeepAwake(bool keepAwake) override;
    void setFrameRate(double framesPerSecond) override;
    void holdAspectRatio(Orientation orientation) override;
    void shutDown() override;

private:
    using Moment = std::chrono::steady_clock::time_point;

    bool launchBrowser(const std::string& url) override;
    void onFailedToStart() override {}
    void handleEvents();
    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    /// Lets the file threads wake the loop when their work ends.
    void listenToFiles();
    void makeShaderAhead();
    void waitForWork(std::optional<Moment> look);
    void waitForEvent(Moment until);
    void takeDueTurns();
    void publishTime();
    /// True when it has drawn a frame.
    bool draw();
    /// By the last frame drawn.
    std::int64_t paintedPixels() const;
    bool isFramePending() const;
    PixelRect screen() const;
    /// The largest part of the window that has the screen's shape.
    PixelRect screenArea() const;

    std::unique_ptr<GlWindow> _window;
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> _handCursor{nullptr, nullptr};
    /// Whether a frame has been shown yet.
    bool _hasPresented = false;
    bool _hasMadeShaders = false;
    Moment _launch = std::chrono::steady_clock::now();
    Moment _nextTurn = _launch;
    FramePacer _frames;
    bool _isExposed = true;
    /// The event with which a file thread wakes the loop, and whether one is on its way: one wakes it for all.
    std::uint32_t _filesEvent = 0;
    std::shared_ptr<std::atomic<bool>> _isFilesEventSent = std::make_shared<std::atomic<bool>>(false);
};

} // namespace skyrowan
