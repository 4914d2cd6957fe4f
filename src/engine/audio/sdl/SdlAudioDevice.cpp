/*
 * Opens the sound hardware through SDL2_mixer, loaded at run time, and plays decoded effects and
 * one streamed music track on it. `openHardware` loads the library and opens the output, and gives
 * a silent device when a step it checks fails. An effect takes an idle mixer channel and gets a
 * voice number, by which later volume and stop calls find that channel again. The mixer is called
 * through the function table that `mixer()` returns, never by linked names.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/core/Error.h"
#include "engine/core/ErrorOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace skyrowan {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;
// Sizes both the mixer's channels and `_voices`, so that a channel number is always an index into
// the array.
constexpr int VOICE_COUNT = 32;

constexpr auto SILENT_NOTE = "No sound device answers: the game plays on without sound.";

void ignoreSoundLibraryComplaint(const char*, int, const char*, int, const char*, ...) {}

/// The sound library behind SDL writes several lines to the terminal about a machine without a sound card. Its
/// handler is set once the library is in the process, where SDL finds it again; the game says it in one line itself.
void quietenSoundLibrary() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
    if (!library) {
        return;
    }
    if (auto setHandler = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
        setHandler(&ignoreSoundLibraryComplaint);
    }
}

/// SDL2_mixer and what it brings (its decoders, synthesiser and sound servers' clients, some forty libraries) are
/// opened with the sound device, off the way to the first picture, so the program is not linked to them.
struct MixerLibrary {
    // The first thing that went wrong while loading. It is empty when every function was found,
    // and only then may the pointers be called.
    std::string failure;
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_Init) Init = nullptr;
    decltype(&::Mix_Quit) Quit = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_LoadMUS_RW) LoadMUS_RW = nullptr;
    decltype(&::Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&::Mix_GroupAvailable) GroupAvailable = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_FadeInMusicPos) FadeInMusicPos = nullptr;
    decltype(&::Mix_VolumeMusic) VolumeMusic = nullptr;
    decltype(&::Mix_HaltMusic) HaltMusic = nullptr;

    MixerLibrary() {
        _library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!_library) {
            const char* reason = dlerror();
            failure = reason ? reason : "libSDL2_mixer-2.0.so.0";
            return;
        }
        find(OpenAudio, "Mix_OpenAudio");
        find(Init, "Mix_Init");
        find(Quit, "Mix_Quit");
        find(CloseAudio, "Mix_CloseAudio");
        find(AllocateChannels, "Mix_AllocateChannels");
        find(LoadWAV_RW, "Mix_LoadWAV_RW");
        find(FreeChunk, "Mix_FreeChunk");
        find(LoadMUS_RW, "Mix_LoadMUS_RW");
        find(FreeMusic, "Mix_FreeMusic");
        find(GroupAvailable, "Mix_GroupAvailable");
        find(Volume, "Mix_Volume");
        find(PlayChannelTimed, "Mix_PlayChannelTimed");
        find(HaltChannel, "Mix_HaltChannel");
        find(FadeInMusicPos, "Mix_FadeInMusicPos");
        find(VolumeMusic, "Mix_VolumeMusic");
        find(HaltMusic, "Mix_HaltMusic");
    }

private:
    template <class Function>
    void find(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(_library, name));
        if (!function && failure.empty()) {
            failure = fmt::format("{} is missing from the sound library", name);
        }
    }

    void* _library = nullptr;
};

/// Opened once, by the first sound device; a device exists only where it opened.
const MixerLibrary& mixer() {
    static const MixerLibrary library;
    return library;
}

struct ChunkFreer {
    void operator()(Mix_Chunk* chunk) const { mixer().FreeChunk(chunk); }
};
struct MusicFreer {
    void operator()(Mix_Music* music) const { mixer().FreeMusic(music); }
};

std::shared_ptr<AudioDevice> silentDevice() {
    printErrorLine(SILENT_NOTE);
    return std::make_shared<AudioDevice>();
}

// Turns 0 to 1 into the mixer's 0 to 128: 0.5 gives 64, and 1.5 is cut to 128. A negative volume
// becomes 0, because the mixer takes a negative number as a query and changes nothing.
int mixerVolume(double volume) {
    return volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.0) * MIX_MAX_VOLUME)) : 0;
}

// The stream reads `bytes` in place, so they must outlive it. Empty bytes give a null stream,
// which the mixer's loaders refuse, so the caller throws.
SDL_RWops* streamOver(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

struct SdlAudioClip : AudioClip {
    std::unique_ptr<Mix_Chunk, ChunkFreer> chunk;
};

/// Plays through SDL2_mixer.
class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice() { mixer().AllocateChannels(VOICE_COUNT); }

    ~SdlAudioDevice() override {
        // Sounds are halted and freed while the mixer is still open; left to the members' own
        // destructors, they would go only after it had closed.
        mixer().HaltChannel(-1);
        _music.reset();
        _voices = {};
        mixer().CloseAudio();
        mixer().Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool takesBytes() const override { return true; }

    std::shared_ptr<AudioClip> decode(const std::string& bytes) override {
        auto clip = std::make_shared<SdlAudioClip>();
        // The samples are decoded whole here, so `bytes` are not needed afterwards. `SDL_TRUE` has
        // the mixer close the stream.
        clip->chunk.reset(mixer().LoadWAV_RW(streamOver(bytes), SDL_TRUE));
        if (!clip->chunk) {
            throw Error(SDL_GetError());
        }
        return clip;
    }

    int play(const std::shared_ptr<AudioClip>& clip, int plays, double volume) override {
        const auto* decoded = dynamic_cast<const SdlAudioClip*>(clip.get());
        // Gives an idle channel, or -1 when all 32 are busy: the new sound is then dropped and no
        // running one is cut off.
        const int channel = mixer().GroupAvailable(-1);
        if (!decoded || channel < 0) {
            return NO_VOICE;
        }
        mixer().Volume(channel, mixerVolume(volume));
        // The mixer counts the repeats after the first play, so 3 plays are passed as 2. `plays`
        // must be at least 1, as 0 would become -1, which repeats without end.
        mixer().PlayChannelTimed(channel, decoded->chunk.get(), plays - 1, -1);
        // Holding the clip keeps its chunk alive, since freeing a chunk halts the channels that
        // play it. The clip is let go when the channel is next used or the device ends.
        _voices.at(channel) = {++_lastVoiceId, clip};
        return _lastVoiceId;
    }

    void setVolume(int voice, double volume) override {
        if (const int channel = channelOf(voice); channel >= 0) {
            mixer().Volume(channel, mixerVolume(volume));
        }
    }

    void stop(int voice) override {
        if (const int channel = channelOf(voice); channel >= 0) {
            mixer().HaltChannel(channel);
        }
    }

    void loadMusic(std::string bytes) override {
        // The old music reads from `_musicBytes` as it plays, so it must be freed before they are
        // replaced. After a failed load `_music` is null and `playMusic` does nothing.
        _music.reset();
        _musicBytes = std::move(bytes);
        _music.reset(mixer().LoadMUS_RW(streamOver(_musicBytes), SDL_TRUE));
        if (!_music) {
            throw Error(SDL_GetError());
        }
    }

    void playMusic(int plays, double fromSeconds) override {
        if (_music) {
            // Unlike a channel, music takes the number of plays itself. The 0 is the fade-in time.
            mixer().FadeInMusicPos(_music.get(), plays, 0, fromSeconds);
        }
    }

    void setMusicVolume(double volume) override { mixer().VolumeMusic(mixerVolume(volume)); }

    void stopMusic() override { mixer().HaltMusic(); }

private:
    struct Voice {
        int id = 0;
        std::shared_ptr<AudioClip> clip;
    };

    // A voice whose channel has since gone to another sound is no longer found and gives -1, so a
    // late `stop` or `setVolume` cannot touch the newer sound.
    int channelOf(int voice) const {
        const auto* found = std::ranges::find(_voices, voice, &Voice::id);
        return found == _voices.end() ? -1 : static_cast<int>(found - _voices.begin());
    }

    std::array<Voice, VOICE_COUNT> _voices;
    int _lastVoiceId = 0;
    std::string _musicBytes;
    std::unique_ptr<Mix_Music, MusicFreer> _music;
};

} // namespace

// Frees what SDL keeps for the calling thread, such as its error text, so a thread that SDL did
// not start calls it after its last use of SDL.
void AudioDevice::releaseThreadState() {
    SDL_TLSCleanup();
}

std::shared_ptr<AudioDevice> AudioDevice::openHardware() {
    quietenSoundLibrary();
    if (!mixer().failure.empty()) {
        printErrorLine(mixer().failure);
        return silentDevice();
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return silentDevice();
    }
    if (mixer().OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return silentDevice();
    }
    mixer().Init(MIX_INIT_MP3);
    return std::make_shared<SdlAudioDevice>();
}

} // namespace skyrowan
