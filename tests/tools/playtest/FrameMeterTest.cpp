#include "playtest/bench/FrameMeter.h"
#include "engine/display/Quad.h"
#include "playtest/driver/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace skyrowan {
namespace {

/// Reads a recording as the bare floor program does.
struct RecordingReader {
    std::vector<char> bytes;
    std::size_t at = 0;

    template <typename T>
    T read() {
        T value{};
        if (at + sizeof value <= bytes.size()) {
            std::memcpy(&value, bytes.data() + at, sizeof value);
        }
        at += sizeof value;
        return value;
    }
    bool isAtEnd() const { return at >= bytes.size(); }
};

struct Draw {
    std::int32_t texture;
    bool smooth;
    std::vector<Vertex> corners;
};

struct Frame {
    std::vector<Draw> draws;
    /// The areas cleared before they were painted again.
    std::vector<PixelRect> cleared;
};

// A dry meter given a file writes down, for the floor, the quads of each frame that it measures and that drew, the
// clears of the parts painted again, and the sizes of the surfaces that they take: not the frames before the
// measuring, nor one in which nothing changed.
TEST(FrameMeterTest, WritesDownTheQuadsOfEachMeasuredFrameThatDrew) {
    const TemporaryFolder folder;
    {
        FrameMeter meter({}, FrameMeter::Drawing::Dry, folder / "quads");
        meter.startStage();
        const auto quad = make<Quad>(20, 10, 0xff0000);
        meter.root().addChild(quad);
        meter.step(3);
        meter.startMeasuring();
        quad->setX(5);
        meter.step();
        meter.step();
        quad->setX(7);
        meter.step();
        EXPECT_EQ(meter.measuredTurns(), 3);
    }
    std::ifstream in(folder / "quads", std::ios::binary);
    RecordingReader recording{{std::istreambuf_iterator<char>(in), {}}};
    const auto surfaces = recording.read<std::uint32_t>();
    for (std::uint32_t surface = 0; surface < surfaces; ++surface) {
        EXPECT_GT(recording.read<std::int32_t>(), 0);
        EXPECT_GT(recording.read<std::int32_t>(), 0);
        EXPECT_EQ(recording.read<std::uint8_t>(), 0) << "the canvas has no smaller levels";
    }
    const auto readRect = [&] {
        PixelRect rect;
        for (int* edge : {&rect.x, &rect.y, &rect.width, &rect.height}) {
            *edge = recording.read<std::int32_t>();
        }
        return rect;
    };
    std::vector<Frame> frames;
    while (!recording.isAtEnd()) {
        const auto steps = recording.read<std::uint32_t>();
        Frame& frame = frames.emplace_back();
        for (std::uint32_t step = 0; step < steps; ++step) {
            const auto kind = recording.read<std::uint8_t>();
            recording.read<std::int32_t>(); // the target
            if (kind == 0 || kind == 2) {
                recording.read<PackedColor>();
                if (kind == 2) {
                    frame.cleared.push_back(readRect());
                }
                continue;
            }
            ASSERT_EQ(kind, 1);
            Draw& draw = frame.draws.emplace_back();
            draw.texture = recording.read<std::int32_t>();
            EXPECT_LT(draw.texture, static_cast<std::int32_t>(surfaces));
            recording.read<std::uint8_t>(); // the blend mode
            draw.smooth = recording.read<std::uint8_t>() != 0;
            readRect(); // the clip
            draw.corners.resize(recording.read<std::uint32_t>());
            for (Vertex& corner : draw.corners) {
                corner = recording.read<Vertex>();
            }
        }
    }
    ASSERT_EQ(frames.size(), 2U) << "the second step changed nothing";
    for (const double left : {5.0, 7.0}) {
        const Frame& frame = frames[left == 5.0 ? 0 : 1];
        const std::vector<Draw>& draws = frame.draws;
        // Where the quad is now, cleared before it is painted there.
        ASSERT_FALSE(frame.cleared.empty()) << left;
        int clearedLeft = frame.cleared.front().x;
        int clearedTop = frame.cleared.front().y;
        int clearedRight = clearedLeft;
        int clearedBottom = clearedTop;
        for (const PixelRect& area : frame.cleared) {
            clearedLeft = std::min(clearedLeft, area.x);
            clearedTop = std::min(clearedTop, area.y);
            clearedRight = std::max(clearedRight, area.x + area.width);
            clearedBottom = std::max(clearedBottom, area.y + area.height);
        }
        EXPECT_LE(clearedLeft, left);
        EXPECT_LE(clearedTop, 0);
        EXPECT_GE(clearedRight, left + 20);
        EXPECT_GE(clearedBottom, 10);
        // The canvas goes to the window unsmoothed, pixel for pixel.
        ASSERT_FALSE(draws.empty());
        EXPECT_EQ(draws.back().texture, 0);
        EXPECT_FALSE(draws.back().smooth);
        const bool hasTheQuad = std::ranges::any_of(draws, [&](const Draw& draw) {
            return std::ranges::any_of(draw.corners, [&](const Vertex& corner) {
                return corner.x / corner.w == static_cast<float>(left) && corner.y / corner.w == 0;
            });
        });
        EXPECT_TRUE(hasTheQuad) << left;
    }
}

} // namespace
} // namespace skyrowan
