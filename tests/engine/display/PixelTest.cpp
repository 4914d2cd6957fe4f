#include "engine/display/DisplayTest.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Numbers.h"
#include "engine/core/Xml.h"
#include "engine/display/PieImage.h"
#include "engine/display/PixelReadAhead.h"
#include "engine/display/PixelRegion.h"
#include "engine/display/RenderTexture.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite3D.h"
#include "engine/display/StampCanvas.h"
#include "engine/display/filters/BlurFilter.h"
#include "engine/display/filters/ColorMatrixFilter.h"
#include "engine/display/filters/DropShadowFilter.h"
#include "engine/display/filters/FilterChain.h"
#include "engine/display/input/TouchEvent.h"
#include "engine/display/text/BitmapFont.h"
#include "engine/display/text/TextField.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TexturePage.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/time/Clock.h"

#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <thread>

namespace skyrowan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Probe {
    int x;
    int y;
    std::uint32_t color;
};

/// Rows of letters: r, g, b and w are colours, h is half-transparent white and anything else is clear.
Bitmap bitmapOf(std::initializer_list<std::string_view> rows) {
    Bitmap bitmap{static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size()), {}};
    for (const std::string_view row : rows) {
        for (const char letter : row) {
            const std::uint32_t color = letter == 'r' ? RED : letter == 'g' ? GREEN : letter == 'b' ? BLUE : WHITE;
            const Bitmap pixel = Bitmap::filled(1, 1, color, letter == '.' ? 0 : letter == 'h' ? 0.5 : 1);
            bitmap.pixels.insert(bitmap.pixels.end(), pixel.pixels.begin(), pixel.pixels.end());
        }
    }
    return bitmap;
}

class PixelTest : public DisplayTest {
protected:
    PixelTest() : DisplayTest(true) {}

    /// Each texel becomes a crisp square of 10 pixels.
    Ref<Image> putBlocks(const Ref<Texture>& texture, Point at) {
        const auto image = put(make<Image>(texture), at);
        image->setTextureSmoothing(false);
        image->setScale(10);
        return image;
    }

    /// A fresh scene: a blue ground, and over it a plane turned by `degrees` about its x axis.
    Ref<Sprite3D> putTiltedPlane(double degrees) {
        root().removeChildren();
        putQuad({0, 0, 300, 200}, BLUE);
        const auto plane = put(make<Sprite3D>());
        plane->setRotationX(toRadians(degrees));
        return plane;
    }

    /// Draws a frame as the host does, and reads it from the screen; a window that keeps its picture is given only
    /// what changed.
    Bitmap frame(bool windowKeepsPicture = false) {
        const int width = toInt32(stage().stageWidth());
        const int height = toInt32(stage().stageHeight());
        display().render(width, height, {0, 0, width, height}, windowKeepsPicture);
        return Renderer::current().read(nullptr);
    }

    /// A white panel of six texels a side with a red middle, as a card's picture.
    static auto whitePanelWithARedMiddle() {
        const auto page = Texture::fromBitmap(bitmapOf({"wwwwww", "wwwwww", "wwrrww", "wwrrww", "wwwwww", "wwwwww"}));
        return Texture::fromTexture(*page, {{0, 0, 6, 6}, {}, {}, Rectangle{0, 0, 6, 6}});
    }

    /// Clears the stage to a blue ground under a half-transparent green one, which a cover leaves out.
    void paintTheGroundAfresh() {
        root().removeChildren();
        putQuad({0, 0, 300, 200}, BLUE);
        putQuad({0, 0, 300, 200}, GREEN)->setAlpha(0.5);
    }

    /// Paints two frames to settle, then three in which `step` moves what moves, each equal to a fresh painting, and
    /// answers how many pixels the last of them shaded.
    std::int64_t shadedOnceSettled(bool windowKeepsPicture, const std::function<void(int)>& step) {
        frame(windowKeepsPicture);
        frame(windowKeepsPicture);
        std::int64_t shaded = 0;
        for (int at = 1; at <= 3; ++at) {
            SCOPED_TRACE(at);
            step(at);
            const std::int64_t before = Renderer::current().shadedPixels();
            const Bitmap shown = frame(windowKeepsPicture);
            shaded = Renderer::current().shadedPixels() - before;
            EXPECT_EQ(differencesFromAFreshPicture(shown), 0);
        }
        return shaded;
    }

    /// The pixels in which a frame shown in parts differs from the whole scene painted afresh.
    int differencesFromAFreshPicture(const Bitmap& shown) {
        const Bitmap whole = picture();
        int count = 0;
        for (int y = 0; y < whole.height; ++y) {
            for (int x = 0; x < whole.width; ++x) {
                count += (shown.argbAt(x, y) & WHITE) != (whole.argbAt(x, y) & WHITE);
            }
        }
        return count;
    }

    /// Moves `moving` four steps of `step` from `from` in frames that each equal a fresh picture; after the first step
    /// nothing is painted again where the moves stay hidden. The first move after a still painting is painted again
    /// all the same: that painting handed over what it kept, and told no order of what lies inside.
    void moveInFrames(DisplayObject& moving, double from, double step, bool windowKeepsPicture, bool isHidden) {
        for (int index = 0; index < 4; ++index) {
            moving.setX(from + step * (index + 1));
            EXPECT_EQ(differencesFromAFreshPicture(frame(windowKeepsPicture)), 0) << index;
            if (index > 0) {
                EXPECT_EQ(display().repaintedParts().empty(), isHidden) << index;
            }
        }
    }

    /// On the screen and in a snapshot, which are drawn opposite ways up.
    void expectPixels(std::initializer_list<Probe> probes) {
        for (const Bitmap& shot : {picture(), frame()}) {
            for (const auto& [x, y, expected] : probes) {
                const std::uint32_t actual = shot.argbAt(x, y) & WHITE;
                const auto off = [&, wanted = expected](int shift) {
                    return std::abs(static_cast<int>(actual >> shift & 0xff) -
                                    static_cast<int>(wanted >> shift & 0xff));
                };
                EXPECT_LE(std::max({off(0), off(8), off(16)}), 3)
                    << fmt::format("({}, {}) is {:06x}, not {:06x}", x, y, actual, expected);
            }
        }
    }
};

PixelRect boundsOf(const std::vector<PixelRect>& parts) {
    PixelRegion region;
    for (const PixelRect& part : parts) {
        region.add(part);
    }
    return region.bounds();
}

bool isWithin(const PixelRect& inner, const PixelRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

std::int64_t areaOf(const std::vector<PixelRect>& parts) {
    std::int64_t area = 0;
    for (const PixelRect& part : parts) {
        area += static_cast<std::int64_t>(part.width) * part.height;
    }
    return area;
}

/// A piece that counts the walks that reach it.
class CountedQuad : public Quad {
public:
    int paintings = 0;

    void render(Painter& painter) override {
        ++paintings;
        Quad::render(painter);
    }
};

// The canvas keeps what it showed and a frame paints again only where changed objects were and are, so each frame
// must show what painting everything would; so must a window that keeps its picture and is given only those pixels.
TEST_F(PixelTest, AFramePaintsAgainOnlyWhereSomethingChangedAndShowsTheWhole) {
    const PixelRect window{0, 0, toInt32(stage().stageWidth()), toInt32(stage().stageHeight())};
    for (const bool windowKeepsPicture : {false, true}) {
        SCOPED_TRACE(windowKeepsPicture ? "the window keeps its picture" : "the window is drawn whole");
        root().removeChildren();
        putQuad({0, 0, 300, 200}, BLUE);
        const auto mover = putQuad({10, 10, 20, 20}, RED);
        const auto holder = put(make<Sprite>(), {150, 20});
        const auto blur = make<BlurFilter>();
        holder->setFilter(blur);
        const auto blurred = putQuad({0, 0, 30, 30}, GREEN, holder.get());
        const auto hidden = putQuad({240, 120, 20, 20}, WHITE);
        hidden->setVisible(false);
        const auto corner = putQuad({280, 180, 10, 10}, GREEN);
        // A row taken out of a list and dropped at once: nothing is left to tell where it was.
        Ref<Quad> dropped = putQuad({200, 150, 20, 20}, RED);
        frame(windowKeepsPicture);
        const auto differences = [&] { return differencesFromAFreshPicture(frame(windowKeepsPicture)); };
        const std::pair<std::function<void()>, PixelRect> changes[] = {
            {[&] { mover->moveTo(40, 30); }, {9, 9, 52, 42}},
            {[&] { blurred->setColor(RED); }, {120, 0, 90, 90}},
            {[&] { hidden->setVisible(true); }, {239, 119, 22, 22}},
            {[&] { hidden->setAlpha(0.5); }, {239, 119, 22, 22}},
            {[&] {
                 mover->moveTo(10, 10);
                 corner->setColor(RED);
             },
             {9, 9, 282, 182}},
            {[&] {
                 dropped->removeFromParent();
                 dropped.reset();
                 Counted::collect();
             },
             {199, 149, 22, 22}},
            {[&] { mover->removeFromParent(); }, {0, 0, 300, 200}},
        };
        for (int step = 0; const auto& [change, within] : changes) {
            SCOPED_TRACE(step++);
            change();
            EXPECT_EQ(differences(), 0);
            const PixelRect& repainted = display().repainted();
            EXPECT_TRUE(isWithin(repainted, within))
                << fmt::format("{} {} {} {}", repainted.x, repainted.y, repainted.width, repainted.height);
            EXPECT_EQ(boundsOf(display().repaintedParts()), repainted);
            if (windowKeepsPicture) {
                EXPECT_EQ(display().shownAgain(), display().repaintedParts());
            } else {
                EXPECT_EQ(display().shownAgain(), std::vector{window});
            }
        }
        // A change that does not show lists nothing, and a frame that paints nothing is shown to nobody.
        hidden->setVisible(false);
        frame(windowKeepsPicture);
        hidden->setColor(RED);
        hidden->moveTo(0, 0);
        std::vector<DisplayObject*> changed;
        DisplayObject::takeChanged(changed);
        EXPECT_TRUE(changed.empty());
        frame(windowKeepsPicture);
        EXPECT_EQ(display().repainted().width * display().repainted().height, 0) << "nothing changed";
        EXPECT_EQ(display().shownAgain(), std::vector<PixelRect>{});
        EXPECT_EQ(differences(), 0);
    }
}

// A window steps a loop as often as its picture's motion needs, between 4 and 32 turns, each time with all that it was
// owed, so every frame still shows the scene as it stands; a loop that nobody sees stands.
TEST_F(PixelTest, AWindowPacesEachLoopByHowFarItsPictureMoves) {
    display().setPacesLoops(true);
    root().removeChildren();
    putQuad({0, 0, 300, 200}, BLUE);
    const auto slow = putQuad({10, 10, 20, 20}, RED);
    const auto fast = putQuad({10, 100, 20, 20}, GREEN);
    const auto hidden = putQuad({200, 10, 20, 20}, WHITE);
    hidden->setVisible(false);
    // Two pixels in four seconds, and two hundred a second.
    Clock::main().tween(slow, 4).animate("x", 12).setRepeatCount(0).setReverse(true);
    Clock::main().tween(fast, 1).animate("x", 210).setRepeatCount(0).setReverse(true);
    Clock::main().tween(hidden, 1).animate("x", 100).setRepeatCount(0);
    frame();
    int frames = 0;
    for (int turn = 0; turn < 240; ++turn) {
        const double before = fast->x();
        display().advance(1.0 / 60);
        if (fast->x() != before) {
            ++frames;
            EXPECT_EQ(differencesFromAFreshPicture(frame()), 0) << turn;
        }
    }
    EXPECT_EQ(slow->loopPace(), 32);
    EXPECT_EQ(fast->loopPace(), 4);
    EXPECT_GE(frames, 60) << "a step at every fourth turn, and a few before the paces were measured";
    EXPECT_LE(frames, 64);
    EXPECT_NEAR(fast->x(), 10, 200 * 3.0 / 60) << "four seconds in, back where it began, three turns at most behind";
    EXPECT_EQ(hidden->x(), 200);
    // Both paces divide the same turns, so nothing changes at three turns of every four.
    int still = 0;
    for (int turn = 0; turn < 4; ++turn) {
        still += display().stillFor() > 0 ? 1 : 0;
        display().advance(1.0 / 60);
        frame();
    }
    EXPECT_EQ(still, 3);
    display().setPacesLoops(false);
    EXPECT_EQ(display().stillFor(), 0);
    Clock::main().purge();
}

// A window steps the loops of what lies wholly beyond a list's mask or beyond the window, a filter's rim counted, only
// at the slowest pace, with all the time owed to them, so that a scroll that brings one into view shows it where it
// would stand; what only reaches across an edge keeps its pace.
TEST_F(PixelTest, AWindowStepsTheLoopsOfWhatLiesBeyondAMaskOrTheWindowAtTheSlowestPace) {
    display().setPacesLoops(true);
    root().removeChildren();
    const auto list = put(make<Sprite>(), {0, 0});
    list->setMask(make<Quad>(100, 100));
    list->mask()->moveTo(20, 20);
    const auto shown = putQuad({40, 40, 20, 20}, RED, list.get());
    const auto beyondMask = putQuad({140, 40, 20, 20}, GREEN, list.get());
    const auto across = putQuad({110, 40, 20, 20}, BLUE, list.get());
    const auto rimmed = putQuad({40, 128, 20, 20}, WHITE, list.get());
    const auto rim = make<BlurFilter>();
    rim->setPadding(Padding::uniform(12));
    rimmed->setFilter(rim);
    const auto beyondWindow = putQuad({stage().stageWidth() + 30, 40, 20, 20}, GREEN);
    const Ref<Quad> loops[] = {shown, beyondMask, across, rimmed, beyondWindow};
    for (const Ref<Quad>& quad : loops) {
        Clock::main().tween(quad, 1).animate("rotation", 1).setRepeatCount(0).setReverse(true);
    }
    std::map<const Quad*, int> steps;
    // The turn's stepped loops.
    const auto turn = [&] {
        std::map<const Quad*, double> before;
        for (const Ref<Quad>& quad : loops) {
            before[quad.get()] = quad->rotation();
        }
        display().advance(1.0 / 60);
        frame();
        std::set<const Quad*> stepped;
        for (const Ref<Quad>& quad : loops) {
            if (quad->rotation() != before[quad.get()]) {
                stepped.insert(quad.get());
                ++steps[quad.get()];
            }
        }
        return stepped;
    };
    for (int count = 0; count < 64; ++count) {
        turn();
    }
    for (const Quad* paced : {shown.get(), across.get(), rimmed.get()}) {
        EXPECT_GE(steps[paced], 12) << paced->x() << ", " << paced->y();
    }
    EXPECT_LE(steps[beyondMask.get()], 3);
    EXPECT_LE(steps[beyondWindow.get()], 3);
    // A scroll of the list brings the row into view, and at a turn that steps both it stands where the loop that was
    // seen throughout does.
    list->setX(-100);
    list->mask()->setX(120);
    bool isSteppedWithTheSeen = false;
    for (int count = 0; count < 32 && !isSteppedWithTheSeen; ++count) {
        const std::set<const Quad*> stepped = turn();
        isSteppedWithTheSeen = stepped.contains(beyondMask.get()) && stepped.contains(shown.get());
    }
    ASSERT_TRUE(isSteppedWithTheSeen);
    EXPECT_DOUBLE_EQ(beyondMask->rotation(), shown->rotation());
    EXPECT_EQ(differencesFromAFreshPicture(frame()), 0);
    display().setPacesLoops(false);
    Clock::main().purge();
}

// Two small things that change far apart are painted again apart, not with all that lies between them.
TEST_F(PixelTest, ChangesFarApartArePaintedAgainApart) {
    putQuad({0, 0, 300, 200}, BLUE);
    const auto left = putQuad({10, 10, 10, 10}, RED);
    const auto right = putQuad({270, 170, 10, 10}, RED);
    frame(true);
    left->setColor(GREEN);
    right->setColor(GREEN);
    const Bitmap shown = frame(true);
    EXPECT_EQ(display().repaintedParts().size(), 2u);
    EXPECT_LE(areaOf(display().repaintedParts()), 2 * 12 * 12);
    EXPECT_EQ(shown.argbAt(15, 15) & WHITE, GREEN);
    EXPECT_EQ(shown.argbAt(275, 175) & WHITE, GREEN);
    EXPECT_EQ(shown.argbAt(150, 100) & WHITE, BLUE);
}

// The walks after a frame's first pass over what lies beside their parts: what lies across two parts is drawn in
// both, what moved from one to the other leaves its old place, and what lies in none is walked once a frame.
TEST_F(PixelTest, EachPartOfAFrameDrawsWhatLiesInItAndPassesOverTheRest) {
    putQuad({0, 0, 300, 200}, BLUE);
    const auto group = put(make<Sprite>(), {0, 0});
    putQuad({0, 0, 300, 30}, GREEN, group.get());
    const auto left = putQuad({10, 10, 10, 10}, RED);
    const auto right = putQuad({270, 10, 10, 10}, RED);
    const auto mover = putQuad({10, 150, 10, 10}, WHITE);
    const auto far = make<CountedQuad>(10, 10, WHITE);
    put(far, {150, 100}, put(make<Sprite>(), {0, 0}).get());
    frame(true);
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        left->setColor(step % 2 ? RED : WHITE);
        right->setColor(step % 2 ? WHITE : RED);
        mover->setX(step % 2 ? 10 : 270);
        const int paintings = far->paintings;
        EXPECT_EQ(differencesFromAFreshPicture(frame(true)), 0);
        EXPECT_GE(display().repaintedParts().size(), 2u);
        // The first frame after the whole one walks the group as well: that one kept nothing for later walks.
        EXPECT_EQ(far->paintings, paintings + (step == 0 ? 2 : 1)) << "by the fresh picture, and the first frame";
    }
}

