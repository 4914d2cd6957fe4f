/*
 * Decodes a video file with FFmpeg, whose functions are looked up at run time and reached through
 * media(). The constructor opens the file, its picture codec and a scaler to RGBA, and keeps them
 * in Streams, so that successive nextFrame() calls carry on where the last one stopped.
 * soundAsWav() opens the file a second time and does not move that position. Both pull frames out
 * through decodeNext(), and failures leave as Error, with the unique_ptr types releasing what was
 * opened.
 */
#include "engine/media/VideoDecoder.h"

#include "engine/core/Error.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <dlfcn.h>

#include <cstring>
#include <vector>

namespace skyrowan {
namespace {

constexpr int SOUND_RATE = 44100;
constexpr int SOUND_CHANNELS = 2;

/// The media libraries and what they bring with them are well over a hundred shared libraries, which took a good part
/// of the start when the program was linked to them; they are opened when the first video is.
struct MediaLibraries {
    MediaLibraries();

    // Empty while nothing has gone wrong. The first failure is kept, since later ones are often
    // only its consequences.
    std::string failure;
    // decltype takes the type from the header without using the function itself, so the program
    // gets no link-time dependency on the library.
    decltype(&::av_strerror) av_strerror = nullptr;
    decltype(&::avformat_close_input) avformat_close_input = nullptr;
    decltype(&::avcodec_free_context) avcodec_free_context = nullptr;
    decltype(&::av_frame_free) av_frame_free = nullptr;
    decltype(&::av_packet_free) av_packet_free = nullptr;
    decltype(&::sws_freeContext) sws_freeContext = nullptr;
    decltype(&::swr_free) swr_free = nullptr;
    decltype(&::avformat_open_input) avformat_open_input = nullptr;
    decltype(&::avformat_find_stream_info) avformat_find_stream_info = nullptr;
    decltype(&::av_find_best_stream) av_find_best_stream = nullptr;
    decltype(&::avcodec_alloc_context3) avcodec_alloc_context3 = nullptr;
    decltype(&::avcodec_parameters_to_context) avcodec_parameters_to_context = nullptr;
    decltype(&::avcodec_open2) avcodec_open2 = nullptr;
    decltype(&::avcodec_receive_frame) avcodec_receive_frame = nullptr;
    decltype(&::av_read_frame) av_read_frame = nullptr;
    decltype(&::avcodec_send_packet) avcodec_send_packet = nullptr;
    decltype(&::av_packet_unref) av_packet_unref = nullptr;
    decltype(&::av_packet_alloc) av_packet_alloc = nullptr;
    decltype(&::av_frame_alloc) av_frame_alloc = nullptr;
    decltype(&::sws_getContext) sws_getContext = nullptr;
    decltype(&::av_frame_get_buffer) av_frame_get_buffer = nullptr;
    decltype(&::sws_scale) sws_scale = nullptr;
    decltype(&::av_frame_unref) av_frame_unref = nullptr;
    decltype(&::swr_alloc_set_opts2) swr_alloc_set_opts2 = nullptr;
    decltype(&::swr_init) swr_init = nullptr;
    decltype(&::swr_get_out_samples) swr_get_out_samples = nullptr;
    decltype(&::swr_convert) swr_convert = nullptr;

private:
    void open(const std::string& name, int major);
    template <class Function>
    void find(Function& function, const char* name);

