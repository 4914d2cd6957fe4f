#pragma once

#include "engine/core/EventDispatcher.h"

#include <memory>
#include <string>

namespace skyrowan {

class AudioClip;
class AudioDevice;
class SoundChannel;

/// An effect in memory: its length, and its samples if the device needs them.
struct SoundData {
    /// Longer than this, a sound is decoded when it first plays rather than as it loads: a screen's music track,
    /// which its player streams from the file, held its decoded samples, some 10 MiB a minute, for nobody.
    static constexpr double LONGEST_DECODED_AHEAD = 10;

    /// Safe on the file thread. Throws when the bytes are not an mp3 file.
    static SoundData read(const std::string& bytes, AudioDevice& device);
    /// Decodes what a long sound left for its first play; nothing for a sound decoded already.
    void decodeLeft(AudioDevice& device);

    double duration = 0;
    std::shared_ptr<AudioClip> clip;
    /// A long sound's, until it first plays.
    std::shared_ptr<const std::string> bytes;
};

/// What a sound or the music player reports when it cannot load: an event whose data holds "code" and "text".
struct AudioError {
    enum Code { UNREADABLE = 1, DAMAGED = 2 };

    static Value describe(const std::string& path, const std::string& reason);
};

/// A sound that is held whole and may play on several channels at once.
class Sound : public EventDispatcher {
public:
    static constexpr auto LOADED = EventName{"loaded"};
    /// See `AudioError`.
    static constexpr auto FAILED = EventName{"failed"};

    void construct(SoundData data = {}) { _data = std::move(data); }

    /// Sends `LOADED` or `FAILED` in a later turn, and then drops the listeners of both.
    void load(const std::string& path);
    /// Gives up the running load, which then reports nothing.
    void close();

    bool isLoaded() const { return _data.duration > 0; }
    /// In seconds.
    double duration() const { return _data.duration; }

    /// Plays that many times over, and at least once. Nothing while the sound is not loaded.
    Ref<SoundChannel> play(int loops = 1, double volume = 1);

private:
    void endLoad(EventName outcome, const Value& data);

    SoundData _data;
    /// Tells the running load from those that were given up.
    unsigned _loadSerial = 0;
};

} // namespace skyrowan
