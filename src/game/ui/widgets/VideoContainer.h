#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Scope.h"
#include "foundation/records/Record.h"

#include <string>

namespace skyrowan {

class Button;
class Image;
class SoundChannel;
class Sprite;
class Texture;
class TouchEvent;
class VideoStream;

/// How a video plays: where its file lies, how it is skipped and what stays visible around it.
class VideoContainerConfig : public Record<VideoContainerConfig> {
public:
    static void describe(Members<VideoContainerConfig>& members);

    /// Its first "{0}" stands for the address given to `play`; empty: the address is the path.
    std::string path;
    /// A tap anywhere skips.
    bool skipByStage = true;
    bool buttonEnable = true;
    /// The skip button sits in the bottom right corner of the picture rather than of the screen.
    bool bindButtonToVideo = false;
    /// Of the shorter side of the screen.
    double buttonScale = 0.15;
    /// Of the button's smaller side.
    double buttonDistanceX = 0.25;
    double buttonDistanceY = 0.25;
    /// The last picture of the game stays around the video.
    bool gpuStageVisible = true;
    /// The lowest version of the system, in dotted numbers, that plays the video; empty: any.
    std::string requiredAndroidVersion;
};

/// Plays one video over the whole screen, above the game, which meanwhile is hidden, untouchable and silent; calls
/// back once when it is over: at its end, when the player skips it, or when it cannot be played.
class VideoContainer : public Object {
public:
    /// The address with the settings' pattern applied.
    static std::string resolvedPath(const std::string& url, const VideoContainerConfig& config);
    /// False when the device's version is known and lies below the required one, compared number by number over the
    /// parts that both have.
    static bool meetsVersion(const std::string& deviceVersion, const std::string& requiredVersion);
    /// Where the picture goes: as large as the screen allows, centred.
    static Rectangle videoBounds(double screenWidth, double screenHeight, double videoWidth, double videoHeight);

    /// Ignored without an address, and while a video plays; neither calls back.
    void play(const std::string& url, Callback<> onComplete = {}, const Value& config = {});
    /// Takes everything down and calls back, once.
    void stop();

    bool isPlaying() const { return _isPlaying; }
    /// The skip button while it is shown, for tests.
    Button* skipButton() const { return _skipButton.get(); }
    /// The picture's place on the screen, once laid out.
    const Rectangle& videoRectangle() const { return _videoRectangle; }

private:
    void onReady();
    void onNotFound();
    void onFailed(const Value& reason);
    void startPlayback();
    void advance();
    void layOut();
    void buildOverlay();
    void placeBackdrop();
    void placeSkipButton();
    void onOverlayTouch(TouchEvent& event);
    void showGame(bool isShown);

    std::string _url;
    Callback<> _onComplete;
    Ref<VideoContainerConfig> _config;
    Ref<VideoStream> _stream;
    Ref<Sprite> _overlay;
    /// The game's picture around the film, in bands that leave the film's rectangle open.
    Ref<Sprite> _backdrop;
    Ref<Image> _picture;
    Ref<Button> _skipButton;
    Ref<Texture> _snapshot;
    Ref<SoundChannel> _sound;
    Rectangle _videoRectangle;
    Scope _scope;
    double _startSeconds = 0;
    bool _isPlaying = false;
    bool _hasCompleted = false;
};

} // namespace skyrowan
