/*
 * Shows a film in an overlay above the game. play() settles the path, takes a snapshot of the
 * stage if that is wanted, builds a hidden overlay and opens a stream, whose events then take
 * over: ready leads through layOut() to startPlayback(), a missing file or a failure to stop().
 * While the film runs, the main clock calls advance(), which chooses the picture by elapsed time
 * and notices the end. A skip, a failure and the natural end all go through stop(), which cancels
 * everything held in the one scope, brings the game back if it was hidden and reports completion.
 */
#include "game/ui/widgets/VideoContainer.h"

#include "engine/audio/SoundChannel.h"
#include "engine/display/Button.h"
#include "engine/display/Display.h"
#include "engine/display/Image.h"
#include "engine/display/RenderTexture.h"
#include "engine/display/input/TouchEvent.h"
#include "engine/media/VideoStream.h"
#include "engine/render/Texture.h"
#include "engine/time/Clock.h"
#include "engine/time/SystemTime.h"
#include "foundation/Log.h"
#include "foundation/utils/StringUtils.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/SettingsConfig.h"
#include "game/shell/device/DeviceServicesUtil.h"
#include "game/shell/sound/Sounds.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

constexpr double HOVER_SCALE = 1.1;
constexpr double PRESSED_SCALE = 0.9;
constexpr int SKIP_PICTURE_SIZE = 128;

/// The skip button's picture, which belongs to the program rather than to any package: two white arrows on a plum
/// disc with a light rim.
Ref<Texture> skipPicture() {
    // Starts fully transparent, so the pixels that the loop skips outside the disc need no
    // writing.
    Bitmap bitmap = Bitmap::filled(SKIP_PICTURE_SIZE, SKIP_PICTURE_SIZE, 0, 0);
    const double middle = SKIP_PICTURE_SIZE / 2.0;
    const double radius = middle - 2;
    const auto insideArrow = [](double x, double y, double left) {
        // An arrow pointing right, 30 wide and 44 high, its left edge at `left`.
        return x >= left && x <= left + 30 && std::abs(y) <= 22 * (1 - (x - left) / 30);
    };
    for (int y = 0; y < SKIP_PICTURE_SIZE; ++y) {
        for (int x = 0; x < SKIP_PICTURE_SIZE; ++x) {
            // Measured from the pixel's centre, hence the half.
            const double dx = x + 0.5 - middle;
            const double dy = y + 0.5 - middle;
            const double distance = std::hypot(dx, dy);
            // Smooths the edge over one pixel: with a radius of 62, a distance of 61.5 gives 1, 62
            // gives 0.5 and 62.5 gives 0.
            const double coverage = std::clamp(radius - distance + 0.5, 0.0, 1.0);
            if (coverage <= 0) {
                continue;
            }
            const bool isRim = distance > radius - 7;
            const bool isArrow = insideArrow(dx, dy, -29) || insideArrow(dx, dy, -1);
            const std::uint32_t rgb = isRim ? 0xfff6e0 : isArrow ? 0xffffff : 0x2a1040;
            // The disc lets a fifth of what lies behind shine through; rim and arrows are opaque
            // up to the smoothed edge.
            const double alpha = (isRim || isArrow ? 1.0 : 0.8) * coverage;
            auto* pixel = &bitmap.pixels[(static_cast<std::size_t>(y) * SKIP_PICTURE_SIZE + x) * 4];
            // The colours are stored already multiplied by alpha: inside the disc, red 42 at alpha
            // 0.8 becomes 33.
            pixel[0] = static_cast<std::uint8_t>(((rgb >> 16) & 0xff) * alpha);
            pixel[1] = static_cast<std::uint8_t>(((rgb >> 8) & 0xff) * alpha);
            pixel[2] = static_cast<std::uint8_t>((rgb & 0xff) * alpha);
            pixel[3] = static_cast<std::uint8_t>(255 * alpha);
        }
    }
    return Texture::fromBitmap(std::move(bitmap));
}

// Parts that are not numbers count as 0, so "9.x" gives 9 and 0.
std::vector<int> versionParts(const std::string& version) {
    std::vector<int> parts;
    for (const std::string& part : StringUtils::split(version, ".")) {
        const double number = parseNumber(part);
        parts.push_back(std::isfinite(number) ? toInt32(number) : 0);
    }
    return parts;
}

Display& display() {
    return *Display::current();
}

} // namespace