// What changes beyond the window takes no room among the parts painted again: two small changes far apart inside it
// are painted apart however many change outside.
TEST_F(PixelTest, ChangesBeyondTheWindowLeaveThoseInsideApart) {
    const double width = stage().stageWidth();
    const double height = stage().stageHeight();
    putQuad({0, 0, width, height}, BLUE);
    std::vector<Ref<Quad>> beyond;
    for (int index = 0; index < 12; ++index) {
        // Far from the window and from each other, so that joining any two of them costs more than joining the two
        // inside, which they would make the region do were they among its parts.
        beyond.push_back(putQuad({-3000.0 * (index + 1), -3000.0 * (index + 1), 20, 20}, RED));
    }
    const auto left = putQuad({10, 10, 10, 10}, RED);
    const auto right = putQuad({width - 30, height - 30, 10, 10}, RED);
    frame(true);
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        for (const Ref<Quad>& quad : beyond) {
            quad->setColor(step % 2 == 0 ? GREEN : RED);
        }
        left->setColor(step % 2 == 0 ? GREEN : RED);
        right->setColor(step % 2 == 0 ? GREEN : RED);
        EXPECT_EQ(differencesFromAFreshPicture(frame(true)), 0);
        EXPECT_LE(areaOf(display().repaintedParts()), 2 * 14 * 14);
    }
}

// What changes at the window's edge reaches a pixel past it, for smoothing; a frame still paints each pixel once.
TEST_F(PixelTest, AChangeAtTheWindowsEdgeIsPaintedOnce) {
    const double width = stage().stageWidth();
    const double height = stage().stageHeight();
    const auto whole = put(make<CountedQuad>(width, height, BLUE));
    const auto corner = put(make<CountedQuad>(20, 20, RED), {width - 20, height - 20});
    frame();
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"the whole scrolls", [&] { whole->moveTo(0.5, -0.25); }},
        {"the whole scrolls back", [&] { whole->moveTo(0, 0); }},
        {"a piece in the corner changes", [&] { corner->setColor(GREEN); }},
        {"a piece in the corner moves", [&] { corner->moveTo(width - 10.5, height - 10.5); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        const int wholeBefore = whole->paintings;
        const int cornerBefore = corner->paintings;
        change();
        const Bitmap shown = frame();
        EXPECT_EQ(whole->paintings - wholeBefore, 1);
        EXPECT_EQ(corner->paintings - cornerBefore, 1);
        EXPECT_EQ(differencesFromAFreshPicture(shown), 0);
    }
}

// Many small changes spread over the window, whose parts together hold most of it, are painted in one walk of the
// scene over all of it, not in a walk for each part.
TEST_F(PixelTest, ChangesOverMostOfTheWindowArePaintedInOneWalk) {
    const double width = stage().stageWidth();
    const double height = stage().stageHeight();
    const PixelRect window{0, 0, toInt32(width), toInt32(height)};
    const auto whole = put(make<CountedQuad>(width, height, BLUE));
    std::vector<Ref<Quad>> pieces;
    for (double y = 10; y < height - 10; y += height / 16) {
        for (double x = 10; x < width - 10; x += width / 9) {
            pieces.push_back(putQuad({x, y, 40, 52}, RED));
        }
    }
    frame();
    const int before = whole->paintings;
    for (const auto& piece : pieces) {
        piece->setColor(GREEN);
    }
    const Bitmap shown = frame();
    EXPECT_EQ(whole->paintings - before, 1);
    EXPECT_EQ(display().repaintedParts(), std::vector{window});
    EXPECT_EQ(differencesFromAFreshPicture(shown), 0);
}

// While what changes covers the window frame after frame, a window that is given the canvas is painted itself, with
// no copy of the canvas; the first frame that paints less paints the canvas whole again, and the next only in part.
TEST_F(PixelTest, AWindowIsPaintedItselfWhileTheWholeOfItChanges) {
    const double width = stage().stageWidth();
    const double height = stage().stageHeight();
    const PixelRect window{0, 0, toInt32(width), toInt32(height)};
    put(make<Quad>(width, height, BLUE));
    const auto wide = putQuad({0, 0, width, height}, RED);
    wide->setAlpha(0.5);
    const auto piece = putQuad({20, 20, 20, 20}, GREEN);
    frame();
    piece->setX(25);
    frame();
    const auto drawsOfAFrame = [&] {
        const std::int64_t before = Renderer::current().drawCalls();
        const Bitmap shown = frame();
        EXPECT_EQ(differencesFromAFreshPicture(shown), 0);
        return Renderer::current().drawCalls() - before;
    };
    // The first such frames still paint the canvas, since the next may paint only in part.
    std::vector<std::int64_t> draws;
    for (const double alpha : {0.6, 0.65, 0.7, 0.75, 0.8, 0.85}) {
        wide->setAlpha(alpha);
        draws.push_back(drawsOfAFrame());
        EXPECT_EQ(display().repaintedParts(), std::vector{window});
    }
    EXPECT_EQ(draws[3], draws[0]);
    EXPECT_EQ(draws[4], draws[0] - 1) << "no copy of the canvas";
    EXPECT_EQ(draws[5], draws[4]);
    for (const double x : {30.0, 40.0}) {
        piece->setX(x);
        drawsOfAFrame();
    }
    EXPECT_LT(areaOf(display().repaintedParts()), areaOf({window}) / 4);
    // A window that lost its picture is given all of it again.
    for (const double alpha : {0.5, 0.45, 0.4, 0.35, 0.3}) {
        wide->setAlpha(alpha);
        drawsOfAFrame();
    }
    display().windowLostPicture();
    piece->setX(50);
    drawsOfAFrame();
}

/// A piece that counts how often a frame asks it what changed.
class AskedQuad : public Quad {
public:
    using Quad::Quad;
    mutable int asked = 0;

    void addChangedPixels(std::uint64_t painting, bool isPaintedAgain, const PixelRect& painted,
                          PixelRegion& region) const override {
        ++asked;
        Quad::addChangedPixels(painting, isPaintedAgain, painted, region);
    }
};

// Once what changed holds the whole window, a frame asks nothing more of what changed after it, nor again after its
// painting; everything still notes where it lies, so the next frame paints again only around what changes then.
TEST_F(PixelTest, AFrameThatPaintsTheWholeWindowLooksNoFurther) {
    const double width = stage().stageWidth();
    const double height = stage().stageHeight();
    const PixelRect window{0, 0, toInt32(width), toInt32(height)};
    // Past the window on every side, so that either of its places holds all of it.
    const auto whole = put(make<AskedQuad>(width + 20, height + 20, BLUE), {-10, -10});
    const auto piece = put(make<AskedQuad>(20, 20, RED), {40, 30});
    frame();
    for (const bool isPieceFirst : {false, true}) {
        SCOPED_TRACE(isPieceFirst ? "the piece changes first" : "the whole changes first");
        whole->asked = 0;
        piece->asked = 0;
        if (isPieceFirst) {
            piece->moveTo(60, 50);
        }
        whole->moveTo(isPieceFirst ? -10 : -9.5, -10.25);
        if (!isPieceFirst) {
            piece->moveTo(10, 10);
        }
        EXPECT_EQ(differencesFromAFreshPicture(frame()), 0);
        EXPECT_EQ(display().repaintedParts(), std::vector{window});
        EXPECT_EQ(whole->asked, 1) << "only before the painting";
        EXPECT_EQ(piece->asked, isPieceFirst ? 1 : 0);
    }
    piece->asked = 0;
    piece->moveTo(100, 80);
    EXPECT_EQ(differencesFromAFreshPicture(frame()), 0);
    EXPECT_TRUE(isWithin(display().repainted(), {59, 49, 62, 52}));
    EXPECT_EQ(piece->asked, 2) << "before and after the painting";
}

// A skeleton is painted again only where its pictures changed, where they were and are; moved as a whole, all of it.
TEST_F(PixelTest, ASkeletonIsPaintedAgainOnlyWhereItsPicturesChanged) {
    putQuad({0, 0, 300, 200}, BLUE);
    const auto square = [](const std::string& name) { return Texture::fromColor(20, 20, name == "red" ? RED : GREEN); };
    const auto view = put(make<SkeletonView>(SkeletonData::read(Json::parse(R"({"bones": {
        "still": {"at": [20, 20], "image": "green", "images": {"alarm": "red"}},
        "mover": {"at": [200, 120], "image": "green"}},
        "animations": {"sway": {"length": 1, "mover.x": "0 40 0"}}})"),
                                                                square)),
                          {10, 10});
    view->state()->setAnimation(0, "sway", true);
    frame(true);
    // The frame after the view was put up paints all of it again, as it does for any other object.
    view->advanceTime(0.1);
    frame(true);
    const PixelRect still{30, 30, 20, 20};
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        view->advanceTime(0.1);
        EXPECT_EQ(differencesFromAFreshPicture(frame(true)), 0);
        EXPECT_TRUE(isEmpty(intersection(display().repainted(), {still.x - 2, still.y - 2, 24, 24})))
            << "the still picture is not painted again";
        EXPECT_LE(areaOf(display().repaintedParts()), 2 * 24 * 24 + 50 * 24);
    }
    view->skeleton()->setAttachment("still", "alarm");
    EXPECT_EQ(differencesFromAFreshPicture(frame(true)), 0);
    EXPECT_FALSE(isEmpty(intersection(display().repainted(), still))) << "a picture that changed is painted again";
    view->moveTo(20, 20);
    EXPECT_EQ(differencesFromAFreshPicture(frame(true)), 0);
    EXPECT_TRUE(isWithin({30, 30, 30, 30}, display().repainted()) && display().repainted().width > 200)
        << "a moved view is painted again whole";
}

