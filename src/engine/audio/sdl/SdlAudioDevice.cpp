#include "engine/audio/AudioDevice.h"

#include "engine/core/Error.h"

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

std::shared_ptr<AudioDevice> silentDevice() {
    fmt::print(stderr, "{}\n", SILENT_NOTE);
    return std::make_shared<AudioDevice>();
}

int mixerVolume(double volume) {
    return volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.0) * MIX_MAX_VOLUME)) : 0;
}

SDL_RWops* streamOver(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

struct SdlAudioClip : AudioClip {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, &Mix_FreeChunk};
};

/// Plays through SDL2_mixer.
class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice() { Mix_AllocateChannels(VOICE_COUNT); }

    ~SdlAudioDevice() override {
        Mix_HaltChannel(-1);
        _music.reset();
        _voices = {};
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::shared_ptr<AudioClip> decode(const std::string& bytes) override {
        auto clip = std::make_shared<SdlAudioClip>();
        clip->chunk.reset(Mix_LoadWAV_RW(streamOver(bytes), SDL_TRUE));
        if (!clip->chunk) {
            throw Error(Mix_GetError());
        }
        return clip;
    }

    int play(const std::shared_ptr<AudioClip>& clip, int plays, double volume) override {
        const auto* decoded = dynamic_cast<const SdlAudioClip*>(clip.get());
        const int channel = Mix_GroupAvailable(-1);
        if (!decoded || channel < 0) {
            return NO_VOICE;
        }
        Mix_Volume(channel, mixerVolume(volume));
        Mix_PlayChannel(channel, decoded->chunk.get(), plays - 1);
        _voices.at(channel) = {++_lastVoiceId, clip};
        return _lastVoiceId;
    }

    void setVolume(int voice, double volume) override {
        if (const int channel = channelOf(voice); channel >= 0) {
            Mix_Volume(channel, mixerVolume(volume));
        }
    }

    void stop(int voice) override {
        if (const int channel = channelOf(voice); channel >= 0) {
            Mix_HaltChannel(channel);
        }
    }

    void loadMusic(std::string bytes) override {
        _music.reset();
        _musicBytes = std::move(bytes);
        _music.reset(Mix_LoadMUS_RW(streamOver(_musicBytes), SDL_TRUE));
        if (!_music) {
            throw Error(Mix_GetError());
        }
    }

    void playMusic(int plays, double fromSeconds) override {
        if (_music) {
            Mix_FadeInMusicPos(_music.get(), plays, 0, fromSeconds);
        }
    }

    void setMusicVolume(double volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

    void stopMusic() override { Mix_HaltMusic(); }

private:
    struct Voice {
        int id = 0;
        std::shared_ptr<AudioClip> clip;
    };

    int channelOf(int voice) const {
        const auto* found = std::ranges::find(_voices, voice, &Voice::id);
        return found == _voices.end() ? -1 : static_cast<int>(found - _voices.begin());
    }

    std::array<Voice, VOICE_COUNT> _voices;
    int _lastVoiceId = 0;
    std::string _musicBytes;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> _music{nullptr, &Mix_FreeMusic};
};

} // namespace

void AudioDevice::releaseThreadState() {
    SDL_TLSCleanup();
}

std::shared_ptr<AudioDevice> AudioDevice::openHardware() {
    quietenSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return silentDevice();
    }
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return silentDevice();
    }
    Mix_Init(MIX_INIT_MP3);
    return std::make_shared<SdlAudioDevice>();
}

} // namespace skyrowan
