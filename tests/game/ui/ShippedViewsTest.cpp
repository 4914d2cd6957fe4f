/*
 * Runs the game with its shipped content and watches dialogs and views frame by frame or over many
 * rounds. One test opens and closes dialogs a thousand times and compares object and texture
 * counts, two step through frames and note those with no dialog in sight, and the last compares
 * pictures with and without each element. The first three act through the context's Dialogs and
 * must first get the game into a level.
 */
#include "engine/core/Counted.h"
#include "engine/render/TexturePage.h"
#include "foundation/config/Config.h"
#include "game/session/Context.h"
#include "game/shell/texts/Language.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/DialogRegistry.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/UIElement.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

/// Dialogs of the shipped content that open over the map and close by the back key alone. Gives the most texture
/// pages that there were while one was open.
std::size_t openAndClose(Harness& game, int times) {
    constexpr const char* DIALOGS[] = {"AlertMobile", "SettingsDialogMobile", "ComingSoonMobile",
                                       "InfoSoftCurrencyDialogMobile"};
    Dialogs& manager = context().get<Dialogs>();
    std::size_t mostPages = 0;
    for (int i = 0; i < times; ++i) {
        const std::string_view name = DIALOGS[i % std::size(DIALOGS)];
        if (name == "AlertMobile") {
            AlertMobile::showMessage(Language::getText("payment_unavailable"));
        } else {
            context().get<Dialogs>().showDialog(DialogRegistry::create(name));
        }
        // Being the current dialog is not enough, as it may still be loading or moving in. A
        // dialog that never gets ready ends the loop, so one fault is reported once and not a
        // thousand times.
        if (!game.waitUntil([&] { return manager.currentDialog() && manager.currentDialog()->isReady(); }, 5)) {
            ADD_FAILURE() << name << " did not open";
            break;
        }
        mostPages = std::max(mostPages, TexturePage::liveCount());
        game.pressBack();
        if (!game.waitUntil([&] { return manager.dialogsCount() == 0; }, 5)) {
            ADD_FAILURE() << name << " did not close";
            break;
        }
    }
    // What went with the last one is freed at the end of a turn.
    game.step(2);
    return mostPages;
}

TEST(ShippedViewsTest, AThousandShippedDialogsLeaveNoObjectsOrTexturesBehind) {
    Harness game({.boot = Boot::Nothing});
    game.launchAtLevel(5);
    game.wait(3);
    context().get<Dialogs>().hideAllDialogs(true);
    game.wait(1);
    // Eight rounds open each of the four dialogs twice before anything is counted, so what stays
    // loaded after a first opening is part of the baseline.
    openAndClose(game, 8);
    const auto objects = Counted::liveCountByClass();
    const std::size_t pages = TexturePage::liveCount();

    // Proves that the open dialogs did hold extra texture pages; without that, equal page counts
    // at the end would say nothing.
    EXPECT_GT(openAndClose(game, 1000), pages);
    // Compared class by class, so a surplus of one class cannot be hidden by a shortfall in
    // another.
    EXPECT_EQ(Counted::liveCountByClass(), objects);
    EXPECT_EQ(TexturePage::liveCount(), pages);
}