/// The box of the pixels that show a colour, empty where none does.
PixelRect boxOf(const Bitmap& shown, std::uint32_t color) {
    PixelRegion region;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            if ((shown.argbAt(x, y) & WHITE) == color) {
                region.add({x, y, 1, 1});
            }
        }
    }
    return region.bounds();
}

// Flat or on a tilted plane, a skeleton tells which of its pictures changed: one picture moving is painted again
// where it was and is, the picture that stands still is not, and a move of the plane paints all that it shows again.
TEST_F(PixelTest, ASkeletonFlatOrTiltedIsPaintedAgainOnlyWhereItsPicturesChanged) {
    const auto square = [](const std::string& name) { return Texture::fromColor(20, 20, name == "red" ? RED : GREEN); };
    for (const double tilt : {0.0, -30.0}) {
        SCOPED_TRACE(fmt::format("tilted by {}", tilt));
        const auto plane = putTiltedPlane(tilt);
        const auto view = put(make<SkeletonView>(SkeletonData::read(Json::parse(R"({"bones": {
            "still": {"at": [20, 20], "image": "red"},
            "mover": {"at": [200, 120], "image": "green"}},
            "animations": {"sway": {"length": 1, "mover.x": "0 40 0"}}})"),
                                                                    square)),
                              {10, 10}, plane.get());
        view->state()->setAnimation(0, "sway", true);
        frame(true);
        view->advanceTime(0.1);
        frame(true);
        const PixelRect still = boxOf(picture(), RED);
        const PixelRect mover = boxOf(picture(), GREEN);
        ASSERT_FALSE(isEmpty(still));
        ASSERT_FALSE(isEmpty(mover));
        for (int step = 0; step < 6; ++step) {
            SCOPED_TRACE(step);
            view->advanceTime(0.1);
            EXPECT_EQ(differencesFromAFreshPicture(frame(true)), 0);
            EXPECT_TRUE(isEmpty(
                intersection(display().repainted(), {still.x - 2, still.y - 2, still.width + 4, still.height + 4})))
                << "the still picture is not painted again";
            // Where the mover was and is, a step of at most 8 apart, with the margins of both.
            EXPECT_LE(areaOf(display().repaintedParts()), 2 * (mover.width + 12) * (mover.height + 6));
        }
        plane->setY(plane->y() + 5);
        EXPECT_EQ(differencesFromAFreshPicture(frame(true)), 0);
        EXPECT_TRUE(isWithin(still, display().repainted()) && isWithin(boxOf(picture(), GREEN), display().repainted()))
            << "a moved plane paints again all that it shows";
        view->advanceTime(0.1);
        EXPECT_EQ(differencesFromAFreshPicture(frame(true)), 0) << "and tells changes where it stands now";
        EXPECT_TRUE(isEmpty(intersection(display().repainted(), boxOf(picture(), RED))));
    }
}

// A picture of a skeleton that moves is painted where it was and where it will be in the same walk, flat or tilted:
// what lies under it is not walked again for a strip that the move uncovered.
TEST_F(PixelTest, ASkeletonsMovingPictureIsPaintedWhereItWasAndWillBeInOneWalk) {
    const auto square = [](const std::string&) { return Texture::fromColor(20, 20, GREEN); };
    for (const double tilt : {0.0, -30.0}) {
        SCOPED_TRACE(fmt::format("tilted by {}", tilt));
        const auto plane = putTiltedPlane(tilt);
        const auto ground = make<CountedQuad>(300, 200, BLUE);
        put(ground, {0, 0}, plane.get());
        const auto view = put(make<SkeletonView>(SkeletonData::read(Json::parse(R"({"bones": {
            "mover": {"at": [100, 100], "image": "green"}},
            "animations": {"slide": {"length": 1, "mover.x": "0 40 0"}}})"),
                                                                    square)),
                              {10, 10}, plane.get());
        view->state()->setAnimation(0, "slide", true);
        frame(true);
        view->advanceTime(0.1);
        frame(true);
        for (int step = 0; step < 6; ++step) {
            SCOPED_TRACE(step);
            view->advanceTime(0.1);
            const int paintings = ground->paintings;
            EXPECT_EQ(differencesFromAFreshPicture(frame(true)), 0);
            EXPECT_EQ(ground->paintings, paintings + 2) << "once by the frame, once by the fresh picture";
        }
    }
}

// On a tilted plane, a skeleton whose reach lies outside what is painted is left out, and noted where it may lie:
// swinging in from outside the window and out again, or still while only something far from it changes and then
// moved, every frame is the scene painted afresh.
TEST_F(PixelTest, ASkeletonOutOfWhatIsPaintedOnATiltIsLeftOutAsItStands) {
    putQuad({0, 0, 300, 200}, BLUE);
    const auto blinking = putQuad({280, 0, 10, 10}, WHITE);
    const auto plane = put(make<Sprite3D>());
    plane->setRotationX(toRadians(-30));
    const auto square = [](const std::string& name) { return Texture::fromColor(20, 20, name == "red" ? RED : GREEN); };
    const auto swinging = put(make<SkeletonView>(SkeletonData::read(Json::parse(R"({"bones": {
        "far": {"at": [450, 0], "image": "red"}},
        "animations": {"swing": {"length": 1, "far.x": "0 .5:-300/out 0"}}})"),
                                                                    square)),
                              {-400, 60}, plane.get());
    swinging->state()->setAnimation(0, "swing", true);
    const auto still =
        put(make<SkeletonView>(SkeletonData::read(Json::parse(R"({"bones": {"a": {"image": "green"}}})"), square)),
            {60, 150}, plane.get());
    frame(true);
    for (int step = 0; step < 24; ++step) {
        SCOPED_TRACE(step);
        swinging->advanceTime(1.0 / 12);
        EXPECT_EQ(differencesFromAFreshPicture(frame(true)), 0);
    }
    swinging->removeFromParent();
    frame(true);
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        blinking->setVisible(step % 2 == 0);
        EXPECT_EQ(differencesFromAFreshPicture(frame(true)), 0);
    }
    still->setX(120);
    EXPECT_EQ(differencesFromAFreshPicture(frame(true)), 0) << "painted again where it stood";
}

// On a tilted plane, a skeleton whose steps change nothing that shows, as a bone without a picture that moves, paints
// nothing again, step after step: left out of a painting as it stands, it was told whole at its next change, from all
// that it may reach. Moving a picture again, it is painted where that picture was and is.
TEST_F(PixelTest, ASkeletonOnATiltWhoseStepsChangeNothingThatShowsPaintsNothingAgain) {
    const auto plane = putTiltedPlane(-30);
    const auto square = [](const std::string&) { return Texture::fromColor(20, 20, RED); };
    const auto view = put(make<SkeletonView>(SkeletonData::read(Json::parse(R"({"bones": {
        "body": {"at": [0, 0], "image": "red"},
        "aim": {"at": [0, 0]}},
        "animations": {"aim": {"length": 1, "aim.x": "0 140 0"},
                       "sway": {"length": 1, "body.x": "0 140 0"}}})"),
                                                                square)),
                          {60, 80}, plane.get());
    // Far from it, something blinks, so that each frame paints a little.
    const auto blinking = putQuad({285, 5, 10, 10}, WHITE);
    view->state()->setAnimation(0, "aim", true);
    frame(true);
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        view->advanceTime(0.1);
        blinking->setVisible(step % 2 == 0);
        EXPECT_EQ(differencesFromAFreshPicture(frame(true)), 0);
        // The first step after a still painting is painted again all the same, as its picture's first move would be.
        if (step > 0) {
            EXPECT_TRUE(isWithin(display().repainted(), {280, 0, 20, 20}))
                << "nothing of the skeleton is painted again";
        }
    }
    view->state()->setAnimation(0, "sway", true);
    for (int step = 0; step < 10; ++step) {
        SCOPED_TRACE(fmt::format("swaying, {}", step));
        view->advanceTime(0.1);
        EXPECT_EQ(differencesFromAFreshPicture(frame(true)), 0);
        // Where the picture was and is, a step of at most 28 apart, with the margins of both.
        EXPECT_LE(areaOf(display().repaintedParts()), 2 * 50 * 30);
    }
}

// Particles are painted again each where it was and is, not over all that lies between them, flat or tilted.
TEST_F(PixelTest, ParticlesArePaintedAgainEachOnItsOwn) {
    for (const double tilt : {0.0, -30.0}) {
        SCOPED_TRACE(fmt::format("tilted by {}", tilt));
        const auto plane = putTiltedPlane(tilt);
        // Off the pixels' grid, so that no edge of a tilted particle runs along the centres of a row, which the
        // screen and a snapshot, drawn opposite ways up, round apart.
        const auto system = put(
            make<ParticleSystem>(Xml::parse("<particleEmitterConfig><maxParticles value=\"2\"/>"
                                            "<particleLifespan value=\"1\"/><speed value=\"240\"/><angle value=\"45\"/>"
                                            "<startParticleSize value=\"10\"/>"
                                            "<finishParticleSize value=\"10\"/>"
                                            "</particleEmitterConfig>"),
                                 Texture::fromColor(8, 8, RED)),
            {20.25, 100.25}, plane.get());
        system->start(-1);
        frame(true);
        int farApart = 0;
        int paintedApart = 0;
        for (int step = 0; step < 40; ++step) {
            SCOPED_TRACE(step);
            system->advanceTime(1.0 / 30);
            EXPECT_EQ(differencesFromAFreshPicture(frame(true)), 0);
            const auto& particles = system->particles();
            const bool isApart = particles.size() == 2 && std::abs(particles[0].x() - particles[1].x()) > 60 &&
                                 std::abs(particles[0].y() - particles[1].y()) > 60;
            if (isApart) {
                ++farApart;
                paintedApart += areaOf(display().repaintedParts()) <= 4 * 30 * 30;
            }
        }
        EXPECT_GT(farApart, 5);
        // On the tilt the first two frames after a particle parts from the other still show them near enough on the
        // screen to be joined.
        EXPECT_GE(paintedApart, tilt == 0 ? farApart : farApart * 3 / 4) << "two particles, where they were and are";
    }
}

// A picture that turns is painted again over bands across it, where it was and is, not over the box around it.
TEST_F(PixelTest, ATurningPictureIsPaintedAgainOverBandsAcrossIt) {
    const auto texture = Texture::fromBitmap(bitmapOf({"rrgg", "rrgg", "bbww", "bbww"}));
    for (const bool windowKeepsPicture : {false, true}) {
        SCOPED_TRACE(windowKeepsPicture ? "the window keeps its picture" : "the window is drawn whole");
        root().removeChildren();
        putQuad({0, 0, 300, 200}, BLUE);
        putQuad({60, 60, 30, 30}, GREEN);
        const auto turning = put(make<Sprite>(), {150, 100});
        const auto picture = put(make<Image>(texture), {-70, -70}, turning.get());
        picture->setTextureSmoothing(false);
        picture->setScale(35);
        turning->setRotation(std::numbers::pi / 4);
        frame(windowKeepsPicture);
        frame(windowKeepsPicture);
        for (int step = 0; step < 8; ++step) {
            SCOPED_TRACE(step);
            turning->setRotation(std::numbers::pi / 4 + 0.01 * (step + 1));
            EXPECT_EQ(differencesFromAFreshPicture(frame(windowKeepsPicture)), 0);
            // The box around the turned picture is 200 pixels wide; four bands where it was and is cover far less.
            const PixelRect box = display().repainted();
            EXPECT_GE(box.width, 195);
            EXPECT_LE(static_cast<double>(areaOf(display().repaintedParts())), 0.8 * box.width * box.height);
        }
    }
}

