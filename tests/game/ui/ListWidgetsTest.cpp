/*
 * Tests the widgets that sit on a screen: scrolling lists and their bars, a countdown, avatars
 * that load pictures, and the spotlight. The fixture adds its quads and list holder after the
 * dialog layer, so they lie above its mask and receive touches. List rows are named after their
 * entries, which lets a test ask which rows exist. Avatar downloads come from a small local server
 * with its own thread, and the spotlight case renders real pixels in a separate harness.
 */
#include "engine/display/text/TextField.h"
#include "engine/host/Http.h"
#include "game/session/Context.h"
#include "game/shell/views/MaskingSprite.h"
#include "game/ui/DialogFixture.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/widgets/Avatar.h"
#include "game/ui/widgets/DisplayObjectLoader.h"
#include "game/ui/widgets/Spotlight.h"
#include "game/ui/widgets/VisualTimer.h"
#include "game/ui/widgets/scroll/ScrollBar.h"
#include "game/ui/widgets/scroll/VirtualScrollContainer.h"
#include "support/AssetFiles.h"

#include <httplib.h>

#include <thread>

namespace skyrowan {
namespace {

// Only carries a number; the row view reads it, so the other calls have nothing to do.
struct Entry : IScrollItem {
    void construct(int value) { number = value; }
    void setView(IScrollItemView*) override {}
    void updateView() override {}
    void reset() override {}

    int number = 0;
};

/// Names its display after the entry that it shows.
struct EntryView : IScrollItemView {
    void construct(DisplayObject* copy) { display = copy; }
    DisplayObject* view() const override { return display; }
    void activate() override {}
    void deactivate() override {}
    // The name follows the entry on each update, so finding "row95" shows that some view now
    // stands for entry 95.
    void update(IScrollItem* item) override { display->setName(fmt::format("row{}", as<Entry>(item)->number)); }
    void remove() override { display->dispose(); }

    Ref<DisplayObject> display;
};

class ListWidgetsTest : public DialogFixture {
protected:
    ListWidgetsTest() { root().addChild(holder); }

    Ref<Quad> addQuad(double x, double width, double height) {
        const auto quad = make<Quad>(width, height);
        quad->setX(x);
        root().addChild(quad);
        return quad;
    }

    /// A hundred rows of 50, 10 apart, after a first space of 30, in an area 300 high.
    Ref<VirtualScrollContainer> makeList(ScrollBar* bar) {
        const auto note = make<Note>();
        context().get<Dialogs>().showDialog(note);
        wait(SETTLING);
        ScrollContainerParams params;
        // The note is opened only for its view: the "close" element serves as the pattern for
        // rows, which are placed in holder.
        params.setViewParams(note->view(), "close", holder);
        params.setItemParams<EntryView>({0, 0, 200, 50});
        params.setPositionsParams({0, 0, 200, 300}, 0, 10, 30);
        params.scrollBar = bar;
        const auto list = make<VirtualScrollContainer>(params);
        VirtualScrollContainer::Items entries;
        for (int number = 0; number < 100; ++number) {
            entries.push_back(make<Entry>(number));
        }
        list->setItems(entries);
        list->activate();
        return list;
    }

    // The y of this container is the scroll offset: 0 at the start and negative further down. It
    // can be used only after makeList, which fills the holder.
    DisplayObjectContainer& rows() const { return *as<DisplayObjectContainer>(holder->getChildAt(0)); }

