#pragma once

#include "engine/core/EventDispatcher.h"
#include "engine/core/InUse.h"
#include "engine/host/HostOptions.h"
#include "engine/host/PlayerNotice.h"
#include "engine/time/HostTime.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class Display;
class DisplayObject;
class Files;
class Http;
class Journal;
class MusicPlayer;
class Renderer;
class SaveFile;
class Services;
class Store;

/// The machine as the game sees it, a phone held upright: the loop, the screen, files, stores, the network and the
/// time. Made with `make<SdlHost>` or `make<HeadlessHost>` before anything else, it is the host in use from then on.
/// A process that runs two games side by side makes a host for each, and puts the one whose game it drives in use
/// (`Use`), its time with it.
class Host : public EventDispatcher {
public:
    static constexpr auto ACTIVATE = EventName{"activate"};
    static constexpr auto DEACTIVATE = EventName{"deactivate"};
    /// The last chance to write to the stores.
    static constexpr auto EXITING = EventName{"exiting"};
    /// A sentence for the player: the data is its place in `notices()`. The game shows it in a dialog of its own.
    static constexpr auto NOTICE = EventName{"notice"};

    static constexpr int STEPS_PER_SECOND = 60;
    /// In virtual time, how long the turn after a request was sent waits for its reply. A server on this machine
    /// answers within it however busy the machine is, so the reply comes at the same turn and a run with the same
    /// seed goes the same way; a slower server, or one that hangs, costs this once a request.
    static constexpr Milliseconds NEW_REPLY_PATIENCE = 400;
    /// How finely the host may draw what it draws itself, coarsest first.
    static constexpr std::string_view STAGE_QUALITIES[] = {"low", "medium", "high", "best"};

    enum class Orientation { Portrait, Landscape };

    /// The host in use; throws when there is none.
    static Host& instance();

    /// Puts a host and its time in use for as long as it lasts, and the ones before back at its end.
    class Use {
    public:
        explicit Use(Host& host);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        InUse<Ref<Host>> _host;
        HostTime::Use _time;
    };
    static std::string_view version();

    Host();
    ~Host() override;

    const HostOptions& options() const { return _options; }
    /// Made stopped, at the screen's size; the game starts it.
    Display& display() const { return *_display; }
    Files& files() const { return *_files; }
    /// Waits for the save when it is still being read.
    SaveFile& saveFile();
    /// Why a window has no save, which it tells instead of starting the game; empty when it has one.
    const std::string& saveFailure() const { return _saveFailure; }
    const PlayerNotice& saveFailureNotice() const { return _saveFailureNotice; }
    /// Throws when there is no save; waits for it as `saveFile` does.
    Store& store(const std::string& name);
    /// `SaveFile::holdUntilAccepted`, without waiting for a save that is still being read.
    void holdSaveUntilAccepted();
    Http& http() const { return *_http; }
    Journal& journal() const { return *_journal; }
    /// The phone's services of its game, which `Services` reaches for the host in use; they end with its shutdown.
    Services& services() const { return *_services; }
    /// The running time, the calendar, the timers and the main clock of its game.
    const std::shared_ptr<HostTime>& time() const { return _time; }

    std::string_view manufacturer() const { return "Android Linux"; }
    const std::string& language() const { return _options.language; }
    std::string userAgent() const;
    std::string driverInfo() const;
    Orientation orientation() const;

    /// What draws its game's screen, which is in use while the host is: a null one on a host that draws nothing.
    Renderer& renderer() const { return *_renderer; }
    /// For a host whose window draws, or a tool that measures the drawing: none gives back a null renderer, which a
    /// window's must be before its context closes.
    void installRenderer(std::unique_ptr<Renderer> renderer);
    /// The player of its game's music, made when first asked.
    MusicPlayer& music();

    /// Everything on the screen is drawn through the renderer, whose quads have no coarser way to be drawn, so the
    /// host keeps the quality for those who ask. One of `STAGE_QUALITIES`; throws for another.
    const std::string& stageQuality() const { return _stageQuality; }
    void setStageQuality(std::string_view quality);
    /// The most frames a second that the loop draws. The game's steps stay at `STEPS_PER_SECOND` whatever it is.
    double frameRate() const { return _frameRate; }
    /// Throws for a rate that is not above 0.
    virtual void setFrameRate(double framesPerSecond);
    /// From now on a window that is resized keeps the screen's shape, when the screen is held that way.
    virtual void holdAspectRatio(Orientation orientation) { _heldAspectRatio = orientation; }
    /// None until it is asked for.
    std::optional<Orientation> heldAspectRatio() const { return _heldAspectRatio; }
    /// Empty when it was not given.
    std::string startParameter(const std::string& name) const;

    bool isActive() const { return _isActive; }
    /// Sends `ACTIVATE` or `DEACTIVATE` on a change; the latter also syncs the save to the disk.
    void setActive(bool active);
    bool keepAwake() const { return _keepAwake; }
    virtual void setKeepAwake(bool keepAwake) { _keepAwake = keepAwake; }
    /// Ends the program after this turn.
    void exit() { _isExiting = true; }
    bool isExiting() const { return _isExiting; }