// What moves behind a still opaque picture is not painted again; behind a half-transparent one, or once the picture
// has gone, it is.
TEST_F(PixelTest, APictureMovingUnderAnOpaquePanelIsPaintedAgainOnlyWhereItShows) {
    // The panel's outer texels are half-transparent; its opaque middle is known from its page's description.
    const auto page = Texture::fromBitmap(bitmapOf({"hhhhhh", "hwwwwh", "hwrrwh", "hwrrwh", "hwwwwh", "hhhhhh"}));
    const auto panelTexture = Texture::fromTexture(*page, {{0, 0, 6, 6}, {}, {}, Rectangle{1, 1, 4, 4}});
    struct Case {
        const char* name;
        double panelAlpha;
        BlendMode blendMode;
        bool isHidden;
    };
    const Case cases[] = {
        {"opaque", 1, BlendMode::Normal, true},
        {"half-transparent", 0.5, BlendMode::Normal, false},
        {"added", 1, BlendMode::Add, false},
    };
    for (const bool windowKeepsPicture : {false, true}) {
        for (const auto& [name, panelAlpha, blendMode, isHidden] : cases) {
            SCOPED_TRACE(fmt::format("{}, {}", name, windowKeepsPicture));
            root().removeChildren();
            putQuad({0, 0, 300, 200}, BLUE);
            const auto moving = putQuad({100, 95, 30, 30}, GREEN);
            const auto panel = put(make<Image>(panelTexture), {40, 20});
            panel->setScale(30);
            panel->setAlpha(panelAlpha);
            panel->setBlendMode(blendMode);
            putQuad({250, 150, 20, 20}, RED);
            frame(windowKeepsPicture);
            frame(windowKeepsPicture);
            moveInFrames(*moving, 100, 5, windowKeepsPicture, isHidden);
            // Half out from under the panel, it shows again.
            moving->setX(10);
            EXPECT_EQ(differencesFromAFreshPicture(frame(windowKeepsPicture)), 0);
            EXPECT_FALSE(display().repaintedParts().empty());
            moving->setX(100);
            frame(windowKeepsPicture);
            // The panel goes while what it hid moves, and the frame shows both changes.
            panel->setVisible(false);
            moving->setX(110);
            EXPECT_EQ(differencesFromAFreshPicture(frame(windowKeepsPicture)), 0);
            panel->setVisible(true);
            moving->setX(120);
            EXPECT_EQ(differencesFromAFreshPicture(frame(windowKeepsPicture)), 0);
            panel->setX(60);
            moving->setX(100);
            EXPECT_EQ(differencesFromAFreshPicture(frame(windowKeepsPicture)), 0);
        }
    }
}

// A nine-sliced panel hides what moves behind it across the joins of its slices, which lie between pixels, and
// what reaches out from under it is painted again only there.
TEST_F(PixelTest, WhatMovesUnderANineSlicedPanelIsPaintedAgainOnlyWhereItLeavesThePanel) {
    const auto panelTexture = whitePanelWithARedMiddle();
    const auto area = [](const std::vector<PixelRect>& parts) {
        std::int64_t sum = 0;
        for (const PixelRect& part : parts) {
            sum += static_cast<std::int64_t>(part.width) * part.height;
        }
        return sum;
    };
    for (const bool windowKeepsPicture : {false, true}) {
        SCOPED_TRACE(windowKeepsPicture);
        root().removeChildren();
        putQuad({0, 0, 300, 200}, BLUE);
        const auto moving = putQuad({90, 60, 30, 30}, GREEN);
        const auto panel = put(make<Image>(panelTexture), {40.2, 20.2});
        panel->setScale9Grid(Rectangle{2, 2, 2, 2}, 15);
        panel->setScale(30.1);
        frame(windowKeepsPicture);
        frame(windowKeepsPicture);
        // Across the join of the left slices and the middle ones, at x = 70.2.
        moveInFrames(*moving, 56, 2, windowKeepsPicture, true);
        // Reaching out past the panel's left edge: only what shows is painted again.
        moving->setX(34);
        frame(windowKeepsPicture);
        moving->setX(30);
        EXPECT_EQ(differencesFromAFreshPicture(frame(windowKeepsPicture)), 0);
        EXPECT_GT(area(display().repaintedParts()), 0);
        EXPECT_LT(area(display().repaintedParts()), 30 * 30);
        moving->setX(90);
        EXPECT_EQ(differencesFromAFreshPicture(frame(windowKeepsPicture)), 0);
    }
}

// Once a frame's first part has told where the opaque pictures lie, the other parts leave out what lies wholly under
// them, together with the black under it all: less is drawn under an opaque panel than under a half-transparent one,
// and every frame still shows what a fresh painting does.
TEST_F(PixelTest, WhatOpaquePicturesHideInAPartIsNotDrawnThere) {
    const auto panelTexture = whitePanelWithARedMiddle();
    const auto callsOfAFrame = [&](double panelAlpha, bool windowKeepsPicture) {
        root().removeChildren();
        putQuad({0, 0, 300, 200}, BLUE);
        const auto panel = put(make<Image>(panelTexture), {40.2, 20.2});
        panel->setScale9Grid(Rectangle{2, 2, 2, 2}, 15);
        panel->setScale(30.1);
        panel->setAlpha(panelAlpha);
        // Far enough apart to be painted again in parts of their own, both within the panel's slices.
        const auto first = putQuad({90, 60, 10, 10}, GREEN);
        const auto second = putQuad({170, 150, 10, 10}, RED);
        frame(windowKeepsPicture);
        frame(windowKeepsPicture);
        std::int64_t calls = 0;
        for (int step = 1; step <= 3; ++step) {
            first->setX(90 + 2 * step);
            second->setY(150 - 2 * step);
            const std::int64_t before = Renderer::current().drawCalls();
            EXPECT_EQ(differencesFromAFreshPicture(frame(windowKeepsPicture)), 0) << panelAlpha << ", " << step;
            calls = Renderer::current().drawCalls() - before;
            EXPECT_EQ(display().repaintedParts().size(), 2U);
        }
        return calls;
    };
    for (const bool windowKeepsPicture : {false, true}) {
        SCOPED_TRACE(windowKeepsPicture);
        // The later parts draw neither the black nor the blue under the panel.
        EXPECT_LT(callsOfAFrame(1, windowKeepsPicture), callsOfAFrame(0.5, windowKeepsPicture));
    }
}

// The slices of an opaque nine-sliced panel hide what lies under them together, as one cover: a part over the
// panel's corner, which no slice holds for the most part and whose slices are each too small to count, is still
// painted in pieces, and the one under the panel leaves out what lies under it. Every frame shows a fresh painting.
TEST_F(PixelTest, TheSlicesOfAnOpaquePanelHideWhatLiesUnderThemAsOne) {
    const auto panelTexture = whitePanelWithARedMiddle();
    const auto shadedInAFrame = [&](double panelAlpha, bool windowKeepsPicture) {
        paintTheGroundAfresh();
        const auto panel = put(make<Image>(panelTexture), {40.2, 20.2});
        panel->setScale9Grid(Rectangle{2, 2, 2, 2}, 15);
        panel->setScale(30.1);
        panel->setAlpha(panelAlpha);
        // Over the panel's top left corner, more than half of it on the panel; far from it a small change that the
        // frame paints first.
        const auto mover = putQuad({30, 10, 90, 90}, RED);
        mover->setAlpha(0.5);
        const auto blinking = putQuad({280, 180, 10, 10}, WHITE);
        SCOPED_TRACE(panelAlpha);
        return shadedOnceSettled(windowKeepsPicture, [&](int step) {
            mover->setY(10 + 2 * step);
            blinking->setVisible(step % 2 == 0);
        });
    };
    for (const bool windowKeepsPicture : {false, true}) {
        SCOPED_TRACE(windowKeepsPicture);
        // The piece under the panel leaves out the blue and the green, some 65 by 65 pixels of each.
        EXPECT_LT(shadedInAFrame(1, windowKeepsPicture) + 5000, shadedInAFrame(0.5, windowKeepsPicture));
    }
}

// An opaque picture that a rectangular mask clips hides what lies under it within the mask, as the cards of a list
// that scrolls do: a later part that the picture covers for the most part is painted in pieces, and the one that it
// covers leaves out what lies under it, so fewer pixels are shaded than under a half-transparent picture. Beyond the
// mask, where the picture does not show, what moves under it is painted again; every frame shows a fresh painting.
TEST_F(PixelTest, AnOpaquePictureThatAMaskClipsHidesWhatLiesUnderItWithinTheMask) {
    const auto panelTexture = whitePanelWithARedMiddle();
    const auto shadedInAFrame = [&](double panelAlpha, bool windowKeepsPicture) {
        paintTheGroundAfresh();
        // Under the panel, left of the mask, where the panel is cut away.
        const auto beyond = putQuad({10, 100, 10, 10}, WHITE);
        const auto list = put(make<Sprite>(), {0, 0});
        list->setMask(make<Quad>(200, 150));
        list->mask()->moveTo(40, 20);
        // Its opaque middle, a texel in from its edges, reaches past the mask but on the left.
        const auto card = put(make<Image>(panelTexture), {-45, -45}, list.get());
        card->setScale(45);
        card->setAlpha(panelAlpha);
        // Over the mask's left edge, most of it inside, and far from it a small change that the frame paints first.
        const auto mover = putQuad({30, 60, 60, 60}, RED);
        const auto blinking = putQuad({280, 180, 10, 10}, WHITE);
        SCOPED_TRACE(panelAlpha);
        return shadedOnceSettled(windowKeepsPicture, [&](int step) {
            mover->setY(60 + 2 * step);
            beyond->setX(10 + 2 * step);
            blinking->setVisible(step % 2 == 0);
        });
    };
    for (const bool windowKeepsPicture : {false, true}) {
        SCOPED_TRACE(windowKeepsPicture);
        // The piece under the card leaves out the blue and the green, some 50 by 60 pixels of each.
        EXPECT_LT(shadedInAFrame(1, windowKeepsPicture) + 3000, shadedInAFrame(0.5, windowKeepsPicture));
    }
}

// A list's mask lets its rows show only within it, so a row that moves beyond the mask, inside the window, paints
// nothing, and one that moves across its edge paints only within it. Moving the mask, or taking the row out of the
// list, shows it again where it now lies: every frame is a fresh painting.
TEST_F(PixelTest, AChangeBeyondTheMaskThatHidesItPaintsNothing) {
    for (const bool windowKeepsPicture : {false, true}) {
        SCOPED_TRACE(windowKeepsPicture);
        paintTheGroundAfresh();
        const auto list = put(make<Sprite>(), {0, 0});
        list->setMask(make<Quad>(100, 100));
        list->mask()->moveTo(20, 20);
        const auto hidden = putQuad({150, 40, 20, 20}, RED, list.get());
        const auto across = putQuad({110, 120, 20, 20}, WHITE, list.get());
        frame(windowKeepsPicture);
        frame(windowKeepsPicture);
        const PixelRect mask{20, 20, 100, 100};
        for (int step = 1; step <= 3; ++step) {
            SCOPED_TRACE(step);
            hidden->setY(40 + 4 * step);
            EXPECT_EQ(differencesFromAFreshPicture(frame(windowKeepsPicture)), 0);
            EXPECT_TRUE(display().repaintedParts().empty());
            across->setY(120 - 4 * step);
            EXPECT_EQ(differencesFromAFreshPicture(frame(windowKeepsPicture)), 0);
            ASSERT_FALSE(display().repaintedParts().empty());
            EXPECT_TRUE(isWithin(boundsOf(display().repaintedParts()), mask));
        }
        list->mask()->setWidth(180);
        hidden->setY(30);
        EXPECT_EQ(differencesFromAFreshPicture(frame(windowKeepsPicture)), 0);
        list->mask()->setWidth(100);
        EXPECT_EQ(differencesFromAFreshPicture(frame(windowKeepsPicture)), 0);
        root().addChild(hidden);
        hidden->setY(50);
        EXPECT_EQ(differencesFromAFreshPicture(frame(windowKeepsPicture)), 0);
    }
}

// The first walk of a frame carries forward what the walk before noted of a group in which nothing changed, that stands
// as it stood and lies wholly beside the part that it paints, without walking it, at its new places in the order. What
// it carries must be what a walk would note: a move deep inside the group after it was carried, under an opaque card
// and out, a removal from it, a move of the mask over it and one of what holds it are each painted where they were
// and are, and every frame shows what a fresh picture does.
TEST_F(PixelTest, AStillGroupBesideThePartIsCarriedForwardAndItsChangesStillShow) {
    for (const bool windowKeepsPicture : {false, true}) {
        SCOPED_TRACE(windowKeepsPicture);
        paintTheGroundAfresh();
        const auto mover = putQuad({10, 10, 10, 10}, RED);
        const auto holder = put(make<Sprite>(), {150, 40});
        const auto list = put(make<Sprite>(), {0, 0}, holder.get());
        list->setMask(make<Quad>(100, 100));
        const auto rows = put(make<Sprite>(), {0, 0}, list.get());
        const auto row = put(make<Sprite>(), {10, 10}, rows.get());
        const auto deep = put(make<CountedQuad>(20, 20, WHITE), {0, 0}, row.get());
        const auto other = putQuad({50, 10, 20, 20}, GREEN, rows.get());
        // An opaque card, so that the covers inside the group are carried too, and the white quad moves under it.
        const auto card = put(make<Image>(whitePanelWithARedMiddle()), {40, 50}, row.get());
        card->setScale(10);
        frame(windowKeepsPicture);
        frame(windowKeepsPicture);
        // What changes beside the group comes and goes before it in the order of the walk, which moves its places.
        const auto coming = make<Quad>(10, 10, WHITE);
        coming->moveTo(10, 150);
        const auto moveBeside = [&] {
            mover->setX(mover->x() < 50 ? 60 : 10);
            if (coming->parent()) {
                coming->removeFromParent();
            } else {
                root().addChildAt(coming.get(), 2);
            }
        };
        const std::pair<std::string_view, std::function<void()>> changes[] = {
            {"a quad deep inside moves", [&] { deep->moveTo(30, 40); }},
            {"a quad deep inside moves under the card", [&] { deep->moveTo(50, 60); }},
            {"a quad is taken out", [&] { other->removeFromParent(); }},
            {"the mask moves", [&] { list->mask()->moveTo(-30, 20); }},
            {"the holder moves", [&] { holder->moveTo(170, 30); }},
            {"the quad deep inside moves back", [&] { deep->moveTo(0, 0); }},
        };
        for (const auto& [name, change] : changes) {
            SCOPED_TRACE(name);
            // Each fresh picture walks the group, and so does a frame that paints the page of still layers, which
            // may come in either of the two frames; their first walks pass over it.
            const int before = deep->paintings;
            for (int step = 0; step < 2; ++step) {
                moveBeside();
                EXPECT_EQ(differencesFromAFreshPicture(frame(windowKeepsPicture)), 0);
            }
            EXPECT_LE(deep->paintings - before, 3);
            change();
            EXPECT_EQ(differencesFromAFreshPicture(frame(windowKeepsPicture)), 0);
            ASSERT_FALSE(display().repaintedParts().empty());
        }
    }
}