TEST(ShippedViewsTest, AQueuedDialogIsInSightInTheFrameInWhichTheOneBeforeItHasGone) {
    Harness game({.boot = Boot::Nothing});
    game.launchAtLevel(5);
    game.wait(3);
    Dialogs& manager = context().get<Dialogs>();
    manager.hideAllDialogs(true);
    game.wait(1);
    context().get<Dialogs>().showDialog(DialogRegistry::create("ComingSoonMobile"));
    ASSERT_TRUE(game.waitUntil([&] { return manager.currentDialog() && manager.currentDialog()->isReady(); }, 5));
    context().get<Dialogs>().addDialog(DialogRegistry::create("InfoSoftCurrencyDialogMobile"));
    game.pressBack();
    const Rectangle screen{0, 0, 1.0 * game.stage().stageWidth(), 1.0 * game.stage().stageHeight()};
    std::vector<int> emptyFrames;
    for (int frame = 0;
         !(manager.currentDialog() && manager.currentDialog()->name() == "InfoSoftCurrencyDialogMobile" &&
           manager.currentDialog()->isReady());
         ++frame) {
        ASSERT_LT(frame, 300) << "the queued dialog never came";
        game.step();
        const DialogMobile* shown = manager.currentDialog();
        const DisplayObject* view = shown ? shown->view() : nullptr;
        // A frame is empty when there is no current dialog, or its view is missing, off the stage
        // or wholly outside the screen. Frame numbers are collected so that a failure shows where
        // the gap lies.
        if (!view || !view->stage() || !view->getBounds(nullptr).intersects(screen)) {
            emptyFrames.push_back(frame);
        }
    }
    EXPECT_THAT(emptyFrames, testing::IsEmpty());
}

TEST(ShippedViewsTest, TheGoalsBannerIsInSightFromTheFirstFrameOfALevel) {
    Harness game({.boot = Boot::Nothing});
    game.launchIntoLevel(2);
    Dialogs& manager = context().get<Dialogs>();
    const Rectangle screen{0, 0, 1.0 * game.stage().stageWidth(), 1.0 * game.stage().stageHeight()};
    std::vector<int> emptyFrames;
    for (int frame = 0; !(manager.currentDialog() && manager.currentDialog()->isReady()); ++frame) {
        ASSERT_LT(frame, 300) << "the banner never came";
        // The look comes before the step, unlike in the queue test, so that frame 0 is the very
        // state in which the launch left the game.
        const DialogMobile* shown = manager.currentDialog();
        const DisplayObject* view = shown ? shown->view() : nullptr;
        if (!view || !view->stage() || !view->getBounds(nullptr).intersects(screen)) {
            emptyFrames.push_back(frame);
        }
        game.step();
    }
    EXPECT_EQ(manager.currentDialog()->name(), "GameTasksDialog");
    EXPECT_THAT(emptyFrames, testing::IsEmpty());
}

/// How many pixels of the area differ between two pictures of the screen.
int differences(const Bitmap& one, const Bitmap& other, const Rectangle& area) {
    int count = 0;
    // The area is clipped to the first picture, so the second must be at least as large. An area
    // from x = -10 to 20 is compared in columns 0 to 19.
    for (int y = std::max(0, toInt32(area.y)); y < std::min(one.height, toInt32(area.bottom())); ++y) {
        for (int x = std::max(0, toInt32(area.x)); x < std::min(one.width, toInt32(area.right())); ++x) {
            count += one.argbAt(x, y) != other.argbAt(x, y);
        }
    }
    return count;
}

TEST(ShippedViewsTest, EveryKindOfElementOfTheKitDrawsWhereItStands) {
    Harness game({.boot = Boot::Nothing, .render = true});
    game.launchAtLevel(5);
    game.wait(2);
    context().get<Dialogs>().hideAllDialogs(true);
    const auto kit = make<DialogView>(Config::getPopupsConfig("ElementKit"));
    game.root().addChild(kit);
    game.wait(1);
    for (const char* name :
         {"panel", "title", "fill", "stars", "chip", "sparks", "soft", "count", "check", "music", "fade", "button"}) {
        DisplayObject* element = kit->getElementByName(name)->display();
        const Bitmap with = game.picture();
        element->setVisible(false);
        const Bitmap without = game.picture();
        element->setVisible(true);
        const Rectangle area = element->getBounds(nullptr);
        // At least a fiftieth of the area must change: an element of 100 by 50 pixels needs more
        // than 100 differing ones. The low share leaves room for elements that cover little of
        // their bounds.
        EXPECT_GT(differences(with, without, area), area.width * area.height / 50) << name;
    }
}

} // namespace
} // namespace skyrowan
