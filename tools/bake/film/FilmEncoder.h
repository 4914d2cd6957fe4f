#pragma once

#include "bake/art/Canvas.h"
#include "bake/audio/Sound.h"

#include <memory>
#include <string>

namespace skyrowan::bake {

/// Writes pictures and a sound track into an MP4 file: MPEG-4 pictures and AAC sound, which every player reads.
class FilmEncoder {
public:
    /// Without sound the file has no sound track.
    FilmEncoder(int width, int height, int frameRate, bool hasSound);
    ~FilmEncoder();
    FilmEncoder(const FilmEncoder&) = delete;
    FilmEncoder& operator=(const FilmEncoder&) = delete;

    /// The pictures come one a frame, each of the film's size.
    void addPicture(const Canvas& picture);
    /// The bytes of the file, with the sound laid under the pictures from their start; once.
    std::string finish(const Sound& sound);

private:
    struct Streams;

    std::unique_ptr<Streams> _streams;
};

} // namespace skyrowan::bake
