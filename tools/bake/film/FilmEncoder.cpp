/*
 * Encodes pictures and an optional sound track into an MP4 file in a Workshop and returns its
 * bytes. The constructor sets up the container, encoders and tracks and writes the header;
 * addPicture then converts and encodes one picture at a time, and finish drains the picture
 * encoder, encodes the whole sound, writes the trailer and reads the file back. The state lives in
 * Streams, whose encode carries both pictures and sound from encoder to file. FFmpeg's error codes
 * go through check, which refuses with FFmpeg's own text.
 */
#include "bake/film/FilmEncoder.h"

#include "bake/support/Problems.h"
#include "bake/support/System.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace skyrowan::bake {
namespace {

/// Keeps the pictures crisp: the films are short, so their size matters little.
constexpr int PICTURE_QUALITY = 3;
constexpr int SOUND_BIT_RATE = 128000;

void check(int code, std::string_view doing) {
    if (code < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(code, text, sizeof(text));
        refuse("{}: {}", doing, text);
    }
}

struct CodecCloser {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct FrameCloser {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketCloser {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};

using Codec = std::unique_ptr<AVCodecContext, CodecCloser>;
using Frame = std::unique_ptr<AVFrame, FrameCloser>;

// The configuring must come between allocating and opening, since opening fixes the settings.
Codec openEncoder(AVCodecID id, const std::function<void(AVCodecContext&)>& configure) {
    const AVCodec* encoder = avcodec_find_encoder(id);
    if (!encoder) {
        refuse("this FFmpeg has no encoder {}", avcodec_get_name(id));
    }
    Codec codec(avcodec_alloc_context3(encoder));
    configure(*codec);
    check(avcodec_open2(codec.get(), encoder, nullptr), avcodec_get_name(id));
    return codec;
}

std::uint8_t toByte(double value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

// The workshop is declared first: file is made from its path, and it outlives the other members
// when they are destroyed. The two stream pointers belong to format and are not freed by
// themselves.
struct FilmEncoder::Streams {
    Workshop workshop;
    std::string file = workshop.path("film.mp4");
    AVFormatContext* format = nullptr;
    Codec video;
    Codec audio;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    std::unique_ptr<AVPacket, PacketCloser> packet{av_packet_alloc()};
    int width = 0;
    int height = 0;
    int picturesWritten = 0;

    ~Streams() {
        // Also runs when the constructor fails halfway, so format or its file may not be there
        // yet; after finish the file is already closed and pb is null.
        if (format) {
            if (format->pb) {
                avio_closep(&format->pb);
            }
            avformat_free_context(format);
        }
    }

    /// Sends the frame (none: the end) and writes what the encoder gives back.
    void encode(AVCodecContext& codec, AVStream& stream, const AVFrame* frame) {
        check(avcodec_send_frame(&codec, frame), "encoding");
        // One frame may yield no packet or several, so the encoder is emptied each time; EAGAIN
        // means that it wants more frames, EOF that the end has been reached.
        while (true) {
            const int received = avcodec_receive_packet(&codec, packet.get());
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) {
                return;
            }
            check(received, "encoding");
            // The muxer may choose its own time unit when the header is written: picture 3 at 25 a
            // second becomes 1536 in units of 1/12800.
            av_packet_rescale_ts(packet.get(), codec.time_base, stream.time_base);
            packet->stream_index = stream.index;
            check(av_interleaved_write_frame(format, packet.get()), "writing");
        }
    }

    /// The cairo picture, whose texels are premultiplied 0xAARRGGBB, as an opaque YUV 4:2:0 frame.
    void encodePicture(const Canvas& picture, int index) {
        const Frame frame(av_frame_alloc());
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = width;
        frame->height = height;
        check(av_frame_get_buffer(frame.get(), 0), "a picture");
        const std::string texels = picture.raw();
        const auto texel = [&](int x, int y) {
            std::uint32_t value = 0;
            std::memcpy(&value, texels.data() + (static_cast<std::size_t>(y) * width + x) * 4, 4);
            return value;
        };
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint32_t value = texel(x, y);
                const double r = (value >> 16) & 0xff;
                const double g = (value >> 8) & 0xff;
                const double b = value & 0xff;
                // Luma runs from 16 for black to 235 for white. The alpha is left out, so with
                // premultiplied colours a see-through texel looks as if laid over black. Rows are
                // reached through linesize, as FFmpeg may pad them.
                frame->data[0][y * frame->linesize[0] + x] = toByte(16 + 0.257 * r + 0.504 * g + 0.098 * b);
                // The colour planes have half the width and height, and take the upper left texel
                // of each block of four.
                if (x % 2 == 0 && y % 2 == 0) {
                    frame->data[1][y / 2 * frame->linesize[1] + x / 2] =
                        toByte(128 - 0.148 * r - 0.291 * g + 0.439 * b);
                    frame->data[2][y / 2 * frame->linesize[2] + x / 2] =
                        toByte(128 + 0.439 * r - 0.368 * g - 0.071 * b);
                }
            }
        }
        frame->pts = index;
        encode(*video, *videoStream, frame.get());
    }