// A shiver of less than a pixel shows a few pictures in turn under what changes at every step, as falling snow does:
// where a part's first draws come back alike, their pixels are put back and only the rest is drawn, and every frame
// still shows what a fresh painting does. A picture drawn anew between two sightings, with the same quads, is drawn
// again.
TEST_F(PixelTest, APartWhoseFirstDrawsComeBackAlikePutsBackTheirPixelsAndDrawsTheRest) {
    for (const bool windowKeepsPicture : {false, true}) {
        SCOPED_TRACE(windowKeepsPicture);
        paintTheGroundAfresh();
        const auto card = put(make<Image>(whitePanelWithARedMiddle()), {100, 50});
        card->setScale(10);
        const auto drawn = make<RenderTexture>(4, 4);
        drawn->clear(GREEN, 0.75);
        const auto shiver = put(make<Image>(drawn), {110, 60});
        shiver->setScale(8);
        shiver->setAlpha(0.8);
        const auto flake = putQuad({0, 0, 6, 6}, RED);
        flake->setAlpha(0.6);
        const double shivers[] = {110, 110.35, 109.65};
        const auto stepTo = [&](int at) {
            shiver->setX(shivers[at % 3]);
            flake->moveTo(120 + at % 5, 70 + at % 4);
        };
        frame(windowKeepsPicture);
        // A canvas is shown whole at every frame.
        const std::int64_t shown =
            windowKeepsPicture ? 0 : toInt32(stage().stageWidth()) * toInt32(stage().stageHeight());
        std::vector<std::int64_t> shaded;
        const std::int64_t putBackBefore = Renderer::current().partsPutBack();
        for (int at = 0; at < 12; ++at) {
            SCOPED_TRACE(at);
            stepTo(at);
            const std::int64_t before = Renderer::current().shadedPixels();
            const Bitmap picture = frame(windowKeepsPicture);
            shaded.push_back(Renderer::current().shadedPixels() - before - shown);
            EXPECT_EQ(differencesFromAFreshPicture(picture), 0);
        }
        // Each of the three pictures at least once.
        EXPECT_GE(Renderer::current().partsPutBack() - putBackBefore, 3);
        // The second and third pictures of the shiver, drawn and put back.
        EXPECT_LT((shaded[10] + shaded[11]) * 2, shaded[1] + shaded[2]);
        // The picture drawn anew, the quads alike: its part is drawn, not put back.
        drawn->clear(BLUE, 0.75);
        const std::int64_t putBackThen = Renderer::current().partsPutBack();
        stepTo(12);
        EXPECT_EQ(differencesFromAFreshPicture(frame(windowKeepsPicture)), 0);
        EXPECT_EQ(Renderer::current().partsPutBack(), putBackThen);
        for (int at = 13; at < 20; ++at) {
            SCOPED_TRACE(at);
            stepTo(at);
            EXPECT_EQ(differencesFromAFreshPicture(frame(windowKeepsPicture)), 0);
        }
    }
}

// A later part of a frame whose first picture replaces every pixel of it, as an opaque landscape on a tilted plane
// does, is not cleared to black first, which would only be painted over; the first part is, as is a part that reaches
// past that picture, so that what moved there leaves no trace. Every frame still shows what a fresh painting does.
TEST_F(PixelTest, ALaterPartThatItsFirstPictureReplacesWhollyIsNotClearedFirst) {
    const auto ground = Texture::fromBitmap(bitmapOf({"gggg", "gbbg", "gbbg", "gggg"}));
    const auto areasOf = [](const std::vector<PixelRect>& parts) {
        std::vector<std::int64_t> areas;
        for (const PixelRect& part : parts) {
            areas.push_back(static_cast<std::int64_t>(part.width) * part.height);
        }
        return areas;
    };
    for (const bool windowKeepsPicture : {false, true}) {
        SCOPED_TRACE(windowKeepsPicture);
        root().removeChildren();
        const auto plane = put(make<Sprite3D>());
        plane->setRotationX(toRadians(-25));
        const auto backdrop = put(make<Image>(ground), {40, 30}, plane.get());
        backdrop->setScale(50);
        backdrop->setBlendMode(BlendMode::None);
        // Far enough apart to be painted again in parts of their own.
        const auto left = putQuad({70, 60, 12, 12}, RED, plane.get());
        const auto right = putQuad({180, 160, 16, 16}, RED, plane.get());
        const auto across = putQuad({30, 170, 20, 20}, WHITE);
        frame(windowKeepsPicture);
        frame(windowKeepsPicture);
        // Whether the pixels cleared in each of three frames were no more than the smallest part's, the first painted,
        // which the strips painted after it may have widened.
        const auto isFirstClearedAlone = [&](const std::vector<DisplayObject*>& moving) {
            bool isAlone = true;
            for (int step = 1; step <= 3; ++step) {
                for (DisplayObject* object : moving) {
                    object->setX(object->x() + 3);
                }
                const std::int64_t before = Renderer::current().clearedPixels();
                EXPECT_EQ(differencesFromAFreshPicture(frame(windowKeepsPicture)), 0) << step;
                const std::int64_t cleared = Renderer::current().clearedPixels() - before;
                const std::vector<std::int64_t> areas = areasOf(display().repaintedParts());
                EXPECT_GE(areas.size(), 2U) << step;
                isAlone = isAlone && !areas.empty() && cleared > 0 && cleared <= std::ranges::min(areas);
            }
            return isAlone;
        };
        EXPECT_TRUE(isFirstClearedAlone({left.get(), right.get()}));
        // Half beyond the picture's left edge, where only the black lies under it.
        EXPECT_FALSE(isFirstClearedAlone({left.get(), across.get()})) << "cleared besides the first";
        backdrop->setBlendMode(BlendMode::Normal);
        frame(windowKeepsPicture);
        EXPECT_FALSE(isFirstClearedAlone({left.get(), right.get()})) << "a picture blended over the black";
    }
}

// What lies before a screen's loops in the order of the walk is painted once on a page of its own, and a frame draws
// that page where the loops were and are, and them over it; a change before them, inside the window or coming into
// it, is painted as a fresh picture would show it.
TEST_F(PixelTest, AScreensStillLayersArePaintedOnceAndShownUnderWhatMovesOverThem) {
    for (const bool windowKeepsPicture : {false, true}) {
        SCOPED_TRACE(windowKeepsPicture ? "the window keeps its picture" : "the window is drawn whole");
        root().removeChildren();
        putQuad({0, 0, 300, 200}, BLUE);
        std::vector<Ref<Quad>> layers;
        for (int index = 0; index < 3; ++index) {
            layers.push_back(putQuad({20.0 + 10 * index, 20, 200, 150}, index == 1 ? GREEN : WHITE));
            layers.back()->setAlpha(0.4);
        }
        const auto beside = putQuad({-80, 40, 30, 30}, RED);
        const auto hidden = putQuad({150, 100, 30, 30}, RED);
        hidden->setVisible(false);
        const auto loop = putQuad({60, 60, 24, 24}, RED);
        loop->setAlpha(0.7);
        const auto over = putQuad({50, 50, 80, 20}, WHITE);
        over->setAlpha(0.5);
        frame(windowKeepsPicture);
        // Frames whose pictures are compared with fresh ones: a wrong pixel stays on the screen until it is painted
        // again, so the frames of a change, of a page's first showing and the last tell what the others would.
        constexpr int FRAMES = 12;
        const auto step = [&](const std::function<void()>& change, int index) {
            change();
            const std::int64_t before = Renderer::current().shadedPixels();
            const Bitmap shown = frame(windowKeepsPicture);
            // A window drawn whole is given the whole canvas besides.
            const std::int64_t shaded = Renderer::current().shadedPixels() - before -
                                        (windowKeepsPicture ? 0 : std::int64_t{shown.width} * shown.height);
            if (index < 2 || index >= FRAMES - 3) {
                EXPECT_EQ(differencesFromAFreshPicture(shown), 0) << index;
            }
            return shaded;
        };
        std::vector<std::int64_t> shaded;
        for (int index = 0; index < FRAMES; ++index) {
            shaded.push_back(step([&] { loop->setX(loop->x() + (index % 2 == 0 ? 3 : -2)); }, index));
        }
        // The first frames draw every layer under the loop, the last ones the page and what lies from the loop up.
        EXPECT_LT(shaded.back() * 3, shaded.front() * 2) << shaded.front() << " " << shaded.back();
        const std::pair<const char*, std::function<void()>> changes[] = {
            {"a layer under the loop", [&] { layers[1]->setColor(RED); }},
            {"one beside the window coming in", [&] { beside->setX(40); }},
            {"a hidden one showing", [&] { hidden->setVisible(true); }},
            {"the loop over a layer taken away", [&] { layers[0]->removeFromParent(); }},
        };
        for (const auto& [what, change] : changes) {
            SCOPED_TRACE(what);
            for (int index = 0; index < FRAMES; ++index) {
                step(index == 0 ? change : std::function<void()>([&] { loop->setY(loop->y() + 1); }), index);
            }
        }
    }
}

TEST_F(PixelTest, AClearedAreaTakesItsColourAndLeavesTheRestOnTheScreenAndOnASurface) {
    constexpr PackedColor PAPER{255, 255, 255, 255};
    constexpr PackedColor INK{0, 0, 0, 255};
    constexpr PixelRect AREA{3, 5, 7, 4};
    Renderer& renderer = Renderer::current();
    const int width = toInt32(stage().stageWidth());
    const int height = toInt32(stage().stageHeight());
    renderer.setScreenSize(width, height);
    const std::unique_ptr<Surface> surface = renderer.createSurface(Bitmap{20, 20, {}}, false);
    for (Surface* target : {static_cast<Surface*>(nullptr), surface.get()}) {
        renderer.clear(target, PAPER);
        renderer.clearArea(target, INK, AREA);
        // A screen is read top row first, as a surface is drawn.
        const Bitmap shown = renderer.read(target);
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) {
                const bool isInside = x >= AREA.x && x < AREA.x + AREA.width && y >= AREA.y && y < AREA.y + AREA.height;
                EXPECT_EQ(shown.argbAt(x, y), isInside ? 0xff000000 : 0xffffffff)
                    << fmt::format("({}, {}) on the {}", x, y, target ? "surface" : "screen");
            }
        }
    }
}

TEST_F(PixelTest, ACopyOfASurfaceHoldsWhatItHeldAndNothingDrawnThereSince) {
    constexpr PackedColor PAPER{255, 255, 255, 255};
    constexpr PackedColor INK{0, 0, 0, 255};
    constexpr PackedColor LATER{255, 0, 0, 255};
    constexpr PixelRect AREA{3, 5, 7, 4};
    Renderer& renderer = Renderer::current();
    const std::unique_ptr<Surface> source = renderer.createSurface(Bitmap{20, 12, {}}, false);
    renderer.clear(source.get(), PAPER);
    renderer.clearArea(source.get(), INK, AREA);
    const std::unique_ptr<Surface> copy = renderer.copy(*source, 20, 12);
    renderer.clear(source.get(), LATER);
    // An area off the middle tells a copy turned upside down or sideways.
    const Bitmap copied = renderer.read(copy.get());
    ASSERT_EQ(copied.width, 20);
    ASSERT_EQ(copied.height, 12);
    for (int y = 0; y < copied.height; ++y) {
        for (int x = 0; x < copied.width; ++x) {
            const bool isInside = x >= AREA.x && x < AREA.x + AREA.width && y >= AREA.y && y < AREA.y + AREA.height;
            EXPECT_EQ(copied.argbAt(x, y), isInside ? 0xff000000 : 0xffffffff) << fmt::format("({}, {})", x, y);
        }
    }
    EXPECT_EQ(renderer.read(source.get()).argbAt(AREA.x, AREA.y), 0xffff0000);
}

TEST_F(PixelTest, BlendModes) {
    putQuad({0, 0, 100, 10}, 0x804020);
    const BlendMode modes[] = {BlendMode::Normal, BlendMode::Add,  BlendMode::Multiply, BlendMode::Screen,
                               BlendMode::Erase,  BlendMode::Mask, BlendMode::None};
    for (double x = 0; const BlendMode mode : modes) {
        const auto holder = put(make<Sprite>());
        holder->setBlendMode(mode);
        putQuad({std::exchange(x, x + 10), 0, 10, 10}, 0x00ff80, holder)->setAlpha(0.25);
    }
    expectPixels({{5, 5, 0x607038},
                  {15, 5, 0x808040},
                  {25, 5, 0x60401c},
                  {35, 5, 0x80703c},
                  {45, 5, 0x603018},
                  {55, 5, 0x201008},
                  {65, 5, 0x004020}});
}