void VideoContainerConfig::describe(Members<VideoContainerConfig>& members) {
    members.field("path", &VideoContainerConfig::path);
    members.field("skipByStage", &VideoContainerConfig::skipByStage);
    members.field("buttonEnable", &VideoContainerConfig::buttonEnable);
    members.field("bindButtonToVideo", &VideoContainerConfig::bindButtonToVideo);
    members.field("buttonScale", &VideoContainerConfig::buttonScale);
    members.field("buttonDistanceX", &VideoContainerConfig::buttonDistanceX);
    members.field("buttonDistanceY", &VideoContainerConfig::buttonDistanceY);
    members.field("gpuStageVisible", &VideoContainerConfig::gpuStageVisible);
    members.field("requiredAndroidVersion", &VideoContainerConfig::requiredAndroidVersion);
}

// With the path "video/{0}.mp4", the address "intro" becomes "video/intro.mp4".
std::string VideoContainer::resolvedPath(const std::string& url, const VideoContainerConfig& config) {
    return config.path.empty() ? url : StringUtils::replaceFirst(config.path, "{0}", url);
}

bool VideoContainer::meetsVersion(const std::string& deviceVersion, const std::string& requiredVersion) {
    if (requiredVersion.empty() || deviceVersion.empty() || deviceVersion == "n/a") {
        return true;
    }
    const std::vector<int> device = versionParts(deviceVersion);
    const std::vector<int> required = versionParts(requiredVersion);
    for (std::size_t i = 0; i < std::min(device.size(), required.size()); ++i) {
        // The first differing part decides, as a number and not as text: 10 beats 9.1. When all
        // shared parts are equal the version is accepted, so 8.1 meets 8.1.2.
        if (device[i] != required[i]) {
            return device[i] > required[i];
        }
    }
    return true;
}

Rectangle VideoContainer::videoBounds(double screenWidth, double screenHeight, double videoWidth, double videoHeight) {
    // The smaller ratio keeps the whole picture in sight. A 500 by 200 video on a 1000 by 800
    // screen is scaled by min(2, 4) = 2 and lands at (0, 200), 1000 by 400.
    const double scale = std::min(screenWidth / videoWidth, screenHeight / videoHeight);
    const double width = videoWidth * scale;
    const double height = videoHeight * scale;
    return {(screenWidth - width) / 2, (screenHeight - height) / 2, width, height};
}

void VideoContainer::play(const std::string& url, Callback<> onComplete, const Value& config) {
    if (url.empty() || _stream) {
        return;
    }
    _config = make<VideoContainerConfig>(config);
    _url = resolvedPath(url, *_config);
    _onComplete = std::move(onComplete);
    // Must be cleared before the version check, because stop() calls back only while this is
    // false.
    _hasCompleted = false;
    // On a system that is too old nothing has been built yet, so stop() does little more than call
    // back, and the caller goes on as after a film.
    if (!meetsVersion(DeviceServicesUtil::deviceOS(), _config->requiredAndroidVersion)) {
        stop();
        return;
    }
    // Taken while the game is still visible; startPlayback() hides the root that is drawn here.
    if (_config->gpuStageVisible) {
        const auto snapshot = make<RenderTexture>(DisplayManager::stageWidth(), DisplayManager::stageHeight());
        snapshot->draw(*display().root());
        _snapshot = snapshot;
    }
    _scope.listen(display().overlay().get(), Stage::RESIZE, callback(this, &VideoContainer::layOut));
    _scope.listen(context().bus(), GameEvents::ORIENTATION_CHANGED, callback(this, &VideoContainer::layOut));
    buildOverlay();
    _stream = make<VideoStream>();
    // The listeners are in place before open(), so that no event it raises goes unheard.
    _scope.listen(_stream.get(), VideoStream::READY, callback(this, &VideoContainer::onReady));
    _scope.listen(_stream.get(), VideoStream::NOT_FOUND, callback(this, &VideoContainer::onNotFound));
    _scope.listen(_stream.get(), VideoStream::FAILED, callback(this, &VideoContainer::onFailed));
    _stream->open(_url);
}