    void encodeSound(const Sound& sound) {
        const int channels = sound.channels;
        const std::size_t length = sound.samples.size() / static_cast<std::size_t>(std::max(channels, 1));
        const int frameSize = audio->frame_size > 0 ? audio->frame_size : 1024;
        for (std::size_t start = 0; start < length; start += frameSize) {
            const Frame frame(av_frame_alloc());
            frame->format = audio->sample_fmt;
            frame->sample_rate = SAMPLE_RATE;
            frame->nb_samples = static_cast<int>(std::min<std::size_t>(frameSize, length - start));
            check(av_channel_layout_copy(&frame->ch_layout, &audio->ch_layout), "sound");
            check(av_frame_get_buffer(frame.get(), 0), "sound");
            for (int c = 0; c < 2; ++c) {
                auto* plane = reinterpret_cast<float*>(frame->data[c]);
                for (int i = 0; i < frame->nb_samples; ++i) {
                    // The track is always stereo: a mono sound gives both sides the same sample,
                    // while with two channels sample 10 of the right side lies at 21.
                    const std::size_t at = (start + i) * channels + std::min(c, channels - 1);
                    plane[i] = sound.samples[at];
                }
            }
            frame->pts = static_cast<std::int64_t>(start);
            encode(*audio, *audioStream, frame.get());
        }
        // Makes the encoder hand over what it still holds.
        encode(*audio, *audioStream, nullptr);
    }
};

FilmEncoder::FilmEncoder(int width, int height, int frameRate, bool hasSound) : _streams(std::make_unique<Streams>()) {
    Streams& streams = *_streams;
    // The encoders' notes on their own work would fill the baker's output.
    av_log_set_level(AV_LOG_ERROR);
    // Each colour sample covers two by two texels, so odd sides would leave half a sample.
    if (width % 2 || height % 2 || width <= 0 || height <= 0 || frameRate <= 0) {
        refuse("a film's sides are even numbers of pixels, not {} × {}", width, height);
    }
    streams.width = width;
    streams.height = height;
    check(avformat_alloc_output_context2(&streams.format, nullptr, "mp4", streams.file.c_str()), "a film");
    streams.video = openEncoder(AV_CODEC_ID_MPEG4, [&](AVCodecContext& codec) {
        codec.width = width;
        codec.height = height;
        codec.pix_fmt = AV_PIX_FMT_YUV420P;
        codec.time_base = {1, frameRate};
        codec.framerate = {frameRate, 1};
        codec.gop_size = frameRate;
        // MP4 keeps the codecs' headers once for the file rather than in the packets, hence the
        // global header.
        codec.flags |= AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
        codec.global_quality = FF_QP2LAMBDA * PICTURE_QUALITY;
        // With one thread the bytes do not depend on how many cores the machine has.
        codec.thread_count = 1;
    });
    if (hasSound) {
        streams.audio = openEncoder(AV_CODEC_ID_AAC, [&](AVCodecContext& codec) {
            codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
            codec.sample_rate = SAMPLE_RATE;
            codec.bit_rate = SOUND_BIT_RATE;
            codec.time_base = {1, SAMPLE_RATE};
            codec.flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
            const AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
            check(av_channel_layout_copy(&codec.ch_layout, &stereo), "sound");
        });
    }
    streams.videoStream = avformat_new_stream(streams.format, nullptr);
    // Only an opened encoder has the header data that is copied here.
    check(avcodec_parameters_from_context(streams.videoStream->codecpar, streams.video.get()), "a film");
    streams.videoStream->time_base = streams.video->time_base;
    if (hasSound) {
        streams.audioStream = avformat_new_stream(streams.format, nullptr);
        check(avcodec_parameters_from_context(streams.audioStream->codecpar, streams.audio.get()), "a film");
        streams.audioStream->time_base = streams.audio->time_base;
    }
    check(avio_open(&streams.format->pb, streams.file.c_str(), AVIO_FLAG_WRITE), streams.file);
    // The same film gives the same bytes, so that the package changes only with its sources.
    streams.format->flags |= AVFMT_FLAG_BITEXACT;
    check(avformat_write_header(streams.format, nullptr), "a film");
}

// Defined here, where Streams is complete, as unique_ptr needs that to destroy it.
FilmEncoder::~FilmEncoder() = default;

void FilmEncoder::addPicture(const Canvas& picture) {
    // The count serves as the time stamp, in units of one picture.
    _streams->encodePicture(picture, _streams->picturesWritten++);
}

std::string FilmEncoder::finish(const Sound& sound) {
    Streams& streams = *_streams;
    streams.encode(*streams.video, *streams.videoStream, nullptr);
    if (streams.audio) {
        streams.encodeSound(sound);
    }
    // The trailer holds the index without which a player cannot read the file, and closing writes
    // out what is still buffered; the reading must wait for both.
    check(av_write_trailer(streams.format), "a film");
    avio_closep(&streams.format->pb);
    return readFile(streams.file);
}

} // namespace skyrowan::bake