TEST_F(PixelTest, TurnedAndTrimmedRegionsStandUpright) {
    const auto atlas = Texture::fromBitmap(bitmapOf({"wrg", "wbw"}));
    using Turn = TextureRegion::Turn;
    putBlocks(Texture::fromTexture(*atlas, {{1, 0, 2, 2}, {}, Turn::Clockwise}), {0, 0});
    putBlocks(Texture::fromTexture(*atlas, {{1, 0, 2, 2}, {}, Turn::CounterClockwise}), {50, 0});
    const auto trimmed = Texture::fromTexture(*atlas, {{1, 0, 1, 2}, Rectangle{-1, -2, 4, 3}, Turn::Clockwise});
    EXPECT_EQ(putBlocks(trimmed, {100, 0})->width(), 40);

    expectPixels({{5, 5, GREEN}, {5, 15, RED}, {15, 15, BLUE}, {55, 5, BLUE}, {65, 5, RED}, {65, 15, GREEN}});
    expectPixels({{105, 25, BLACK}, {115, 25, RED}, {125, 25, BLUE}, {135, 25, BLACK}, {115, 15, BLACK}});
}

TEST_F(PixelTest, AnImageMadeWithItsTextureIsLaidOutAsOneGivenItAfterwards) {
    const auto atlas = Texture::fromBitmap(bitmapOf({"wrg", "wbw"}));
    using Turn = TextureRegion::Turn;
    const auto corners = [](const Image& image) {
        std::vector<std::vector<double>> all{{image.width(), image.height()}};
        for (const Patch& patch : image.patches()) {
            for (const Patch::Corner& corner : patch.corners) {
                all.push_back(
                    {corner.x, corner.y, corner.u, corner.v, static_cast<double>(corner.color), corner.alpha});
            }
        }
        return all;
    };
    const auto givenAfterwards = [](const Ref<Texture>& texture) {
        const auto image = make<Image>(nullptr);
        image->setTexture(texture);
        image->readjustSize();
        return image;
    };
    for (const auto& texture :
         {Texture::fromColor(8, 5), Texture::fromTexture(*atlas, {{1, 0, 2, 2}, {}, Turn::Clockwise}),
          Texture::fromTexture(*atlas, {{1, 0, 1, 2}, Rectangle{-1, -2, 4, 3}, Turn::Clockwise})}) {
        const auto image = make<Image>(texture);
        EXPECT_EQ(corners(*image), corners(*givenAfterwards(texture)));
        image->construct(texture);
        EXPECT_EQ(corners(*image), corners(*givenAfterwards(texture))) << "made again with the same texture";
        image->construct(nullptr);
        EXPECT_EQ(corners(*image), corners(*make<Image>(nullptr))) << "made again without one";
    }
    EXPECT_EQ(make<Image>(nullptr)->width(), 100);
}

TEST_F(PixelTest, ImagesSliceTileCropAndFan) {
    const auto texture = Texture::fromBitmap(bitmapOf({"rrggbb", "rrggbb", "wwwwww", "wwwwww", "bbggrr", "bbggrr"}));
    putBlocks(texture, {0, 0})->setScale9Grid(Rectangle{2, 2, 2, 2});
    putBlocks(texture, {100, 0})->setTileGrid(Rectangle{0, 0, 30, 60});
    const auto cropped = putBlocks(texture, {200, 0});
    cropped->setTexCoords(Quad::TOP_RIGHT, 1.0 / 3, 0);
    cropped->setTexCoords(Quad::BOTTOM_RIGHT, 1.0 / 3, 1);
    put(make<PieImage>(Texture::fromColor(60, 60)), {300, 0})->setRatio(0.375);

    expectPixels({{1, 1, RED}, {3, 1, GREEN}, {57, 1, GREEN}, {58, 1, BLUE}, {1, 3, WHITE}, {58, 58, RED}});
    expectPixels({{102, 5, RED}, {127, 5, BLUE}, {132, 5, RED}, {162, 5, BLACK}, {255, 5, RED}, {255, 55, BLUE}});
    expectPixels({{335, 5, WHITE}, {358, 52, WHITE}, {352, 58, BLACK}, {325, 5, BLACK}});
}

TEST_F(PixelTest, MasksNestAndLeaveNoTraceOnLaterObjects) {
    const auto outer = put(make<Sprite>(), {100, 100});
    const auto circle = make<Shape>();
    circle->drawCircle(50, 50, 50);
    circle->drawCircle(60, 50, 20);
    outer->setMask(circle);
    putQuad({0, 0, 100, 100}, BLUE, outer);
    const auto turned = putQuad({150, 100, 200, 200});
    turned->setRotation(0.001);
    putQuad({0, 0, 100, 100}, RED, outer)->setMask(turned);
    putQuad({0, 0, 100, 100}, GREEN, outer)->setMask(make<Quad>(100, 20));
    putQuad({190, 190, 20, 20}, WHITE);

    expectPixels({{103, 103, BLACK},
                  {120, 150, BLUE},
                  {160, 150, RED},
                  {150, 110, GREEN},
                  {250, 150, BLACK},
                  {195, 195, WHITE}});
}

TEST_F(PixelTest, APictureMasksByItsAlphaAboveTheThreshold) {
    const auto mask = putBlocks(Texture::fromBitmap(bitmapOf({"wh."})), {0, 0});
    mask->setVisible(false);
    putQuad({0, 0, 40, 10}, RED)->setMask(mask);
    expectPixels({{25, 5, RED}, {35, 5, BLACK}});
    mask->setMaskThreshold(0);
    EXPECT_TRUE(display().needsRender());
    expectPixels({{15, 5, RED}, {25, 5, BLACK}});
    mask->setMaskThreshold(0.6);
    expectPixels({{5, 5, RED}, {15, 5, BLACK}});
}

TEST_F(PixelTest, OnePassErasesHolesFromARenderTexture) {
    putQuad({0, 0, 100, 100}, WHITE);
    const auto veil = make<RenderTexture>(100, 100, false);
    put(make<Image>(veil));
    const auto hole = make<Shape>();
    hole->drawCircle(30, 20, 10);
    hole->setBlendMode(BlendMode::Erase);
    veil->drawBundled([&] {
        veil->draw(*make<Quad>(100, 100, BLUE));
        veil->draw(*hole);
        veil->draw(*hole, Matrix::translation(40, 0), 0.5);
    });
    expectPixels({{30, 20, WHITE}, {70, 20, 0x8080ff}, {30, 80, BLUE}});

    veil->draw(*make<Quad>(10, 10, RED));
    EXPECT_TRUE(display().needsRender());
    expectPixels({{5, 5, RED}, {30, 80, WHITE}});
}

TEST_F(PixelTest, FiltersRecolourBlurGlowAndCastShadows) {
    const auto grey = make<ColorMatrixFilter>();
    grey->adjustSaturation(-1);
    grey->adjustBrightness(0.2);
    putQuad({20, 20, 40, 40}, RED)->setFilter(grey);
    putQuad({100, 20, 40, 40}, WHITE)->setFilter(make<BlurFilter>(4, 0));
    const auto chained = putQuad({200, 20, 20, 20}, RED);
    chained->setScale(2);
    chained->setFilter(make<FilterChain>(
        std::vector<Ref<Filter>>{make<GlowFilter>(GREEN, 20, 2, 1), make<DropShadowFilter>(20, PI / 2, BLUE, 0.5, 0)}));

    expectPixels({{20, 20, 0x7f7f7f}, {19, 20, BLACK}});
    expectPixels({{120, 20, WHITE}, {120, 19, BLACK}, {99, 40, 0x737373}, {85, 40, BLACK}});
    expectPixels({{200, 40, RED}, {198, 40, GREEN}, {190, 40, BLACK}, {220, 78, 0x000080}, {220, 90, BLACK}});
}

// A blur along one direction works at full size, so one inside the other blurs at full size both ways (the outer
// one given room for what the inner one spreads); the wide blur beside them works on a quarter of the pixels and must
// look the same, in the same place.
TEST_F(PixelTest, AWideBlurOnFewerPixelsLooksAsOneAtFullSize) {
    constexpr double DEVIATION = 5;
    constexpr int RIGHT = 150;
    const auto across = put(make<Sprite>());
    const auto outer = make<BlurFilter>(DEVIATION, 0);
    outer->setPadding(Padding::uniform(3 * DEVIATION));
    across->setFilter(outer);
    const auto down = put(make<Sprite>(), {}, across.get());
    down->setFilter(make<BlurFilter>(0, DEVIATION));
    const auto wide = put(make<Sprite>(), {RIGHT, 0});
    wide->setFilter(make<BlurFilter>(DEVIATION, DEVIATION));
    for (Sprite* holder : {down.get(), wide.get()}) {
        putQuad({20, 20, 30, 30}, RED, holder);
        putQuad({50, 30, 8, 40}, WHITE, holder);
        putQuad({30, 60, 20, 4}, GREEN, holder);
    }

    const Bitmap shown = frame();
    int largest = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            const std::uint32_t full = shown.argbAt(x, y);
            const std::uint32_t reduced = shown.argbAt(x + RIGHT, y);
            for (const int shift : {0, 8, 16}) {
                largest = std::max(largest, std::abs(static_cast<int>(full >> shift & 0xff) -
                                                     static_cast<int>(reduced >> shift & 0xff)));
            }
        }
    }
    EXPECT_LE(largest, 12);
    expectPixels({{35, 35, 0xff0000}, {RIGHT + 35, 35, 0xff0000}, {35, 95, BLACK}, {RIGHT + 35, 95, BLACK}});
}

/// Pages that restore themselves, read ahead by a reader that the case drives: each read runs when the case says.
class PrefetchTest : public PixelTest {
protected:
    void SetUp() override {
        TexturePage::setReader([this](std::function<void()> read, std::function<void()> onRead) {
            _reads.push_back(std::move(read));
            _onReads.push_back(std::move(onRead));
        });
    }
    void TearDown() override { TexturePage::setReader({}); }

    /// A blue picture of 4 by 4 that counts its reads.
    Ref<Texture> countedPicture() {
        return Texture::fromBitmap(Bitmap{4, 4, {}}, {.restore = [this] {
                                       ++_readCount;
                                       return Bitmap::filled(4, 4, BLUE);
                                   }});
    }
    /// On another thread, as the file threads run it.
    void runRead(std::size_t index) { std::thread(_reads.at(index)).join(); }

    /// Shows a page, notes its read and takes it away again before or after the read ran, then delivers the read.
    void dropAPageAroundItsRead(bool hasBeenRead) {
        DisplayObject* shown = put(make<Image>(countedPicture())).get();
        PixelReadAhead::startNoted();
        shown->removeFromParent();
        if (hasBeenRead) {
            runRead(_reads.size() - 1);
        }
        Counted::collect();
        EXPECT_EQ(TexturePage::bytesHeldAhead(), 0u);
        if (!hasBeenRead) {
            runRead(_reads.size() - 1);
        }
        _onReads.back()();
    }

    /// Red above and blue below, 4 by 8, whose halves come as parts, counted apart from its reads whole; with
    /// `isDamagedBelow` the lower half cannot be read.
    Ref<Texture> partedPicture(bool isDamagedBelow = false, bool readWhenDrawn = false) {
        return Texture::fromBitmap(
            Bitmap{4, 8, {}},
            {.restore =
                 [this] {
                     ++_readCount;
                     return bitmapOf({"rrrr", "rrrr", "rrrr", "rrrr", "bbbb", "bbbb", "bbbb", "bbbb"});
                 },
             .readWhenDrawn = readWhenDrawn,
             .restoreInParts =
                 [this, isDamagedBelow](const TakeRows& take) {
                     ++_partedReadCount;
                     take(Bitmap::filled(4, 4, RED), 0);
                     if (isDamagedBelow) {
                         throw Error("the picture is damaged");
                     }
                     take(Bitmap::filled(4, 4, BLUE), 4);
                 }});
    }

    std::vector<std::function<void()>> _reads;
    std::vector<std::function<void()>> _onReads;
    std::atomic<int> _readCount = 0;
    std::atomic<int> _partedReadCount = 0;
};

TEST_F(PrefetchTest, AShownPictureIsReadAheadOnceAndDrawnFromThatRead) {
    const auto hidden = make<Image>(countedPicture());
    hidden->setVisible(false);
    put(hidden);
    const auto clear = put(make<Sprite>());
    clear->setAlpha(0);
    put(make<Image>(countedPicture()), {}, clear.get());
    PixelReadAhead::startNoted();
    EXPECT_TRUE(_reads.empty());

    const auto image = putBlocks(countedPicture(), {0, 0});
    EXPECT_TRUE(_reads.empty()) << "read as a painting begins, not as it comes onto the stage";
    PixelReadAhead::startNoted();
    ASSERT_EQ(_reads.size(), 1u);
    EXPECT_GT(TexturePage::bytesHeldAhead(), 0u);
    runRead(0);
    EXPECT_EQ(_readCount, 1);
    expectPixels({{5, 5, BLUE}});
    _onReads.at(0)();
    expectPixels({{35, 35, BLUE}});
    EXPECT_EQ(_readCount, 1);
    EXPECT_EQ(TexturePage::bytesHeldAhead(), 0u);

    // The same page shown again asks for no second read.
    putBlocks(Texture::fromTexture(*image->texture(), {{0, 0, 2, 2}}), {100, 0});
    PixelReadAhead::startNoted();
    EXPECT_EQ(_reads.size(), 1u);

    // A painting into a texture reads what it draws ahead too.
    const auto target = make<RenderTexture>(8, 8);
    target->draw(*make<Image>(countedPicture()));
    EXPECT_EQ(_reads.size(), 2u);
}

