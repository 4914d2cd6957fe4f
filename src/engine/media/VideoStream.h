#pragma once

#include "engine/audio/Sound.h"
#include "engine/core/EventDispatcher.h"
#include "engine/media/VideoDecoder.h"

#include <memory>
#include <string>

namespace skyrowan {

class Texture;

/// A video of the package as it plays: opened and decoded a little ahead on a file thread, its pictures handed to the
/// game's thread by the moment they are due, its sound whole. Events come in later turns, never inside a call.
class VideoStream : public EventDispatcher {
public:
    /// The file is open; its `info` is known and `sound` is ready.
    static constexpr auto READY = EventName{"VideoStream::READY"};
    /// The file is missing. Carries its path.
    static constexpr auto NOT_FOUND = EventName{"VideoStream::NOT_FOUND"};
    /// The file cannot be played, at the start or later. Carries the reason.
    static constexpr auto FAILED = EventName{"VideoStream::FAILED"};

    /// How many pictures wait decoded: about half a second.
    static constexpr std::size_t PICTURES_AHEAD = 12;

    /// A path relative to the package. Ignored while a file is open.
    void open(const std::string& path);
    /// Stops the decoding; a later `open` may start another file.
    void close();
    bool isOpen() const { return _shared != nullptr; }
    bool isReady() const { return _isReady; }

    const VideoDecoder::Info& info() const { return _info; }
    /// Empty for a video without sound.
    const Ref<Sound>& sound() const { return _sound; }
    /// The picture due at that moment, the last one once they are over; none before the first is decoded. Keeps the
    /// decoding ahead of the moment.
    Ref<Texture> pictureAt(double seconds);
    /// True when the last picture has had its time.
    bool hasEnded(double seconds) const;

private:
    struct Shared;

    void onOpened(const std::string& error);
    void decodeAhead();
    void onDecoded(const std::string& error);

    std::shared_ptr<Shared> _shared;
    std::string _path;
    VideoDecoder::Info _info;
    Ref<Sound> _sound;
    Ref<Texture> _picture;
    double _lastPictureSeconds = -1;
    bool _isReady = false;
    bool _isDecoding = false;
};

} // namespace skyrowan
