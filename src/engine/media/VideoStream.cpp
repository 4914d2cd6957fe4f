/*
 * Plays a video's pictures by time while background jobs decode ahead. open() starts a job that
 * makes the decoder and the sound, onOpened() announces the result, and pictureAt() then takes due
 * pictures from the queue in Shared and has decodeAhead() refill it. _isDecoding keeps a second
 * job from starting while one runs, so the decoder needs no lock; the queue and its flags are
 * guarded by the mutex. Jobs hold Shared themselves, so it outlives close().
 */
#include "engine/media/VideoStream.h"

#include "engine/audio/AudioDevice.h"
#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/render/Texture.h"

#include <deque>
#include <mutex>

namespace skyrowan {
namespace {

/// 16-bit stereo at 44100 Hz, after the header of 44 bytes.
double wavSeconds(const std::string& wav) {
    // Two channels of two bytes make 4 bytes a sample, so a file of 176444 bytes lasts one second.
    constexpr double BYTES_A_SECOND = 44100.0 * 4;
    constexpr std::size_t HEADER = 44;
    return wav.size() > HEADER ? static_cast<double>(wav.size() - HEADER) / BYTES_A_SECOND : 0;
}

} // namespace

/// What the file thread and the game's thread share; the decoder is used by one job at a time.
struct VideoStream::Shared {
    std::unique_ptr<VideoDecoder> decoder;
    SoundData sound;
    std::mutex mutex;
    std::deque<VideoFrame> pictures;
    bool isAtEnd = false;
    bool isClosed = false;
};

void VideoStream::open(const std::string& path) {
    if (_shared) {
        return;
    }
    _shared = std::make_shared<Shared>();
    _path = path;
    _isReady = false;
    // The opening job counts as decoding, because it uses the decoder too.
    _isDecoding = true;
    Files& files = Host::instance().files();
    const auto work = [shared = _shared, file = files.resolve(path), device = AudioDevice::current()] {
        shared->decoder = std::make_unique<VideoDecoder>(file);
        if (const std::string wav = shared->decoder->soundAsWav(); !wav.empty()) {
            shared->sound = {wavSeconds(wav), device->decode(wav)};
        }
    };
    files.runInBackground(work, callback(this, [this, shared = _shared](const std::string& error) {
                              // After close(), or close() and another open(), _shared is a
                              // different pointer and the late result is ignored.
                              if (shared == _shared) {
                                  onOpened(error);
                              }
                          }));
}

void VideoStream::close() {
    if (_shared) {
        // The lock ends with this block, before _shared is let go below; otherwise the mutex could
        // be destroyed while still held.
        const std::lock_guard lock(_shared->mutex);
        _shared->isClosed = true;
    }
    _shared = nullptr;
    _sound = nullptr;
    _picture = nullptr;
    _lastPictureSeconds = -1;
    _isReady = false;
    _isDecoding = false;
}

Ref<Texture> VideoStream::pictureAt(double seconds) {
    if (!_shared || !_isReady) {
        return _picture;
    }
    std::optional<VideoFrame> due;
    {
        const std::lock_guard lock(_shared->mutex);
        auto& pictures = _shared->pictures;
        // Late pictures are skipped: with 0.00, 0.04 and 0.08 waiting and the time at 0.05, 0.04
        // is shown, 0.00 is dropped and 0.08 stays.
        while (!pictures.empty() && pictures.front().seconds <= seconds) {
            due = std::move(pictures.front());
            pictures.pop_front();
        }
    }
    if (due) {
        _lastPictureSeconds = due->seconds;
        _picture = Texture::fromBitmap(std::move(due->picture));
    }
    // Called after the lock is released, since it takes the same mutex.
    decodeAhead();
    return _picture;
}

bool VideoStream::hasEnded(double seconds) const {
    if (!_shared || !_isReady) {
        return false;
    }
    const std::lock_guard lock(_shared->mutex);
    // The last picture keeps its full time: shown at 9.96 s at 25 a second, it ends the video at
    // 10 s. The queue is only emptied by pictureAt(), so that has to be called for the end to
    // come.
    const double frameSeconds = _info.frameRate > 0 ? 1 / _info.frameRate : 0;
    return _shared->isAtEnd && _shared->pictures.empty() && !_isDecoding &&
           seconds >= _lastPictureSeconds + frameSeconds;
}

void VideoStream::onOpened(const std::string& error) {
    _isDecoding = false;
    if (!error.empty()) {
        const bool isMissing = !Host::instance().files().exists(_path);
        // Closed before dispatching, so that a listener can call open() again at once; open() does
        // nothing while _shared is set.
        close();
        dispatch(isMissing ? NOT_FOUND : FAILED, isMissing ? Value(_path) : Value(error));
        return;
    }
    _info = _shared->decoder->info();
    if (_shared->sound.duration > 0) {
        _sound = make<Sound>(_shared->sound);
    }
    _isReady = true;
    decodeAhead();
    dispatch(READY);
}

void VideoStream::decodeAhead() {
    if (_isDecoding || !_shared) {
        return;
    }
    {
        const std::lock_guard lock(_shared->mutex);
        // Waits until the queue is less than half full, so that a job decodes a batch rather than
        // a single picture.
        if (_shared->isAtEnd || _shared->pictures.size() >= PICTURES_AHEAD / 2) {
            return;
        }
    }
    _isDecoding = true;
    const auto work = [shared = _shared] {
        std::size_t waiting = 0;
        {
            const std::lock_guard lock(shared->mutex);
            waiting = shared->pictures.size();
        }
        for (; waiting < PICTURES_AHEAD; ++waiting) {
            // Decoded without the lock, so that pictureAt() need not wait for it. A close() in the
            // meantime is noticed before the picture is queued.
            std::optional<VideoFrame> picture = shared->decoder->nextFrame();
            const std::lock_guard lock(shared->mutex);
            if (shared->isClosed) {
                return;
            }
            if (!picture) {
                shared->isAtEnd = true;
                return;
            }
            shared->pictures.push_back(std::move(*picture));
        }
    };
    Host::instance().files().runInBackground(work, callback(this, [this, shared = _shared](const std::string& error) {
                                                 if (shared == _shared) {
                                                     onDecoded(error);
                                                 }
                                             }));
}

void VideoStream::onDecoded(const std::string& error) {
    _isDecoding = false;
    if (!error.empty()) {
        close();
        dispatch(FAILED, error);
    }
}

} // namespace skyrowan