TEST_F(PrefetchTest, APictureReadOnlyWhenDrawnIsNotReadAheadButByItsFirstDrawing) {
    const auto picture = Texture::fromBitmap(Bitmap{4, 4, {}}, {.restore =
                                                                    [this] {
                                                                        ++_readCount;
                                                                        return Bitmap::filled(4, 4, BLUE);
                                                                    },
                                                                .readWhenDrawn = true});
    putBlocks(picture, {0, 0});
    PixelReadAhead::startNoted();
    EXPECT_TRUE(_reads.empty());
    EXPECT_EQ(_readCount, 0);
    EXPECT_EQ(TexturePage::bytesHeldAhead(), 0u);
    expectPixels({{5, 5, BLUE}});
    EXPECT_EQ(_readCount, 1);
    EXPECT_TRUE(_reads.empty());
}

TEST_F(PrefetchTest, WhatLeavesTheStageOrHidesBeforeAPaintingIsNotRead) {
    put(make<Image>(countedPicture()))->removeFromParent();
    const auto box = put(make<Sprite>());
    put(make<Image>(countedPicture()), {}, box.get());
    box->setVisible(false);
    PixelReadAhead::startNoted();
    EXPECT_TRUE(_reads.empty());
}

TEST_F(PrefetchTest, ADrawingDoesNotWaitForAReadThatHasNotBegun) {
    putBlocks(countedPicture(), {0, 0});
    frame();
    ASSERT_EQ(_reads.size(), 1u);
    EXPECT_EQ(_readCount, 1);
    expectPixels({{5, 5, BLUE}});
    runRead(0);
    _onReads.at(0)();
    EXPECT_EQ(_readCount, 1);
    EXPECT_EQ(TexturePage::bytesHeldAhead(), 0u);
}

TEST_F(PrefetchTest, TexturesThatNothingOnTheStageDrawsAreLetGoAndReadAgainWhenShown) {
    const auto kept = putBlocks(countedPicture(), {0, 0});
    const auto hidden = putBlocks(countedPicture(), {100, 0});
    const auto gone = putBlocks(countedPicture(), {200, 0});
    const auto forNext = putBlocks(countedPicture(), {0, 100});
    frame();
    ASSERT_EQ(_readCount, 4);
    hidden->setVisible(false);
    gone->removeFromParent();
    // The next screen draws this one as it comes.
    forNext->removeFromParent();
    // One whose read ahead is under way keeps what that read brings.
    const auto arriving = put(make<Image>(countedPicture()), {300, 0});
    PixelReadAhead::startNoted();
    arriving->removeFromParent();

    const Texture* const drawnNext[] = {forNext->texture().get()};
    display().letGoUnusedTextures(drawnNext);
    runRead(_reads.size() - 1);
    _onReads.back()();
    EXPECT_EQ(_readCount, 5);
    hidden->setVisible(true);
    put(gone, {200, 0});
    putBlocks(arriving->texture(), {300, 0});
    put(forNext, {0, 100});
    expectPixels({{5, 5, BLUE}, {105, 5, BLUE}, {205, 5, BLUE}, {305, 5, BLUE}, {5, 105, BLUE}});
    EXPECT_EQ(_readCount, 6) << "only the picture that left the stage, and that the next does not draw, is read again";
    EXPECT_EQ(TexturePage::bytesHeldAhead(), 0u);
}

TEST_F(PrefetchTest, ReadPixelsGoToTheRendererAtOnceAndAreNotHeld) {
    // Delivered at the next turn, though nothing draws the page yet.
    const auto image = put(make<Image>(countedPicture()), {200, 0});
    PixelReadAhead::startNoted();
    image->removeFromParent();
    runRead(0);
    EXPECT_GT(TexturePage::bytesHeldAhead(), 0u);
    _onReads.at(0)();
    EXPECT_EQ(TexturePage::bytesHeldAhead(), 0u);
    for (int frameCount = 0; frameCount < 6; ++frameCount) {
        putQuad({0, 0, 10, 10}, frameCount % 2 ? RED : GREEN);
        frame();
    }
    put(image, {200, 0});
    expectPixels({{202, 2, BLUE}});
    EXPECT_EQ(_readCount, 1);

    // Ended before its delivery, while a painting draws another page: handed over at that drawing.
    _readCount = 0;
    const auto early = put(make<Image>(countedPicture()), {300, 0});
    PixelReadAhead::startNoted();
    early->removeFromParent();
    runRead(_reads.size() - 1);
    const std::size_t earlyRead = _onReads.size() - 1;
    putBlocks(countedPicture(), {0, 100});
    frame();
    EXPECT_EQ(TexturePage::bytesHeldAhead(), 0u);
    EXPECT_EQ(_readCount, 2);
    _onReads.at(earlyRead)();
    put(early, {300, 0});
    expectPixels({{302, 2, BLUE}, {5, 105, BLUE}});
    EXPECT_EQ(_readCount, 2);
}

TEST_F(PrefetchTest, ARenderTextureDrawnAtFirstUseDrawsItsPictureWhenFirstShown) {
    const auto unshown = make<RenderTexture>(4, 4);
    unshown->drawAtFirstUse(make<Image>(countedPicture()));
    const auto canvas = make<RenderTexture>(4, 4);
    canvas->drawAtFirstUse(make<Image>(countedPicture()));
    putQuad({0, 0, 10, 10}, RED);
    frame();
    EXPECT_EQ(_readCount, 0);

    putBlocks(canvas, {100, 0});
    PixelReadAhead::startNoted();
    ASSERT_EQ(_reads.size(), 1u) << "the picture's page is read ahead of the painting that first shows it";
    runRead(0);
    EXPECT_EQ(differencesFromAFreshPicture(frame(true)), 0);
    expectPixels({{105, 5, BLUE}, {135, 35, BLUE}, {5, 5, RED}});
    EXPECT_EQ(_readCount, 1);

    // What is drawn into it before its first use goes over its picture, and a read of its pixels draws it too.
    const auto layered = make<RenderTexture>(4, 4);
    layered->drawAtFirstUse(make<Image>(countedPicture()));
    layered->draw(*make<Quad>(2, 4, GREEN));
    const Bitmap pixels = layered->readPixels();
    EXPECT_EQ(pixels.argbAt(0, 0) & WHITE, GREEN);
    EXPECT_EQ(pixels.argbAt(3, 3) & WHITE, BLUE);
    EXPECT_EQ(_readCount, 2);

    // From the frame after its first painting the picture stands on a copy, which shows it, and what is drawn into it
    // later lands.
    frame();
    canvas->draw(*make<Quad>(2, 4, GREEN));
    expectPixels({{105, 5, GREEN}, {135, 35, BLUE}, {5, 5, RED}});
    EXPECT_EQ(_readCount, 2);
}

TEST_F(PrefetchTest, APageThatGoesFirstLeavesItsReadNothingToDo) {
    for (const bool hasBeenRead : {false, true}) {
        SCOPED_TRACE(hasBeenRead);
        _readCount = 0;
        dropAPageAroundItsRead(hasBeenRead);
        EXPECT_EQ(_readCount, hasBeenRead ? 1 : 0);
    }
}

TEST_F(PrefetchTest, LargePagesAreReadAheadOnlyUpToABound) {
    constexpr int SIDE = 512;
    constexpr std::size_t PAGE_BYTES = std::size_t{SIDE} * SIDE * 4;
    constexpr std::size_t PAGES_READ = TexturePage::MOST_BYTES_READ_AHEAD / PAGE_BYTES;
    static_assert(PAGES_READ >= 2);
    for (std::size_t index = 0; index <= PAGES_READ; ++index) {
        put(make<Image>(Texture::fromBitmap(Bitmap{SIDE, SIDE, {}},
                                            {.restore = [] { return Bitmap::filled(SIDE, SIDE, BLUE); }})),
            {static_cast<double>(index) * 10, 0})
            ->setScale(10.0 / SIDE);
    }
    PixelReadAhead::startNoted();
    EXPECT_EQ(_reads.size(), PAGES_READ);
    EXPECT_EQ(TexturePage::bytesHeldAhead(), PAGES_READ * PAGE_BYTES);
    runRead(0);
    _onReads.at(0)();
    expectPixels({{5, 5, BLUE}, {static_cast<int>(PAGES_READ) * 10 + 5, 5, BLUE}});
    EXPECT_EQ(TexturePage::bytesHeldAhead(), 0u);
}

/// The same, where the read's thread also hands the pixels to the driver through a context of its own.
// The game's thread makes a page of its parts as they come; one whose part fails is left transparent, as a picture
// that can no longer be read is.
TEST_F(PrefetchTest, APageInPartsIsMadeOfThemWhereItIsDrawn) {
    putBlocks(partedPicture(false, true), {0, 0});
    putQuad({100, 0, 40, 80}, GREEN);
    putBlocks(partedPicture(true, true), {100, 0});
    expectPixels({{5, 5, RED}, {5, 75, BLUE}, {105, 5, GREEN}, {105, 75, GREEN}});
    EXPECT_EQ(_readCount, 0);
    EXPECT_EQ(_partedReadCount, 2);
    EXPECT_THAT(faults().take(), ElementsAre(HasSubstr("the picture is damaged")));
}

class PrefetchMadeAsideTest : public PrefetchTest {
protected:
    void SetUp() override {
        PrefetchTest::SetUp();
        host().prepareSharedContexts();
    }
};

TEST_F(PrefetchMadeAsideTest, APageReadAheadIsDrawnFromTheSurfaceMadeOnItsThread) {
    ASSERT_TRUE(Renderer::current().surfaceMaker()) << "offscreen drawing goes through EGL, which can share";
    putBlocks(countedPicture(), {0, 0});
    PixelReadAhead::startNoted();
    ASSERT_EQ(_reads.size(), 1u);
    runRead(0);
    EXPECT_GT(TexturePage::bytesHeldAhead(), 0u) << "counted until the game's thread takes what was made";
    _onReads.at(0)();
    EXPECT_EQ(TexturePage::bytesHeldAhead(), 0u);
    expectPixels({{5, 5, BLUE}, {35, 35, BLUE}});
    EXPECT_EQ(_readCount, 1);

    // Many large pages may be under way at once, since none of them holds its pixels once its surface is made.
    constexpr int SIDE = 512;
    constexpr std::size_t PAGE_BYTES = std::size_t{SIDE} * SIDE * 4;
    constexpr std::size_t PAGES = TexturePage::MOST_BYTES_READ_AHEAD / PAGE_BYTES + 2;
    static_assert(PAGES * PAGE_BYTES <= TexturePage::MOST_BYTES_MADE_AHEAD);
    for (std::size_t index = 0; index < PAGES; ++index) {
        put(make<Image>(Texture::fromBitmap(Bitmap{SIDE, SIDE, {}},
                                            {.restore = [] { return Bitmap::filled(SIDE, SIDE, GREEN); }})),
            {static_cast<double>(index) * 10, 100})
            ->setScale(10.0 / SIDE);
    }
    PixelReadAhead::startNoted();
    EXPECT_EQ(_reads.size(), 1 + PAGES);
}

// A file thread makes a page read ahead of its parts, and holds no whole copy of its pixels; where a part fails, the
// drawing tries once more and leaves the page transparent.
TEST_F(PrefetchMadeAsideTest, APageInPartsReadAheadIsMadeOfThemOnItsThread) {
    putBlocks(partedPicture(), {0, 0});
    putQuad({100, 0, 40, 80}, GREEN);
    putBlocks(partedPicture(true), {100, 0});
    PixelReadAhead::startNoted();
    ASSERT_EQ(_reads.size(), 2u);
    runRead(0);
    runRead(1);
    _onReads.at(0)();
    _onReads.at(1)();
    expectPixels({{5, 5, RED}, {5, 75, BLUE}, {105, 5, GREEN}, {105, 75, GREEN}});
    EXPECT_EQ(_readCount, 0);
    EXPECT_EQ(_partedReadCount, 3);
    EXPECT_THAT(faults().take(), ElementsAre(HasSubstr("the picture is damaged")));
}

TEST_F(PrefetchMadeAsideTest, ASurfaceMadeForAPageOrARendererThatWentIsNotDrawn) {
    // The page goes while its read makes its surface, or after: either way nothing is left behind.
    for (const bool hasBeenRead : {false, true}) {
        SCOPED_TRACE(hasBeenRead);
        dropAPageAroundItsRead(hasBeenRead);
    }

    // A context lost between the read and its delivery voids what the read made: the page reads itself again.
    _readCount = 0;
    putBlocks(countedPicture(), {0, 0});
    PixelReadAhead::startNoted();
    runRead(_reads.size() - 1);
    Renderer::current().loseContext();
    _onReads.back()();
    expectPixels({{5, 5, BLUE}});
    EXPECT_EQ(_readCount, 2);
}