    /// Opens an http(s) address, or a page of the package as a file address, outside the game; false for any other.
    bool openUrl(const std::string& url);
    /// The file address of a page that the package holds, by its path in the package.
    std::optional<std::string> packageFileUrl(const std::string& path) const;
    /// Prints a sentence that must reach the player and sends `NOTICE`, so that the game shows it.
    void tellPlayer(PlayerNotice notice);
    void tellPlayer(const std::string& text) { tellPlayer(PlayerNotice{{}, {}, text}); }
    /// All that was told, in order.
    const std::vector<PlayerNotice>& notices() const { return _notices; }
    /// For a game that cannot start: tells the sentence, shows it alone in the window unless the game has shown it
    /// already, and ends the program with a failure once the player has read it. Repeatable; the first one stands.
    void failToStart(const std::string& sentence, bool isShown = false);
    /// The same for a notice, whose text in the player's language is `shown`.
    void failToStart(PlayerNotice notice, const std::string& shown, bool isShown = false);
    bool hasFailedToStart() const { return _hasFailedToStart; }
    /// The notice that stopped the start; one without a key while none did.
    const PlayerNotice& failure() const { return _failure; }
    /// Shows the failure's sentence again, as the game words it in the player's language, in place of the one shown.
    void restateFailure(const std::string& shown);
    /// A line for developers, on standard error when SKYROWAN_TRACE is set.
    static void trace(std::string_view text);
    /// How the game tells that its first screen takes touches, for a benchmark of the start.
    void setFirstScreenTest(std::function<bool()> test) { _firstScreenTest = std::move(test); }
    bool isFirstScreenShown() const { return _firstScreenTest && _firstScreenTest(); }

    /// Commits the save and lets go of its files and the journal's, so that copies of this process can take them in
    /// turn with `retakeFiles`. No turn may be taken until then.
    void releaseFiles();
    void retakeFiles();

    /// For a host's loop: true when the turns to come would change nothing until an input, a timer or the host itself
    /// wakes the game: no file or transfer is on its way and the display is at rest.
    bool isAtRest() const;
    /// Seconds over which steps would change nothing that can be seen; infinite at rest.
    double stillFor() const;
    /// Counts turns that were not taken while the game was at rest, as if each had been.
    void passTurnsAtRest(std::int64_t turns);

    /// Sends `EXITING`, syncs the save and lets go of the machine; repeatable.
    virtual void shutDown();
    /// Of the program, once shut down: a failure when progress could not be saved.
    int exitStatus() const { return _exitStatus; }

protected:
    /// A real host reads files on a thread and never waits for the network; a virtual one repeats exactly.
    enum class Pace { Real, Virtual };

    void construct(HostOptions options, Pace pace);
    /// For subclasses, once their renderer is installed.
    void createDisplay(int width, int height);
    /// A real host's save is read on a file thread from here on, beside the window's making and the start's first
    /// files, and taken at the first delivery after that or when the game first asks for it. Set the file threads up
    /// first. A host that never calls it reads the save when it is first asked for.
    void readSaveAside();
    /// One turn of the loop, once the time is set: what has arrived, one step of the display, and then `endTurn`.
    void turn();
    /// Commits the stores, unless the host commits after its frames, and frees the objects that were let go.
    void endTurn();
    /// From here on the turns leave their changes to `commitChanges`, which the host's loop calls once its frame is
    /// shown, so that no frame waits for the save.
    void commitAfterFrames() { _commitsAfterFrames = true; }
    /// Writes what the turns since the last commit changed, and syncs when a sync is due.
    void commitChanges();
    virtual bool launchBrowser(const std::string& url) = 0;
    bool isPackageFileUrl(const std::string& url) const;
    /// A window waits for the player to close it or touch it; a virtual host ends at once.
    virtual void onFailedToStart() = 0;

private:
    struct SaveReading;

    /// Makes the save that is being read, or has not been, the game's, with what it told and how it failed.
    void takeSave();
    /// Not while it is being read, nor before: nothing in it has been asked for, so nothing has changed.
    bool isSaveLive() const { return _saveFile && !_isSaveUnread && !_saveReading; }
    void tellOfSave(const PlayerNotice& notice);
    void noteSaveFailure(const Error& error);

    HostOptions _options;
    Pace _pace = Pace::Real;
    std::shared_ptr<HostTime> _time;
    Ref<Display> _display;
    std::unique_ptr<Files> _files;
    std::unique_ptr<SaveFile> _saveFile;
    /// While the save is read on a file thread.
    std::shared_ptr<SaveReading> _saveReading;
    /// The save's folder is locked, but its file is not read yet.
    bool _isSaveUnread = false;
    bool _isSaveHeld = false;
    std::unique_ptr<Http> _http;
    std::unique_ptr<Journal> _journal;
    std::unique_ptr<Services> _services;
    std::unique_ptr<Renderer> _renderer;
    Ref<MusicPlayer> _music;
    std::int64_t _turnsSinceSync = 0;
    bool _commitsAfterFrames = false;
    std::string _stageQuality = "high";
    double _frameRate = STEPS_PER_SECOND;
    std::optional<Orientation> _heldAspectRatio;
    bool _isActive = true;
    bool _keepAwake = false;
    bool _isExiting = false;
    bool _isShutDown = false;
    bool _hasFailedToStart = false;
    int _exitStatus = 0;
    std::function<bool()> _firstScreenTest;
    std::vector<PlayerNotice> _notices;
    std::string _saveFailure;
    /// Why the save could not be used, as the player is told it.
    PlayerNotice _saveFailureNotice;
    PlayerNotice _failure;
    Ref<DisplayObject> _failureShown;
};

} // namespace skyrowan