    Ref<Sprite> holder = make<Sprite>();
};

TEST_F(ListWidgetsTest, ALongListGlidesSnapsAndMovesItsBarWithFewRows) {
    const auto scroller = addQuad(250, 20, 40);
    const auto list = makeList(make<ScrollBarVertical>(addQuad(300, 20, 300), scroller));
    drag({100, 280}, {100, 30});
    const double atRelease = rows().y();
    wait(4);
    // The finger moved 250, and the list must travel at least 100 more by itself after release.
    EXPECT_LT(rows().y(), atRelease - 100);
    // Rows repeat every 50 + 10 = 60, so a snapped offset is near a multiple of 60.
    EXPECT_NEAR(std::remainder(rows().y(), 60), 0, 3);
    // The scroller can travel 300 - 40 = 260. The content is 30 + 100 * 60 = 6030 long, so the
    // offset runs from 0 to 300 - 6030 = -5730, and the scroller moves in proportion.
    EXPECT_NEAR(scroller->y(), 260 * rows().y() / (300 - 6030), 1);

    tap(Point{310, 299});
    wait(1);
    // At the end five rows, 95 to 99, fill the area. Nine row displays beside one other child show
    // that the list does not build all hundred.
    EXPECT_EQ(rows().numChildren(), 1 + 9);
    for (const char* name : {"row95", "row99"}) {
        EXPECT_TRUE(find(name)) << name;
    }
    list->scrollToIndex(4);
    // Row 4 starts at 30 + 4 * 60 = 270, so this offset brings it to the top of the area.
    EXPECT_NEAR(rows().y(), -270, 0.01);
    EXPECT_TRUE(find("row4"));
}

// Bar and scroller are both 40 wide, which leaves a travel of 0 to divide by. The tap lands at a
// height of 50, on the bar but below the scroller, which is 20 high.
TEST_F(ListWidgetsTest, ABarWithoutTravelStaysAtItsStart) {
    const auto bar = make<ScrollBarHorizontal>(addQuad(100, 40, 60), addQuad(100, 40, 20));
    bar->activate();
    tap(Point{130, 50});
    EXPECT_EQ(bar->position(), 0);
}

TEST_F(ListWidgetsTest, ACountdownPausesResumesAndHidesAtZero) {
    // The count starts from the field's own text, as 3 is given nowhere else.
    const auto field = make<TextField>(50, 50, "3");
    const auto timer = make<VisualTimer>(field, nullptr, true);
    timer->start();
    wait(1.5);
    timer->pause();
    wait(5);
    EXPECT_EQ(field->text(), "2");
    timer->start();
    // The field still shows 2 when it resumes, so 2.1 is enough to reach zero.
    wait(2.1);
    EXPECT_EQ(field->text(), "0");
    EXPECT_FALSE(field->visible());
}

TEST_F(ListWidgetsTest, AnAvatarCoversItsHolderAndFetchesNothingButWebAddresses) {
    DisplayManager::addTexture("face", Texture::fromColor(20, 10));
    const auto frame = addQuad(100, 50, 50);
    Ref<MaskingSprite> photo;
    const auto avatar = make<Avatar>(frame, nullptr, callback([&](MaskingSprite* picture) { photo = picture; }));
    avatar->setPhotoURL("file:///etc/passwd");
    // An address with another scheme must not lead to a request.
    EXPECT_EQ(host().http().requestCount(), 0);
    avatar->setPhotoURL("face");
    // To cover 50 by 50, the 20 by 10 picture is scaled by the larger of 2.5 and 5, giving 100 by
    // 50. Centred on the frame's middle at 125, it starts at 75.
    EXPECT_EQ(photo->bounds(), (Rectangle{75, 0, 100, 50}));
    // Mask points are in the picture's own units, where the frame spans x from 5 to 15. So 1 is
    // cut off and 10 is visible.
    EXPECT_FALSE(photo->hitTestMask({1, 5}));
    EXPECT_TRUE(photo->hitTestMask({10, 5}));
}

/// Serves pictures: one late, one at once, and one larger than any photo may be.
class PictureServer {
public:
    PictureServer() {
        _server.Get("/late", [](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            response.body = pngHeader(20, 10);
        });
        _server.Get("/soon",
                    [](const httplib::Request&, httplib::Response& response) { response.body = pngHeader(30, 30); });
        _server.Get("/huge", [](const httplib::Request&, httplib::Response& response) {
            // The header makes this look like a picture, and together with the padding the body is
            // longer than the limit.
            response.body = pngHeader(40, 20) + std::string(DisplayObjectLoader::LARGEST_DOWNLOAD, '\0');
        });
        _server.set_keep_alive_max_count(1);
        // The system picks a free port, so the address is known only after binding.
        address = fmt::format("http://127.0.0.1:{}", _server.bind_to_any_port("127.0.0.1"));
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // Waits for the server's thread, so that no request is sent before the server is
        // listening.
        while (!_server.is_running()) {
            std::this_thread::yield();
        }
    }

    ~PictureServer() {
        // The stop ends the listening loop; without it the join would wait forever, and a thread
        // destroyed unjoined ends the program.
        _server.stop();
        _thread.join();
    }

    std::string address;

private:
    httplib::Server _server;
    std::thread _thread;
};

TEST_F(ListWidgetsTest, AnAvatarKeepsThePhotoAskedForLastAndRefusesAnOversizedOne) {
    PictureServer server;
    const auto frame = addQuad(100, 100, 50);
    const auto avatar = make<Avatar>(frame);
    const auto shownHeight = [&] {
        const auto photos = search().all<MaskingSprite>();
        // Gives -1 unless exactly one photo is on stage, so a leftover photo counts as a failure
        // too.
        return photos.size() == 1 ? photos[0]->height() : -1;
    };
    avatar->setPhotoURL(server.address + "/late");
    avatar->setPhotoURL(server.address + "/soon");
    EXPECT_TRUE(waitUntil([&] { return !host().http().isBusy(); }, 5));
    step();
    // In a 100 by 50 frame the 30 by 30 picture covers at a height of 100, while the late 20 by 10
    // one would give 50. So 100 shows that the late answer did not replace the newer photo.
    EXPECT_EQ(shownHeight(), 100);

    avatar->setPhotoURL(server.address + "/huge");
    EXPECT_TRUE(waitUntil([&] { return !host().http().isBusy(); }, 5));
    step();
    // The earlier photo is gone and the refused one does not take its place.
    EXPECT_EQ(shownHeight(), -1);
    faults().take();
}

TEST(SpotlightTest, CutsAHoleThatTouchesPassAndReturnsALiftedOnlyChild) {
    Harness game({.render = true});
    const auto parent = make<Sprite>();
    const auto spot = make<Quad>(100, 100);
    parent->moveTo(200, 200);
    parent->addChild(spot);
    const auto spotlight = make<Spotlight>(540, 960, 0, 0.75);
    for (DisplayObject* layer :
         {as<DisplayObject>(make<Quad>(540, 960)), as<DisplayObject>(parent), as<DisplayObject>(spotlight)}) {
        game.root().addChild(layer);
    }
    spotlight->update({spot});
    EXPECT_EQ(game.picture().argbAt(250, 250) & 0xff, 255U);
    // The darkness is the square of the given 0.75, which is 0.5625, so white drops to about 112.
    EXPECT_NEAR(game.picture().argbAt(50, 50) & 0xff, 255 * (1 - 0.5625), 2);
    // The hole lets a touch reach the quad beneath, while a point outside it hits the spotlight
    // itself.
    EXPECT_EQ(game.stage().hitTest({250, 250}), spot);
    EXPECT_TRUE(spotlight->contains(game.stage().hitTest({50, 50})));

    spotlight->update({spot}, nullptr, true);
    EXPECT_EQ(spot->parent(), spotlight);
    spotlight->removeFromParent(true);
    // The lifted quad returns to its parent at its old local x of 0, not at the 200 where it
    // stands on the stage.
    EXPECT_EQ(spot->parent(), parent);
    EXPECT_EQ(spot->x(), 0);
}

} // namespace
} // namespace skyrowan