// May be called at any stage of a playback. Each part is checked, and cleared as it is taken down,
// so a second call finds nothing left to do.
void VideoContainer::stop() {
    // Comes first, so that no clock call, touch or stream event reaches a half dismantled player.
    _scope.cancel();
    if (_sound) {
        std::exchange(_sound, nullptr)->stop();
    }
    if (_stream) {
        std::exchange(_stream, nullptr)->close();
    }
    // Only startPlayback() hides the game and silences it, so a stop before that leaves the root
    // and the sounds alone.
    if (_isPlaying) {
        _isPlaying = false;
        showGame(true);
        if (!display().isStarted()) {
            display().start();
        }
        context().get<Sounds>().resumeAllSounds();
    }
    if (_overlay) {
        std::exchange(_overlay, nullptr)->removeFromParent(true);
    }
    _picture = nullptr;
    _backdrop = nullptr;
    _skipButton = nullptr;
    _snapshot = nullptr;
    // Comes last, with the flag set before the call: the stream is gone by now, so a play() made
    // from the callback is not ignored.
    if (!std::exchange(_hasCompleted, true)) {
        _onComplete.callOnce();
    }
}

void VideoContainer::onReady() {
    const auto& info = _stream->info();
    Log::log("VideoContainer", "metadata", info.width, "x", info.height, info.duration, "s");
    // The stream's info now holds the film's size, which the layout made from here on needs.
    layOut();
    startPlayback();
}

void VideoContainer::onNotFound() {
    Log::error("Video stream not found", _url);
    stop();
}

void VideoContainer::onFailed(const Value& reason) {
    Log::error("VideoContainer", "error:", reason.toString());
    stop();
}

void VideoContainer::startPlayback() {
    _isPlaying = true;
    layOut();
    _overlay->setVisible(true);
    display().overlay()->addChild(_overlay);
    showGame(false);
    context().get<Sounds>().stopAllSounds();
    // The film's sound is one of the game's sounds, which the player may have switched off.
    if (_stream->sound() && SettingsConfig::Sound()) {
        _sound = _stream->sound()->play();
    }
    // The film's time counts from here, after the sound was started, so that pictures and sound
    // begin together.
    _startSeconds = static_cast<double>(SystemTime::runningTime()) / 1000;
    _scope.hold(Clock::main().repeatCall(callback(this, &VideoContainer::advance), 0));
    // Shows the first picture at once instead of waiting for the clock.
    advance();
}

void VideoContainer::advance() {
    // stop() drops the stream, so there may be none left to read.
    if (!_stream) {
        return;
    }
    const double seconds = static_cast<double>(SystemTime::runningTime()) / 1000 - _startSeconds;
    // Without a picture for this moment the last one stays, and a picture that is already shown is
    // not set again.
    if (const Ref<Texture> picture = _stream->pictureAt(seconds); picture && picture != _picture->texture()) {
        _picture->setTexture(picture);
        _picture->setWidth(_videoRectangle.width);
        _picture->setHeight(_videoRectangle.height);
    }
    if (_stream->hasEnded(seconds)) {
        Log::log("Video complete");
        stop();
    }
}

// The order of the children is their stacking: touch area, backdrop, picture, skip button. The
// overlay stays hidden and off the display until startPlayback().
void VideoContainer::buildOverlay() {
    _overlay = make<Sprite>();
    _overlay->setVisible(false);
    // An invisible quad that layOut() stretches over the screen. Backdrop and picture are
    // untouchable, so taps on them fall through to it.
    const auto catcher = make<Quad>(1, 1, 0);
    catcher->setAlpha(0);
    catcher->setName("touchArea");
    _overlay->addChild(catcher);
    if (_snapshot) {
        _backdrop = make<Sprite>();
        _backdrop->setTouchable(false);
        _overlay->addChild(_backdrop);
    }
    _picture = make<Image>(Texture::fromColor(2, 2, 0));
    _picture->setTouchable(false);
    _picture->setName("video");
    _overlay->addChild(_picture);
    if (_config->buttonEnable) {
        _skipButton = make<Button>(skipPicture());
        _skipButton->setScaleWhenOver(HOVER_SCALE);
        _skipButton->setScaleWhenDown(PRESSED_SCALE);
        _skipButton->setName("skipButton");
        _scope.listen(_skipButton.get(), Button::TRIGGERED, callback(this, &VideoContainer::stop));
        _overlay->addChild(_skipButton);
    }
    if (_config->skipByStage) {
        _scope.listen(_overlay.get(), TouchEvent::TOUCH, callback(this, &VideoContainer::onOverlayTouch));
    }
}

