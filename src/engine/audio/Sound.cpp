/*
 * Loads a sound effect in the background, timing it and, unless it is long, decoding it for the
 * device, then sends the outcome; a play makes a channel from the loaded data. Loading and closing
 * both raise `_loadSerial`, so a read that comes back under an older number is dropped.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mp3.h"
#include "engine/audio/SoundChannel.h"
#include "engine/core/Error.h"
#include "engine/host/Files.h"
#include "engine/host/Host.h"

#include <algorithm>
#include <utility>

namespace skyrowan {

// Timing comes first, so bytes that are not whole frames throw before the device is given them. A
// long sound keeps its bytes for `decodeLeft`, but only if the device takes bytes.
SoundData SoundData::read(const std::string& bytes, AudioDevice& device) {
    const double duration = mp3Duration(bytes);
    if (duration > LONGEST_DECODED_AHEAD && device.takesBytes()) {
        return {.duration = duration, .bytes = std::make_shared<const std::string>(bytes)};
    }
    return {.duration = duration, .clip = device.decode(bytes)};
}

void SoundData::decodeLeft(AudioDevice& device) {
    if (bytes) {
        // The exchange clears `bytes`, so that a later play does not decode again; the old pointer
        // lives until the call returns and keeps the string valid.
        clip = device.decode(*std::exchange(bytes, nullptr));
    }
}

Value AudioError::describe(const std::string& path, const std::string& reason) {
    const Code code = Host::instance().files().exists(path) ? DAMAGED : UNREADABLE;
    return Value::map({{"code", code}, {"text", path + ": " + reason}});
}

void Sound::load(const std::string& path) {
    Files& files = Host::instance().files();
    const auto data = std::make_shared<SoundData>();
    const auto device = AudioDevice::current();
    // A device that decodes nothing needs only the playing time, which may be known without reading the file.
    const std::optional<double> known = device->takesBytes() ? std::nullopt : knownMp3Duration(files.resolve(path));
    const auto read = [&files, path, data, device, known] {
        *data = known ? SoundData{.duration = *known} : SoundData::read(files.require(path).take(), *device);
    };
    files.runInBackground(read, callback(this, [this, path, data, serial = ++_loadSerial](const std::string& error) {
                              if (serial != _loadSerial) {
                                  return;
                              }
                              if (!error.empty()) {
                                  endLoad(FAILED, AudioError::describe(path, error));
                                  return;
                              }
                              _data = std::move(*data);
                              endLoad(LOADED, {});
                          }));
}

void Sound::close() {
    // Makes the callback of a load still under way return early; `_data` is left as it is.
    ++_loadSerial;
    removeEventListeners(LOADED);
    removeEventListeners(FAILED);
}

Ref<SoundChannel> Sound::play(int loops, double volume) {
    if (!isLoaded()) {
        return nullptr;
    }
    _data.decodeLeft(*AudioDevice::current());
    return make<SoundChannel>(_data, std::max(1, loops), volume);
}

void Sound::endLoad(EventName outcome, const Value& data) {
    // A listener may call `load` or `close` during the dispatch. If a new load moves the serial
    // from 3 to 4, closing here would cancel it and remove its listeners.
    const unsigned serial = _loadSerial;
    dispatch(outcome, data);
    if (serial == _loadSerial) {
        close();
    }
}

} // namespace skyrowan
