#pragma once

#include <functional>
#include <memory>
#include <string>

namespace skyrowan {

/// An effect decoded for the device that made it.
class AudioClip {
public:
    virtual ~AudioClip() = default;
};

/// What makes the noise; this base class is the silent device, which decodes nothing.
/// A device reports nothing back: sounds end by the host's timers, so that the game runs alike with any device.
class AudioDevice {
public:
    static constexpr int NO_VOICE = -1;

    /// The device in use: the silent one unless another was installed. Waits for nothing: while a device opens
    /// aside, what it is asked is done once it stands, in the order asked.
    static std::shared_ptr<AudioDevice> current();
    static void install(std::shared_ptr<AudioDevice> device);
    /// Calls `use` with the device in use: at once, or for one that is still opening aside, on its thread once it
    /// stands, so that setting it up does not wait for it.
    static void whenInstalled(std::function<void(AudioDevice&)> use);

    /// The machine's sound output, or the silent device when it has none. Opening it takes a tenth of a second.
    static std::shared_ptr<AudioDevice> openHardware();
    /// Lets go of what the sound library keeps for the calling thread; a thread that opened the output and ends calls
    /// it last.
    static void releaseThreadState();
    /// Opens the machine's sound output on a thread of its own, and installs it when it is first asked for, so that
    /// the start of a program need not wait for it. The opening begins with `beginOpening`, when the device is first
    /// asked for, or a second after this call, whichever comes first.
    static void openHardwareAside();
    /// Opens the device that `open` gives on a thread of its own, as `openHardwareAside` does the machine's output.
    static void openAside(std::function<std::shared_ptr<AudioDevice>()> open);
    /// Lets a device that is to open aside begin: a program calls it once its first picture is shown.
    static void beginOpening();

    /// Whether the device in use is the silent one, with none opening aside: a sound then needs its playing time, not
    /// its bytes. Does not wait for a device.
    static bool isSilent();

    virtual ~AudioDevice() = default;

    /// Whether the device makes sound of the bytes that it is given; the silent one needs none.
    virtual bool takesBytes() const { return false; }

    /// Asks to be mixed with the sound of other programs, as a desktop does unasked.
    virtual void shareOutput() {}

    /// May run on the file thread, and there waits for a device that is opening aside. Throws when the bytes cannot be
    /// decoded.
    virtual std::shared_ptr<AudioClip> decode(const std::string& /*bytes*/) { return nullptr; }

    /// Gives an id that no other play has, or NO_VOICE when all voices are busy; none is lower than NO_VOICE.
    virtual int play(const std::shared_ptr<AudioClip>& /*clip*/, int /*plays*/, double /*volume*/) { return NO_VOICE; }
    virtual void setVolume(int /*voice*/, double /*volume*/) {}
    virtual void stop(int /*voice*/) {}

    /// Replaces the music, which is decoded as it plays. Throws when the bytes cannot be decoded.
    virtual void loadMusic(std::string /*bytes*/) {}
    virtual void playMusic(int /*plays*/, double /*fromSeconds*/) {}
    virtual void setMusicVolume(double /*volume*/) {}
    virtual void stopMusic() {}
};

} // namespace skyrowan