    // These handles are never closed, so the function pointers stay valid until the program ends.
    std::vector<void*> _libraries;
};

MediaLibraries::MediaLibraries() {
    open("libavutil", LIBAVUTIL_VERSION_MAJOR);
    open("libavcodec", LIBAVCODEC_VERSION_MAJOR);
    open("libavformat", LIBAVFORMAT_VERSION_MAJOR);
    open("libswscale", LIBSWSCALE_VERSION_MAJOR);
    open("libswresample", LIBSWRESAMPLE_VERSION_MAJOR);
    // The pointers stay null here; media() throws on a failure before anyone can call through
    // them.
    if (!failure.empty()) {
        return;
    }
    find(av_strerror, "av_strerror");
    find(avformat_close_input, "avformat_close_input");
    find(avcodec_free_context, "avcodec_free_context");
    find(av_frame_free, "av_frame_free");
    find(av_packet_free, "av_packet_free");
    find(sws_freeContext, "sws_freeContext");
    find(swr_free, "swr_free");
    find(avformat_open_input, "avformat_open_input");
    find(avformat_find_stream_info, "avformat_find_stream_info");
    find(av_find_best_stream, "av_find_best_stream");
    find(avcodec_alloc_context3, "avcodec_alloc_context3");
    find(avcodec_parameters_to_context, "avcodec_parameters_to_context");
    find(avcodec_open2, "avcodec_open2");
    find(avcodec_receive_frame, "avcodec_receive_frame");
    find(av_read_frame, "av_read_frame");
    find(avcodec_send_packet, "avcodec_send_packet");
    find(av_packet_unref, "av_packet_unref");
    find(av_packet_alloc, "av_packet_alloc");
    find(av_frame_alloc, "av_frame_alloc");
    find(sws_getContext, "sws_getContext");
    find(av_frame_get_buffer, "av_frame_get_buffer");
    find(sws_scale, "sws_scale");
    find(av_frame_unref, "av_frame_unref");
    find(swr_alloc_set_opts2, "swr_alloc_set_opts2");
    find(swr_init, "swr_init");
    find(swr_get_out_samples, "swr_get_out_samples");
    find(swr_convert, "swr_convert");
}

void MediaLibraries::open(const std::string& name, int major) {
    // The major version comes from the headers compiled against, because this code reads the
    // fields of FFmpeg's structs directly and their layout may change between majors. With a major
    // of 59, "libavutil" becomes "libavutil.so.59".
    const std::string file = fmt::format("{}.so.{}", name, major);
    if (void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        _libraries.push_back(library);
    } else if (failure.empty()) {
        // dlerror() describes the latest failure and may return null, in which case the file name
        // has to do.
        const char* reason = dlerror();
        failure = reason ? reason : file;
    }
}

/// In whichever of the libraries defines it.
template <class Function>
void MediaLibraries::find(Function& function, const char* name) {
    for (void* library : _libraries) {
        // Once found, the pointer is kept and the remaining libraries are not asked.
        if (!function) {
            function = reinterpret_cast<Function>(dlsym(library, name));
        }
    }
    if (!function && failure.empty()) {
        failure = fmt::format("{} is missing from the media libraries", name);
    }
}

/// Throws when the libraries cannot be opened, for each video in turn.
const MediaLibraries& media() {
    // Built by the first caller, while other threads arriving at the same time wait for it. A
    // failure is stored rather than thrown by the constructor, so the libraries are not tried
    // again and later calls report the same reason.
    static const MediaLibraries libraries;
    if (!libraries.failure.empty()) {
        throw Error("Videos cannot be played: {}", libraries.failure);
    }
    return libraries;
}

std::string describe(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    media().av_strerror(code, text, sizeof(text));
    return text;
}

// FFmpeg reports errors as negative numbers. Zero and positive results pass, so a sample count can
// be checked in the same way as a plain status.
void check(int code, std::string_view doing) {
    if (code < 0) {
        throw Error("{}: {}", doing, describe(code));
    }
}

// FFmpeg's closing functions mostly take the address of a pointer and set it to null; here that is
// the deleter's own copy. unique_ptr skips the deleter for null, and a pointer that is not null
// can only exist once the libraries are open, so media() does not throw here.
struct FormatCloser {
    void operator()(AVFormatContext* format) const { media().avformat_close_input(&format); }
};
struct CodecCloser {
    void operator()(AVCodecContext* codec) const { media().avcodec_free_context(&codec); }
};
struct FrameCloser {
    void operator()(AVFrame* frame) const { media().av_frame_free(&frame); }
};
struct PacketCloser {
    void operator()(AVPacket* packet) const { media().av_packet_free(&packet); }
};
struct ScalerCloser {
    void operator()(SwsContext* scaler) const { media().sws_freeContext(scaler); }
};
struct ResamplerCloser {
    void operator()(SwrContext* resampler) const { media().swr_free(&resampler); }
};

using Format = std::unique_ptr<AVFormatContext, FormatCloser>;
using Codec = std::unique_ptr<AVCodecContext, CodecCloser>;
using Frame = std::unique_ptr<AVFrame, FrameCloser>;
using Packet = std::unique_ptr<AVPacket, PacketCloser>;

Format openFormat(const std::filesystem::path& file) {
    AVFormatContext* opened = nullptr;
    check(media().avformat_open_input(&opened, file.c_str(), nullptr, nullptr), file.string());
    // Owned before the next check, so that the file is closed if that one throws. When opening
    // itself fails, FFmpeg leaves nothing to free.
    Format format(opened);
    check(media().avformat_find_stream_info(format.get(), nullptr), file.string());
    return format;
}

/// The decoder of the best stream of that kind, and its index; none when the file has no such stream.
std::pair<Codec, int> openStream(AVFormatContext& format, AVMediaType kind) {
    const AVCodec* decoder = nullptr;
    // The two -1 arguments ask for no particular stream and no related one. Finding a stream
    // without a decoder for it counts as finding none.
    const int index = media().av_find_best_stream(&format, kind, -1, -1, &decoder, 0);
    if (index < 0 || !decoder) {
        return {nullptr, -1};
    }
    Codec codec(media().avcodec_alloc_context3(decoder));
    check(media().avcodec_parameters_to_context(codec.get(), format.streams[index]->codecpar), "codec parameters");
    // Keeps the codec from starting threads of its own; it has to be set before avcodec_open2().
    codec->thread_count = 1;
    check(media().avcodec_open2(codec.get(), decoder, nullptr), "codec");
    return {std::move(codec), index};
}

/// Feeds the codec the packets of its stream until it gives a frame; false at the end of the file.
bool decodeNext(AVFormatContext& format, AVCodecContext& codec, int stream, AVPacket& packet, AVFrame& frame,
                bool& isDraining) {
    while (true) {
        // Asks for a frame before feeding anything, since one packet may yield several frames, or
        // none until later packets arrive.
        const int received = media().avcodec_receive_frame(&codec, &frame);
        if (received == 0) {
            return true;
        }
        if (received == AVERROR_EOF) {
            return false;
        }
        // EAGAIN only means that the codec wants another packet; other codes are real errors and
        // throw.
        if (received != AVERROR(EAGAIN)) {
            check(received, "decoding");
        }
        if (isDraining) {
            return false;
        }
        const int read = media().av_read_frame(&format, &packet);
        if (read == AVERROR_EOF) {
            // Codecs hold frames back to put them in order. The null packet makes them give up the
            // rest, without which the last pictures would be lost. The flag belongs to the caller
            // because draining goes on over several calls.
            isDraining = true;
            check(media().avcodec_send_packet(&codec, nullptr), "decoding");
            continue;
        }
        check(read, "reading");
        if (packet.stream_index == stream) {
            const int sent = media().avcodec_send_packet(&codec, &packet);
            // Released before the check, so that the packet's data is freed even when the check
            // throws.
            media().av_packet_unref(&packet);
            check(sent, "decoding");
        } else {
            media().av_packet_unref(&packet);
        }
    }
}

void putLittle(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        // Lowest byte first: 44100 is 0xAC44, so with a size of 4 it is written as 44 AC 00 00.
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

std::string wavOf(const std::string& samples) {
    std::string wav = "RIFF";
    // The size of what follows this field: 36 more bytes of header and the samples. The whole
    // header is 44 bytes, which wavSeconds() in VideoStream.cpp relies on.
    putLittle(wav, static_cast<std::uint32_t>(36 + samples.size()), 4);
    wav += "WAVEfmt ";
    putLittle(wav, 16, 4);
    // Format 1 is plain PCM.
    putLittle(wav, 1, 2);
    putLittle(wav, SOUND_CHANNELS, 2);
    putLittle(wav, SOUND_RATE, 4);
    // Bytes a second: 44100 * 2 channels * 2 bytes = 176400. The next field is the 4 bytes of one
    // sample for both channels.
    putLittle(wav, SOUND_RATE * SOUND_CHANNELS * 2, 4);
    putLittle(wav, SOUND_CHANNELS * 2, 2);
    putLittle(wav, 16, 2);
    wav += "data";
    putLittle(wav, static_cast<std::uint32_t>(samples.size()), 4);
    return wav + samples;
}

} // namespace

struct VideoDecoder::Streams {
    Format format;
    Codec codec;
    int stream = -1;
    double timeBase = 0;
    // Making a Streams already calls media(), so missing libraries throw here, before the file is
    // touched.
    Packet packet{media().av_packet_alloc()};
    Frame frame{media().av_frame_alloc()};
    Frame rgba{media().av_frame_alloc()};
    std::unique_ptr<SwsContext, ScalerCloser> scaler;
    bool isDraining = false;
    // Stands in for the time of pictures that carry no timestamp.
    int framesRead = 0;
};

VideoDecoder::VideoDecoder(const std::filesystem::path& file) : _file(file), _streams(std::make_unique<Streams>()) {
    Streams& streams = *_streams;
    streams.format = openFormat(file);
    std::tie(streams.codec, streams.stream) = openStream(*streams.format, AVMEDIA_TYPE_VIDEO);
    if (!streams.codec || streams.codec->width <= 0 || streams.codec->height <= 0) {
        throw Error("{}: holds no picture", file.string());
    }
    const AVStream& video = *streams.format->streams[streams.stream];
    streams.timeBase = av_q2d(video.time_base);
    // The nominal rate: the average counts the last picture's time short.
    const AVRational rate = video.r_frame_rate.num > 0 ? video.r_frame_rate : video.avg_frame_rate;
    _info.width = streams.codec->width;
    _info.height = streams.codec->height;
    // Zero stands for an unknown rate; users of the rate test for it before dividing.
    _info.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
    // FFmpeg counts this in microseconds, so 2500000 gives 2.5 seconds. An unknown duration is
    // negative and becomes 0.
    _info.duration = streams.format->duration > 0 ? static_cast<double>(streams.format->duration) / AV_TIME_BASE : 0;
    // No decoder is asked for, so this can be true for sound that cannot be decoded; soundAsWav()
    // then returns an empty string.
    _info.hasSound = media().av_find_best_stream(streams.format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
    streams.scaler.reset(media().sws_getContext(_info.width, _info.height, streams.codec->pix_fmt, _info.width,
                                                _info.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                                                nullptr));
    if (!streams.scaler) {
        throw Error("{}: its pictures cannot be converted", file.string());
    }
    // The buffer is sized from these three fields, so they must be set before
    // av_frame_get_buffer().
    streams.rgba->format = AV_PIX_FMT_RGBA;
    streams.rgba->width = _info.width;
    streams.rgba->height = _info.height;
    check(media().av_frame_get_buffer(streams.rgba.get(), 0), "a picture");
}

// Defined here because unique_ptr can only delete Streams where the type is complete.
VideoDecoder::~VideoDecoder() = default;

std::optional<VideoFrame> VideoDecoder::nextFrame() {
    Streams& streams = *_streams;
    if (!decodeNext(*streams.format, *streams.codec, streams.stream, *streams.packet, *streams.frame,
                    streams.isDraining)) {
        return std::nullopt;
    }
    AVFrame& frame = *streams.frame;
    VideoFrame result;
    const std::int64_t stamp = frame.best_effort_timestamp;
    // A stamp of 3000 in units of 1/90000 s shows at 0.033 s. Without a stamp the count is used:
    // after 50 pictures at 25 a second, the next shows at 2 s.
    result.seconds = stamp != AV_NOPTS_VALUE ? static_cast<double>(stamp) * streams.timeBase
                     : _info.frameRate > 0   ? streams.framesRead / _info.frameRate
                                             : 0;
    ++streams.framesRead;
    // The scaler may write past the end of a row, so it fills a padded picture of its own first.
    AVFrame& rgba = *streams.rgba;
    media().sws_scale(streams.scaler.get(), frame.data, frame.linesize, 0, _info.height, rgba.data, rgba.linesize);
    result.picture.width = _info.width;
    result.picture.height = _info.height;
    const std::size_t rowBytes = static_cast<std::size_t>(_info.width) * 4;
    result.picture.pixels.resize(rowBytes * _info.height);
    // Rows go over one at a time, because linesize includes the padding: a picture 10 pixels wide
    // needs 40 bytes a row, but its rows may lie 64 apart.
    for (int y = 0; y < _info.height; ++y) {
        std::memcpy(&result.picture.pixels[y * rowBytes],
                    rgba.data[0] + static_cast<std::ptrdiff_t>(y) * rgba.linesize[0], rowBytes);
    }
    media().av_frame_unref(&frame);
    return result;
}

std::string VideoDecoder::soundAsWav() {
    if (!_info.hasSound) {
        return {};
    }
    // A reading of its own, so that the pictures need not wait behind the whole sound track.
    const Format format = openFormat(_file);
    auto [codec, stream] = openStream(*format, AVMEDIA_TYPE_AUDIO);
    if (!codec) {
        return {};
    }
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext* made = nullptr;
    check(media().swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_S16, SOUND_RATE, &codec->ch_layout,
                                      codec->sample_fmt, codec->sample_rate, 0, nullptr),
          "sound conversion");
    // Owned before swr_init(), so that a failure there still frees it.
    const std::unique_ptr<SwrContext, ResamplerCloser> resampler(made);
    check(media().swr_init(resampler.get()), "sound conversion");

    const Packet packet(media().av_packet_alloc());
    const Frame frame(media().av_frame_alloc());
    std::string samples;
    bool isDraining = false;
    const auto convert = [&](const std::uint8_t** input, int count) {
        // An upper bound for the output, counting samples the resampler still holds from earlier
        // calls.
        const int room = media().swr_get_out_samples(resampler.get(), count);
        if (room <= 0) {
            return;
        }
        std::string chunk(static_cast<std::size_t>(room) * SOUND_CHANNELS * 2, '\0');
        auto* output = reinterpret_cast<std::uint8_t*>(chunk.data());
        const int converted = media().swr_convert(resampler.get(), &output, room, input, count);
        check(converted, "sound conversion");
        // Fewer samples than the room may come out, so only the converted part is kept: 1000 of
        // them are 4000 bytes.
        samples.append(chunk, 0, static_cast<std::size_t>(converted) * SOUND_CHANNELS * 2);
    };
    while (decodeNext(*format, *codec, stream, *packet, *frame, isDraining)) {
        // extended_data points to the channels even when there are more than fit in the data array
        // of the frame.
        convert(const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
        media().av_frame_unref(frame.get());
    }
    // Null input flushes what the resampler held back while changing the rate; without this the
    // track would lose its end.
    convert(nullptr, 0);
    return wavOf(samples);
}

} // namespace skyrowan