TEST_F(PrefetchMadeAsideTest, APictureMadeIntoASurfaceByItsLoadWaitsToBeDrawnAsItsPixelsWould) {
    const std::shared_ptr<SurfaceMaker> maker = Renderer::current().surfaceMaker();
    ASSERT_TRUE(maker);
    EXPECT_FALSE(maker->make(Bitmap::filled(4, 4, RED), false)) << "the game's thread keeps the window's context";
    const auto madeAside = [&] {
        Ref<Texture> picture = countedPicture();
        std::unique_ptr<Surface> surface;
        std::thread([&] { surface = maker->make(Bitmap::filled(4, 4, BLUE), false); }).join();
        EXPECT_TRUE(surface);
        picture->page()->takeMadeAside(std::move(surface), Renderer::generation(), false);
        return picture;
    };

    const Ref<Image> first = putBlocks(madeAside(), {0, 0});
    expectPixels({{5, 5, BLUE}, {35, 35, BLUE}});
    EXPECT_EQ(_readCount, 0);

    // Left undrawn for more than a few frames, the surface goes as the pixels would, and a drawing reads them again.
    const Ref<Texture> later = madeAside();
    for (int index = 0; index < 5; ++index) {
        frame();
    }
    const Ref<Image> second = putBlocks(later, {100, 0});
    expectPixels({{105, 5, BLUE}});
    EXPECT_EQ(_readCount, 1);

    // A context lost before the first drawing voids the surface.
    first->removeFromParent();
    second->removeFromParent();
    _readCount = 0;
    const Ref<Texture> voided = madeAside();
    Renderer::current().loseContext();
    putBlocks(voided, {0, 100});
    expectPixels({{5, 105, BLUE}});
    EXPECT_EQ(_readCount, 1);
}

TEST_F(PixelTest, AFilterIsWorkedOutAgainOnlyWhenItMustBe) {
    const auto view = put(make<Sprite>());
    const auto filter = make<ColorMatrixFilter>();
    filter->invert();
    view->setFilter(filter);
    frame();
    const auto quad = putQuad({0, 0, 10, 10}, RED, view);
    EXPECT_TRUE(display().needsRender());
    frame();
    view->setX(20);
    frame();
    EXPECT_EQ(display().drawCalls(), 1);

    quad->setColor(GREEN);
    expectPixels({{25, 5, 0xff00ff}});
    filter->cache();
    frame();
    quad->setColor(BLUE);
    view->setX(40);
    expectPixels({{45, 5, 0xff00ff}});
    filter->clearCache();
    expectPixels({{45, 5, 0xffff00}});
}

TEST_F(PixelTest, TextIsDrawnAlignedInItsColour) {
    put(make<TextField>(100, 70, "lt", TextFormat(BitmapFont::BUILT_IN, 70, GREEN, Align::RIGHT)));
    expectPixels(
        {{25, 15, GREEN}, {45, 15, BLACK}, {45, 55, GREEN}, {65, 15, GREEN}, {65, 55, BLACK}, {75, 55, GREEN}});
}

TEST_F(PixelTest, ATouchThroughATiltLandsOnWhatIsDrawnThere) {
    const auto plane = put(make<Sprite3D>());
    plane->setRotationX(toRadians(-30));
    const auto ground = put(make<Image>(Texture::fromBitmap(bitmapOf({"r", "b"}))), {150, 100}, plane);
    ground->setTextureSmoothing(false);
    ground->setSize(100, 600);

    // The border between the colours lies 400 down the plane, so 200 nearer than the stage.
    const Point center{stage().stageWidth() / 2, stage().stageHeight() / 2};
    const double focalLength = center.x / std::tan(0.5);
    const Point border = center + (Point{200, 400 * std::cos(PI / 6)} - center) * (focalLength / (focalLength - 200));
    const int x = toInt32(border.x);
    const int y = toInt32(border.y);
    expectPixels({{x, y - 2, RED}, {x, y + 2, BLUE}});

    std::optional<Point> touched;
    ground->addEventListener(
        TouchEvent::TOUCH, callback([&](TouchEvent& event) { touched = event.touches().front()->getLocation(plane); }));
    display().touch(TouchPhase::Began, border.x, border.y);
    ASSERT_TRUE(touched);
    EXPECT_THAT(*touched, IsNearPoint(Point{200, 400}));
}

TEST_F(PixelTest, OnePageIsOneDrawCallAndAnUnchangedFrameIsNone) {
    const auto atlas = Texture::fromBitmap(bitmapOf({"rg"}));
    const auto red = putBlocks(Texture::fromTexture(*atlas, {{0, 0, 1, 1}}), {0, 0});
    const auto green = putBlocks(Texture::fromTexture(*atlas, {{1, 0, 1, 1}}), {0, 0});
    green->setBlendMode(BlendMode::Add);
    const auto canvas = put(make<StampCanvas>(), {0, 20});
    canvas->stamp(*red, 0.5);
    const auto hidden = put(make<Sprite>());
    hidden->setVisible(false);
    const auto unseen = putQuad({0, 0, 5, 5}, WHITE, hidden);

    expectPixels({{5, 5, 0xffff00}, {5, 25, 0x800000}});
    EXPECT_EQ(display().drawCalls(), 1);
    unseen->setX(50);
    red->setX(0);
    EXPECT_FALSE(display().needsRender());
    hidden->setVisible(true);
    EXPECT_TRUE(display().needsRender());
}

// Pieces of three pages that take turns, as a map's markers do with their plates, stars and numbers, take a call for
// each page where they lie apart; a piece laid over one drawn after its page's last stays above it, in a call of its
// own.
TEST_F(PixelTest, PiecesOfPagesThatTakeTurnsShareACallWhereTheyLieApart) {
    const auto red = Texture::fromBitmap(bitmapOf({"r"}));
    const auto green = Texture::fromBitmap(bitmapOf({"g"}));
    const auto blue = Texture::fromBitmap(bitmapOf({"b"}));
    constexpr int MARKERS = 4;
    for (int marker = 0; marker < MARKERS; ++marker) {
        const double x = marker * 40;
        putBlocks(red, {x, 0});
        putBlocks(green, {x, 10});
        putBlocks(blue, {x, 20});
    }
    putBlocks(red, {120, 20});

    expectPixels({{5, 5, RED}, {85, 15, GREEN}, {85, 25, BLUE}, {125, 5, RED}, {125, 25, RED}});
    EXPECT_EQ(display().drawCalls(), 4);
}

// A marker that keeps its painting is handed over without a walk while only the map under it moves, flat or tilted,
// and shows every pixel as a twin that walks each time; a change inside walks it again, and what changed is painted
// again where it was and is, also when the marker was handed over elsewhere since it was walked.
TEST_F(PixelTest, AMarkerThatKeepsItsPaintingIsHandedOverWhileTheMapMoves) {
    struct Scene {
        Ref<Sprite3D> plane;
        Ref<Sprite> map;
        Ref<Sprite> marker;
        Ref<CountedQuad> plate;
        Ref<Image> star;
        Ref<Image> number;
        Ref<Quad> hidden;
    };
    const auto red = Texture::fromBitmap(bitmapOf({"r"}));
    const auto green = Texture::fromBitmap(bitmapOf({"g"}));
    const auto build = [&](double tilt, bool keeps) {
        Scene scene;
        scene.plane = put(make<Sprite3D>());
        scene.plane->setRotationX(toRadians(tilt));
        scene.map = put(make<Sprite>(), {}, scene.plane.get());
        scene.marker = put(make<Sprite>(), {60, 40}, scene.map.get());
        scene.marker->setKeepsPainting(keeps);
        scene.plate = put(make<CountedQuad>(40, 30, WHITE), {}, scene.marker.get());
        scene.star = put(make<Image>(green), {5, 5}, scene.marker.get());
        scene.star->setScale(6);
        scene.number = put(make<Image>(red), {25, 10}, scene.marker.get());
        scene.number->setScale(8);
        scene.hidden = putQuad({0, 0, 10, 10}, RED, scene.marker.get());
        scene.hidden->setVisible(false);
        return scene;
    };
    struct Step {
        std::string_view name;
        std::function<void(Scene&)> change;
        bool walks;
    };
    const Step steps[] = {
        {"the map moves", [](Scene& scene) { scene.map->moveTo(13.25, 7.5); }, false},
        {"the map moves on", [](Scene& scene) { scene.map->moveTo(91.75, 61.125); }, false},
        {"the map scrolls", [](Scene& scene) { scene.map->moveTo(91.75, 18.5); }, false},
        {"the plane moves", [](Scene& scene) { scene.plane->moveTo(0, 12.25); }, false},
        {"a piece inside moves", [](Scene& scene) { scene.star->moveTo(20, 12); }, true},
        {"the map moves again", [](Scene& scene) { scene.map->moveTo(40.5, 20.25); }, false},
        {"a piece inside shows", [](Scene& scene) { scene.hidden->setVisible(true); }, true},
        {"the map moves back", [](Scene& scene) { scene.map->moveTo(0, 0); }, false},
        {"a piece inside leaves", [](Scene& scene) { scene.number->removeFromParent(); }, true},
        {"the marker fades", [](Scene& scene) { scene.marker->setAlpha(0.5); }, true},
        {"the map moves faded", [](Scene& scene) { scene.map->moveTo(30, 30); }, false},
    };
    for (const double tilt : {0.0, -30.0}) {
        SCOPED_TRACE(fmt::format("tilted by {}", tilt));
        root().removeChildren();
        putQuad({0, 0, 300, 200}, BLUE);
        Scene kept = build(tilt, true);
        Scene walked = build(tilt, false);
        walked.plane->setVisible(false);
        frame(true);
        for (const auto& [name, change, walks] : steps) {
            SCOPED_TRACE(name);
            const int before = kept.plate->paintings;
            change(kept);
            change(walked);
            const Bitmap shown = frame(true);
            EXPECT_EQ(kept.plate->paintings > before, walks);
            kept.plane->setVisible(false);
            walked.plane->setVisible(true);
            EXPECT_EQ(shown.pixels, frame(true).pixels);
            walked.plane->setVisible(false);
            kept.plane->setVisible(true);
            frame(true);
        }
    }
}

// Fine stripes drawn at an eighth of their size blend into their mean through the smaller levels of a mipmap; a level
// left out would leave the texture incomplete, which draws black.
TEST_F(PixelTest, AMipmappedPageDrawnSmallShowsTheMeanOfItsTexels) {
    Bitmap stripes{64, 16, {}};
    for (int texel = 0; texel < stripes.width * stripes.height; ++texel) {
        const Bitmap pixel = Bitmap::filled(1, 1, texel % 2 == 0 ? RED : BLUE);
        stripes.pixels.insert(stripes.pixels.end(), pixel.pixels.begin(), pixel.pixels.end());
    }
    const auto image = put(make<Image>(Texture::fromBitmap(stripes, {.mipmaps = true})), {0, 0});
    image->setScale(1.0 / 8);
    expectPixels({{1, 0, 0x800080}, {6, 1, 0x800080}});
}

TEST_F(PixelTest, TexturesComeBackAfterALostContextAndRenderTexturesDoNot) {
    putBlocks(Texture::fromBitmap(bitmapOf({"r"})), {0, 0});
    putBlocks(Texture::fromBitmap(bitmapOf({"w"}), {.restore = [] { return bitmapOf({"g"}); }}), {10, 0});
    const auto drawn = make<RenderTexture>(1, 1);
    drawn->clear(BLUE, 1);
    putBlocks(drawn, {20, 0});
    expectPixels({{15, 5, WHITE}, {25, 5, BLUE}});

    std::string log;
    display().addEventListener(Display::CONTEXT_CREATED, callback([&] { log += "created "; }));
    display().addEventListener(Display::TEXTURES_RESTORED, callback([&] { log += "restored"; }));
    display().loseContext();
    step();
    EXPECT_EQ(log, "created restored");
    expectPixels({{5, 5, RED}, {15, 5, GREEN}, {25, 5, BLACK}});
}

TEST_F(PixelTest, ShadersMadeAheadPaintNothingAndLeaveTheFramesAfterThemAsTheyWere) {
    putQuad({0, 0, 300, 200}, BLUE);
    const auto blurred = put(make<Sprite>(), {150, 20});
    blurred->setFilter(make<BlurFilter>());
    const auto green = putQuad({0, 0, 30, 30}, GREEN, blurred.get());
    const auto list = put(make<Sprite>(), {20, 20});
    list->setMask(make<Quad>(60, 60));
    const auto row = putQuad({0, 0, 100, 40}, RED, list.get());
    const Bitmap before = frame(true);
    Renderer& renderer = Renderer::current();
    const std::int64_t drawCalls = renderer.drawCalls();
    int made = 0;
    while (renderer.makeShaderAhead()) {
        ASSERT_LT(++made, 100);
    }
    EXPECT_GT(made, 0);
    EXPECT_FALSE(renderer.makeShaderAhead());
    EXPECT_EQ(renderer.drawCalls(), drawCalls);
    EXPECT_EQ(renderer.read(nullptr).pixels, before.pixels);
    // The drawings after them set what they need again: on a page, in a mask and on the screen.
    green->setColor(RED);
    row->setX(10);
    EXPECT_EQ(differencesFromAFreshPicture(frame(true)), 0);
}

} // namespace
} // namespace skyrowan
