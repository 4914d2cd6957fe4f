#pragma once

#include "engine/render/Bitmap.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace skyrowan {

/// One picture of a video and the moment at which it shows.
struct VideoFrame {
    Bitmap picture;
    double seconds = 0;
};

/// Reads a video file: its pictures one after another, and its sound at once. Not for the game's thread: a file
/// thread opens and decodes, and hands the results over.
class VideoDecoder {
public:
    /// What the file says of itself.
    struct Info {
        int width = 0;
        int height = 0;
        double frameRate = 0;
        double duration = 0;
        bool hasSound = false;
    };

    /// Throws when the file cannot be read or holds no picture.
    explicit VideoDecoder(const std::filesystem::path& file);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    const Info& info() const { return _info; }
    /// The next picture in the order of showing, as opaque RGBA; none at the end. Throws when the file is damaged.
    std::optional<VideoFrame> nextFrame();
    /// The whole sound track as a WAV file of 16-bit stereo at 44100 Hz; empty without one. Throws when it is damaged.
    std::string soundAsWav();

private:
    struct Streams;

    std::filesystem::path _file;
    std::unique_ptr<Streams> _streams;
    Info _info;
};

} // namespace skyrowan
