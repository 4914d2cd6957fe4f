/*
 * Plays one music file through the current device and keeps time itself: `_startTime` gives the
 * position, and the timer in `_ending` marks the end. A load reads and times the file in the
 * background, then hands its bytes to the device and starts a play that was asked for meanwhile.
 * `_ending` is set only while music sounds, whereas `_plays` also counts for a play still waiting.
 */
#include "engine/audio/MusicPlayer.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mp3.h"
#include "engine/audio/Sound.h"
#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/time/SystemTime.h"
#include "engine/time/Timer.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

struct MusicFile {
    std::string bytes;
    double duration = 0;
    /// Timed ahead, and not read, for the silent device.
    bool isTimedOnly = false;
};

Milliseconds toMilliseconds(double seconds) {
    return toInt64(std::round(seconds * 1000));
}

} // namespace

void MusicPlayer::load(const std::string& path) {
    stop();
    _path = path;
    _duration = 0;
    Files& files = Host::instance().files();
    const auto file = std::make_shared<MusicFile>();
    // The silent device plays no bytes, and the playing time may be known without reading the file.
    const std::optional<double> known = AudioDevice::isSilent() ? knownMp3Duration(files.resolve(path)) : std::nullopt;
    // Runs in the background, so it writes to the shared `file` only and leaves the player's
    // fields alone.
    const auto read = [&files, path, file, known] {
        if (known) {
            file->duration = *known;
            file->isTimedOnly = true;
            return;
        }
        // The player keeps them.
        file->bytes = files.require(path).take();
        file->duration = mp3Duration(file->bytes);
    };
    files.runInBackground(
        read, callback(this, [this, &files, path, file, serial = ++_loadSerial](const std::string& readError) {
            // A newer load has raised the serial, so this result is stale and must not replace
            // that one's.
            if (serial != _loadSerial) {
                return;
            }
            std::string error = readError;
            // A device that plays was installed meanwhile, and it takes the bytes.
            if (file->isTimedOnly && !AudioDevice::isSilent()) {
                try {
                    file->bytes = files.require(path).take();
                } catch (const std::exception& fault) {
                    error = fault.what();
                }
            }
            onRead(std::move(file->bytes), file->duration, error);
        }));
}

void MusicPlayer::play(int loops) {
    _plays = std::max(1, loops);
    // Without a duration nothing is loaded yet; the count waits in `_plays` for `onRead`.
    if (_duration > 0) {
        sound(0);
    }
}

void MusicPlayer::stop() {
    _plays = 0;
    silence();
}

void MusicPlayer::seek(double position) {
    // The negated comparison turns away NaN as well as negative positions.
    if (!_ending || !(position >= 0)) {
        return;
    }
    // Rounds already finished are taken off: 21 seconds into 3 plays of 10 seconds, 3 - 2 = 1 is
    // left.
    _plays = std::max(1, _plays - toInt32(secondsPlayed() / _duration));
    sound(std::min(position, _duration));
}

void MusicPlayer::setVolume(double volume) {
    _volume = volume;
    AudioDevice::current()->setMusicVolume(volume);
}

double MusicPlayer::position() const {
    return _ending ? std::fmod(secondsPlayed(), _duration) : 0;
}

void MusicPlayer::onRead(std::string bytes, double duration, const std::string& error) {
    if (!error.empty()) {
        return fail(error);
    }
    try {
        AudioDevice::current()->loadMusic(std::move(bytes));
    } catch (const std::exception& refusal) {
        return fail(refusal.what());
    }
    _duration = duration;
    if (isPlaying()) {
        sound(0);
    }
    dispatch(LOADED);
}

void MusicPlayer::fail(const std::string& reason) {
    stop();
    dispatch(FAILED, AudioError::describe(_path, reason));
}

void MusicPlayer::sound(double position) {
    silence();
    AudioDevice::current()->setMusicVolume(_volume);
    AudioDevice::current()->playMusic(_plays, position);
    // Set back by the position, so that `secondsPlayed` counts from the round's beginning:
    // entering at 4 seconds when the running time is 60000 gives 56000.
    _startTime = SystemTime::runningTime() - toMilliseconds(position);
    _ending = &Timer::after(toMilliseconds(_duration * _plays - position), callback(this, &MusicPlayer::complete));
}

// Leaves `_plays` alone, because `sound` calls this first and needs the count afterwards.
void MusicPlayer::silence() {
    if (_ending) {
        std::exchange(_ending, nullptr)->cancel();
        AudioDevice::current()->stopMusic();
    }
}

void MusicPlayer::complete() {
    // Stopping before the dispatch lets a listener call `play` again without having it undone
    // here.
    stop();
    dispatch(Event::COMPLETE);
}

double MusicPlayer::secondsPlayed() const {
    return (SystemTime::runningTime() - _startTime) / 1000.0;
}

} // namespace skyrowan
