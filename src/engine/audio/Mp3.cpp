/*
 * Tells how long an mp3 lasts by stepping from one frame header to the next and adding up the
 * frames' times, after skipping a leading tag and stopping at a trailing one. Times taken ahead
 * are kept in one map by file path, so that a later question needs no bytes.
 */
#include "engine/audio/Mp3.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

namespace skyrowan {
namespace {

constexpr size_t FRAME_HEADER_SIZE = 4;
constexpr size_t TAG_HEADER_SIZE = 10;

struct Frame {
    size_t size;
    double seconds;
};

unsigned byteAt(std::string_view bytes, size_t index) {
    return static_cast<uint8_t>(bytes[index]);
}

// The tag's length is four bytes of seven bits each and leaves out its own ten-byte header: 0, 0,
// 2, 1 gives 2 * 128 + 1 = 257, so 267 bytes are skipped. A length past the end leaves nothing,
// which `mp3Duration` reports as empty.
std::string_view withoutLeadingTag(std::string_view bytes) {
    if (bytes.size() < TAG_HEADER_SIZE || !bytes.starts_with("ID3")) {
        return bytes;
    }
    size_t size = 0;
    for (size_t i = 6; i < TAG_HEADER_SIZE; ++i) {
        size = size << 7 | (byteAt(bytes, i) & 0x7F);
    }
    return bytes.substr(std::min(TAG_HEADER_SIZE + size, bytes.size()));
}

/// Set before any copy is made or any file thread runs; read only afterwards.
std::unordered_map<std::string, double>& timedAhead() {
    static std::unordered_map<std::string, double> durations;
    return durations;
}

std::optional<Frame> readFrame(std::string_view bytes) {
    // Zero marks the reserved and the free-format codes.
    constexpr unsigned MPEG1_KILOBITS[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    constexpr unsigned MPEG2_KILOBITS[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    // Entries left out are zero, so a reserved version or rate is turned away by the check for
    // zero below.
    constexpr unsigned SAMPLE_RATES[4][4] = {{11025, 12000, 8000}, {}, {22050, 24000, 16000}, {44100, 48000, 32000}};
    constexpr unsigned MPEG1 = 3;

    // The mask keeps the rest of the sync bits and the two layer bits; the version and checksum
    // bits may be anything.
    const bool isLayer3 =
        bytes.size() >= FRAME_HEADER_SIZE && byteAt(bytes, 0) == 0xFF && (byteAt(bytes, 1) & 0xE6) == 0xE2;
    if (!isLayer3) {
        return std::nullopt;
    }
    const unsigned version = byteAt(bytes, 1) >> 3 & 3;
    const unsigned kilobits = (version == MPEG1 ? MPEG1_KILOBITS : MPEG2_KILOBITS)[byteAt(bytes, 2) >> 4];
    const unsigned rate = SAMPLE_RATES[version][byteAt(bytes, 2) >> 2 & 3];
    if (kilobits == 0 || rate == 0) {
        return std::nullopt;
    }
    const unsigned samples = version == MPEG1 ? 1152 : 576;
    const unsigned padding = byteAt(bytes, 2) >> 1 & 1;
    // At 128 kilobits and 44100 Hz an MPEG-1 frame has 144 * 128000 / 44100 = 417 bytes, rounded
    // down, plus any padding byte, and lasts 1152 / 44100 = 0.026 seconds.
    return Frame{samples / 8 * kilobits * 1000 / rate + padding, static_cast<double>(samples) / rate};
}

} // namespace

double mp3Duration(std::string_view bytes) {
    bytes = withoutLeadingTag(bytes);
    double seconds = 0;
    while (!bytes.empty() && !bytes.starts_with("TAG") && !bytes.starts_with("APETAGEX")) {
        const auto frame = readFrame(bytes);
        if (!frame || frame->size > bytes.size()) {
            throw Error("the sound is damaged or cut short");
        }
        seconds += frame->seconds;
        bytes.remove_prefix(frame->size);
    }
    if (seconds == 0) {
        throw Error("the sound is empty");
    }
    return seconds;
}

void mp3DurationAhead(const std::filesystem::path& file, std::string_view bytes) {
    try {
        // The right side is evaluated first, so bytes that throw leave no zero entry behind.
        timedAhead()[file.native()] = mp3Duration(bytes);
    } catch (const Error&) {
        // Its read meets the fault.
    }
}

std::optional<double> knownMp3Duration(const std::filesystem::path& file) {
    const auto found = timedAhead().find(file.native());
    return found != timedAhead().end() ? std::optional(found->second) : std::nullopt;
}

} // namespace skyrowan
