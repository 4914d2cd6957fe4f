#include "engine/host/Host.h"

#include "engine/audio/MusicPlayer.h"
#include "engine/core/Error.h"
#include "engine/core/ErrorOutput.h"
#include "engine/core/Faults.h"
#include "engine/core/PerThread.h"
#include "engine/display/Display.h"
#include "engine/display/Stage.h"
#include "engine/host/Files.h"
#include "engine/host/Http.h"
#include "engine/host/PlainNotice.h"
#include "engine/host/SaveFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/TexturePage.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/services/Journal.h"
#include "engine/services/Services.h"
#include "engine/time/Activity.h"
#include "engine/time/SystemTime.h"

#include <cmath>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <future>

namespace skyrowan {
namespace {

/// A game that is never closed properly still gets a backup this often.
constexpr std::int64_t TURNS_BETWEEN_SYNCS = 5 * 60 * Host::STEPS_PER_SECOND;

Ref<Host> current;

/// Blocks this large are mapped on their own and given back when freed. By default the C library raises the bound
/// to the largest block freed so far, and so keeps the next file text or pixel buffer of that size in the heap for
/// good: a drawn level then stood 8 MiB higher at its peak. A game that draws nothing, such as a bot's, keeps the
/// default, which spares it a tenth of its time in mapping and zeroing fresh pages.
constexpr int LARGEST_HEAP_BLOCK = 128 * 1024;
/// Free room at the heap's top that is kept rather than given back. The software driver takes some 10 MiB of small
/// blocks for a frame of many quads and frees them at the frame's end; given back at once, as the bound of the
/// large blocks above leaves it (128 KiB), they came back at every frame as fresh pages that the kernel mapped and
/// zeroed, a seventh of the game thread's time with 20,000 sprites. Blocks mapped on their own do not use the kept
/// room, so it is bounded near what such a frame needs: at 32 MiB a drawn level's peak stood about a MiB higher.
constexpr int KEPT_HEAP_TOP = 16 * 1024 * 1024;

void keepLargeBlocksOutOfTheHeap() {
    mallopt(M_MMAP_THRESHOLD, LARGEST_HEAP_BLOCK);
    mallopt(M_TRIM_THRESHOLD, KEPT_HEAP_TOP);
}

} // namespace

Host& Host::instance() {
    return *current;
}

Host::Use::Use(Host& host) : _host(current, Ref(&host)), _time(host._time) {
    Renderer::setInUse(host._renderer.get());
    Display::setInUse(host._display.get());
}

Host::Use::~Use() {
    // The host before comes back as the members go, and shows its display through its renderer as they are now.
    const Ref<Host>& before = _host.before();
    Renderer::setInUse(before ? before->_renderer.get() : nullptr);
    Display::setInUse(before ? before->_display.get() : nullptr);
}

std::string_view Host::version() {
    return SKYROWAN_VERSION;
}

/// A save being read on a file thread, and what it told meanwhile, which is told again on the game's thread.
struct Host::SaveReading {
    std::promise<void> ended;
    std::future<void> end = ended.get_future();
    std::vector<PlayerNotice> notices;
    std::exception_ptr failure;
};

Host::Host() : _services(std::make_unique<Services>()), _renderer(std::make_unique<NullRenderer>()) {}

Host::~Host() {
    // The pages' reader runs on the files, which go with the host.
    TexturePage::setReader({});
    // The file thread reads into the save, which must outlive it.
    if (_saveReading) {
        _saveReading->end.wait();
    }
}

void Host::construct(HostOptions options, Pace pace) {
    _options = std::move(options);
    _options.completeFromSystem();
    _pace = pace;
    // Here, before the audio device's libraries are loaded beside the start, whose loading would hold the entry up.
    enterPerThreadObjects();
    // A game made beside another that runs keeps time of its own. One that follows a game that has ended goes on
    // with the time of the process and of the games before it, on which the timers still running keep what is left
    // of their waits; the running time only ever moves forward, so it starts again from nothing.
    const bool isBesideAnother = current && !current->_isShutDown;
    _time = isBesideAnother ? std::make_shared<HostTime>() : HostTime::inUseShared();
    HostTime::setInUse(_time);
    // A game starts in the foreground, whatever a game before it on the same time was left in; what waited for that
    // one to return there is its own.
    _time->isInForeground = true;
    _time->callsWhenActive.clear();
    SystemTime::launch();
    _files = std::make_unique<Files>(_options.packageFolder,
                                     pace == Pace::Real ? Files::Threading::FileThread : Files::Threading::NextTurn);
    const SaveFile::Notice tell = [this](const PlayerNotice& notice) { tellOfSave(notice); };
    try {
        if (pace == Pace::Virtual) {
            _saveFile = std::make_unique<SaveFile>(_options.saveFolder, tell);
        } else {
            // The lock at once, so that a second copy of the game is refused before it shows anything.
            _saveFile = std::make_unique<SaveFile>(_options.saveFolder, tell, SaveFile::ReadLater{});
            _isSaveUnread = true;
        }
    } catch (const Error& error) {
        // A window tells the player once it stands; tests and bots want the error itself.
        if (pace == Pace::Virtual) {
            throw;
        }
        noteSaveFailure(error);
    }
    if (pace == Pace::Real) {
        TexturePage::setReader([files = _files.get()](std::function<void()> read, std::function<void()> onRead) {
            // A page's drawing takes its pixels whenever they come, so no other file's callback waits for them.
            files->runAside(std::move(read), callback([onRead = std::move(onRead)] { onRead(); }));
        });
    }
    _http = std::make_unique<Http>(userAgent());
    _journal = std::make_unique<Journal>(_options.saveFolder / "services.jsonl");
    current = this;
    Renderer::setInUse(_renderer.get());
}

void Host::installRenderer(std::unique_ptr<Renderer> renderer) {
    // The one before goes once the new one is in use.
    const std::unique_ptr<Renderer> before =
        std::exchange(_renderer, renderer ? std::move(renderer) : std::make_unique<NullRenderer>());
    if (current.get() == this) {
        Renderer::setInUse(_renderer.get());
    }
}

MusicPlayer& Host::music() {
    if (!_music) {
        _music = make<MusicPlayer>();
    }
    return *_music;
}

void Host::createDisplay(int width, int height) {
    _options.width = width;
    _options.height = height;
    if (Renderer::current().drawsPixels()) {
        keepLargeBlocksOutOfTheHeap();
    }
    _display = make<Display>(width, height);
}

void Host::readSaveAside() {
    if (!std::exchange(_isSaveUnread, false)) {
        return;
    }
    const auto reading = _saveReading = std::make_shared<SaveReading>();
    _files->runInBackground(
        [reading, save = _saveFile.get()] {
            try {
                save->read();
                // Beside the start: an empty save's first commit would otherwise wait for the disk on the way to the
                // first screen.
                save->beginLogAside();
            } catch (...) {
                reading->failure = std::current_exception();
            }
            reading->ended.set_value();
        },
        callback(this, [this](const std::string&) { takeSave(); }));
}

void Host::takeSave() {
    std::exception_ptr failure;
    if (std::exchange(_isSaveUnread, false)) {
        try {
            _saveFile->read();
        } catch (...) {
            failure = std::current_exception();
        }
    } else if (_saveReading) {
        _saveReading->end.wait();
        const std::shared_ptr<SaveReading> reading = std::exchange(_saveReading, nullptr);
        failure = reading->failure;
        for (PlayerNotice& notice : reading->notices) {
            tellPlayer(std::move(notice));
        }
    } else {
        return;
    }
    if (!failure) {
        if (_isSaveHeld) {
            _saveFile->holdUntilAccepted();
        }
        return;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const Error& error) {
        _saveFile.reset();
        noteSaveFailure(error);
        failToStart(_saveFailureNotice, _saveFailure);
    }
}

void Host::noteSaveFailure(const Error& error) {
    _saveFailure = error.what();
    const auto* notice = dynamic_cast<const NoticeError*>(&error);
    _saveFailureNotice = notice ? notice->notice() : PlayerNotice{{}, {}, _saveFailure};
}

void Host::tellOfSave(const PlayerNotice& notice) {
    // Told on the file thread that reads the save; the game hears of it once it takes the save.
    if (_saveReading) {
        _saveReading->notices.push_back(notice);
    } else {
        tellPlayer(notice);
    }
}

SaveFile& Host::saveFile() {
    takeSave();
    return *_saveFile;
}

void Host::holdSaveUntilAccepted() {
    if (_saveFile && !_isSaveUnread && !_saveReading) {
        _saveFile->holdUntilAccepted();
    } else {
        _isSaveHeld = true;
    }
}

Store& Host::store(const std::string& name) {
    takeSave();
    if (!_saveFile) {
        throw Error("There is no save: {}", _saveFailure);
    }
    return _saveFile->store(name);
}

std::string Host::userAgent() const {
    return fmt::format("Skyrowan/{} (Android; Linux; {})", version(), language());
}

std::string Host::driverInfo() const {
    return Renderer::current().driverInfo();
}

Host::Orientation Host::orientation() const {
    return _options.width > _options.height ? Orientation::Landscape : Orientation::Portrait;
}

void Host::setStageQuality(std::string_view quality) {
    if (std::ranges::find(STAGE_QUALITIES, quality) == std::end(STAGE_QUALITIES)) {
        throw Error("\"{}\" is not a stage quality", quality);
    }
    _stageQuality = quality;
}

void Host::setFrameRate(double framesPerSecond) {
    if (!(framesPerSecond > 0)) {
        throw Error("a frame rate of {} frames a second", framesPerSecond);
    }
    _frameRate = framesPerSecond;
}

std::string Host::startParameter(const std::string& name) const {
    const auto found = _options.startParameters.find(name);
    return found == _options.startParameters.end() ? "" : found->second;
}

void Host::setActive(bool active) {
    if (std::exchange(_isActive, active) == active) {
        return;
    }
    if (active) {
        guarded([this] { dispatch(ACTIVATE); });
        Activity::setActive(true);
        return;
    }
    guarded([this] { _display->cancelTouches(); });
    Activity::setActive(false);
    guarded([this] { dispatch(DEACTIVATE); });
    takeSave();
    if (_saveFile) {
        _saveFile->sync();
    }
}

void Host::tellPlayer(PlayerNotice notice) {
    printErrorLine(notice.english);
    _notices.push_back(std::move(notice));
    guarded([this] { dispatch(NOTICE, static_cast<double>(_notices.size() - 1)); });
}

void Host::failToStart(const std::string& sentence, bool isShown) {
    failToStart(PlayerNotice{{}, {}, sentence}, sentence, isShown);
}

void Host::failToStart(PlayerNotice notice, const std::string& shown, bool isShown) {
    if (std::exchange(_hasFailedToStart, true)) {
        return;
    }
    _exitStatus = EXIT_FAILURE;
    _failure = notice;
    tellPlayer(std::move(notice));
    if (_display && !isShown) {
        restateFailure(shown);
    }
    onFailedToStart();
}

void Host::restateFailure(const std::string& shown) {
    if (!_display) {
        return;
    }
    if (_failureShown) {
        _failureShown->removeFromParent();
    }
    _failureShown = makePlainNotice(shown, _options.width, _options.height);
    _display->overlay()->addChild(_failureShown);
}

bool Host::openUrl(const std::string& url) {
    return (Http::isWebAddress(url) || isPackageFileUrl(url)) && launchBrowser(url);
}

std::optional<std::string> Host::packageFileUrl(const std::string& path) const {
    std::error_code error;
    const std::filesystem::path file = std::filesystem::canonical(_files->resolve(path), error);
    if (error || !std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    const std::string url = "file://" + file.string();
    return isPackageFileUrl(url) ? std::optional(url) : std::nullopt;
}

// Only a page that the package itself holds may open, whatever the address says to reach beyond it.
bool Host::isPackageFileUrl(const std::string& url) const {
    constexpr std::string_view SCHEME = "file://";
    if (!url.starts_with(SCHEME)) {
        return false;
    }
    const std::string path = url.substr(SCHEME.size(), url.find_first_of("?#") - SCHEME.size());
    std::error_code error;
    const std::filesystem::path file = std::filesystem::canonical(path, error);
    const std::filesystem::path package = std::filesystem::canonical(_files->resolve(""), error);
    if (error || path.find('%') != std::string::npos) {
        return false;
    }
    const auto [packageEnd, fileAt] = std::mismatch(package.begin(), package.end(), file.begin(), file.end());
    return packageEnd == package.end() && fileAt != file.end() && std::filesystem::is_regular_file(file, error);
}

void Host::trace(std::string_view text) {
    static const bool IS_ON = std::getenv("SKYROWAN_TRACE") != nullptr;
    if (IS_ON) {
        printErrorLine(text);
    }
}

void Host::turn() {
    _files->deliver();
    if (_pace == Pace::Virtual) {
        _http->deliver(1000 / STEPS_PER_SECOND, NEW_REPLY_PATIENCE);
    } else {
        _http->deliver(0);
    }
    guarded([this] { _display->advance(1.0 / STEPS_PER_SECOND); });
    endTurn();
}

void Host::endTurn() {
    if (isSaveLive()) {
        ++_turnsSinceSync;
        if (!_commitsAfterFrames) {
            commitChanges();
        }
    }
    Counted::collect();
}

void Host::commitChanges() {
    if (!isSaveLive()) {
        return;
    }
    _saveFile->commit();
    if (_turnsSinceSync >= TURNS_BETWEEN_SYNCS) {
        _turnsSinceSync = 0;
        _saveFile->sync();
    }
}

bool Host::isAtRest() const {
    return std::isinf(stillFor());
}

double Host::stillFor() const {
    return _files->isBusy() || _http->isBusy() ? 0 : _display->stillFor();
}

void Host::passTurnsAtRest(std::int64_t turns) {
    if (turns <= 0) {
        return;
    }
    guarded([&] { _display->passTime(static_cast<double>(turns) / STEPS_PER_SECOND); });
    // A sync that fell due meanwhile is taken at the next turn.
    _turnsSinceSync = std::min(_turnsSinceSync + turns, TURNS_BETWEEN_SYNCS - 1);
}

void Host::releaseFiles() {
    takeSave();
    if (_saveFile) {
        _saveFile->release();
    }
    _journal->close();
}

void Host::retakeFiles() {
    takeSave();
    if (_saveFile) {
        _saveFile->retake();
    }
}

void Host::shutDown() {
    if (std::exchange(_isShutDown, true)) {
        return;
    }
    takeSave();
    guarded([this] { dispatch(EXITING); });
    if (_saveFile) {
        _saveFile->sync();
        if (_saveFile->remindOfUnsavedProgress(true)) {
            _exitStatus = EXIT_FAILURE;
        }
    }
    _http.reset();
    TexturePage::setReader({});
    _files.reset();
    _saveFile.reset();
    _services->uninstallAll();
}

} // namespace skyrowan