// Runs when the stream is ready, when playback starts and whenever the window or the orientation
// changes, so it has to work before the film's size is known.
void VideoContainer::layOut() {
    if (!_overlay) {
        return;
    }
    const double width = DisplayManager::stageWidth();
    const double height = DisplayManager::stageHeight();
    // The overlay measures the window in its pixels; the layout measures the screen as the game does.
    const Stage& native = *display().overlay();
    // With a window 2000 pixels wide and a stage 1000 wide the overlay is scaled by 2, and its
    // children can be placed in the game's units.
    _overlay->setScaleX(native.stageWidth() / width);
    _overlay->setScaleY(native.stageHeight() / height);
    const auto& catcher = _overlay->getChildByName("touchArea");
    catcher->setWidth(width);
    catcher->setHeight(height);
    const auto& info = _stream ? _stream->info() : VideoDecoder::Info{};
    // Until the stream knows a real size, the film's rectangle is left as it is.
    if (info.width > 1 && info.height > 1) {
        _videoRectangle = videoBounds(width, height, info.width, info.height);
        _picture->setX(_videoRectangle.x);
        _picture->setY(_videoRectangle.y);
        _picture->setWidth(_videoRectangle.width);
        _picture->setHeight(_videoRectangle.height);
    }
    placeBackdrop();
    placeSkipButton();
}

void VideoContainer::placeBackdrop() {
    if (!_backdrop) {
        return;
    }
    // The bands depend on both the screen and the film's rectangle, so each layout cuts them anew.
    _backdrop->removeChildren(0, -1, true);
    const double width = DisplayManager::stageWidth();
    const double height = DisplayManager::stageHeight();
    // The snapshot covers the screen from its top-left corner; the film's rectangle is left out of it.
    const double scale = std::max(width / _snapshot->width(), height / _snapshot->height());
    const Rectangle& film = _videoRectangle;
    std::vector<Rectangle> bands;
    if (film.width <= 0 || film.height <= 0) {
        bands.push_back({0, 0, width, height});
    } else {
        // Top and bottom bands take the full width, the side bands only the film's height, so none
        // overlap. A film at (0, 200), 1000 by 400, on a 1000 by 800 screen leaves two bands 200
        // high; the side bands have no width and are skipped.
        bands = {{0, 0, width, film.y},
                 {0, film.bottom(), width, height - film.bottom()},
                 {0, film.y, film.x, film.height},
                 {film.right(), film.y, width - film.right(), film.height}};
    }
    for (const Rectangle& band : bands) {
        if (band.width <= 0 || band.height <= 0) {
            continue;
        }
        // Bands are in screen units, and dividing by the scale finds the same place in the
        // snapshot. The piece is then enlarged by that scale, so it fills its band exactly.
        const TextureRegion region{.area = {band.x / scale, band.y / scale, band.width / scale, band.height / scale}};
        const auto piece = make<Image>(Texture::fromTexture(*_snapshot, region));
        piece->setTouchable(false);
        piece->setX(band.x);
        piece->setY(band.y);
        piece->setScale(scale);
        _backdrop->addChild(piece);
    }
}

void VideoContainer::placeSkipButton() {
    if (!_skipButton) {
        return;
    }
    const double width = DisplayManager::stageWidth();
    const double height = DisplayManager::stageHeight();
    // The height read next includes the current scale, so it is reset first; otherwise a repeated
    // layout would build on the last one's result.
    _skipButton->setScale(1);
    _skipButton->setScale(_config->buttonScale * std::min(width, height) / _skipButton->height());
    const double buttonWidth = _skipButton->width();
    const double buttonHeight = _skipButton->height();
    const double inset = std::min(buttonWidth, buttonHeight);
    // While the film's rectangle is empty the button keeps to the screen's corner, even if it is
    // bound to the video.
    const bool onVideo = _config->bindButtonToVideo && _videoRectangle.width > 0;
    const double right = onVideo ? _videoRectangle.right() : width;
    const double bottom = onVideo ? _videoRectangle.bottom() : height;
    // By default, on a 1000 by 800 screen, the square button is 0.15 * 800 = 120 wide and its
    // inset 0.25 * 120 = 30, so x is 1000 - 120 - 30 = 850.
    _skipButton->setX(right - buttonWidth - inset * _config->buttonDistanceX);
    _skipButton->setY(bottom - buttonHeight - inset * _config->buttonDistanceY);
}

void VideoContainer::onOverlayTouch(TouchEvent& event) {
    // Acts when the finger lifts, and only while the film runs.
    if (_isPlaying && event.getTouch(_overlay.get(), TouchPhase::Ended)) {
        stop();
    }
}

// Hides the game's root only; the film is on the separate overlay and stays visible.
void VideoContainer::showGame(bool isShown) {
    DisplayObject& root = *display().root();
    root.setVisible(isShown);
    root.setTouchable(isShown);
}

} // namespace skyrowan
