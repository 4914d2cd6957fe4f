#include "engine/display/text/TextField.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/views/DialogView.h"
#include "playtest/gallery/Exhibits.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

void showSpoiltAlert(Driver& game) {
    AlertMobile::showMessage("Fits");
    game.wait(1);
    const auto view = DialogManager::instance().currentDialog()->view();
    view->addChild(make<TextField>(20, 10, "Too long for its box"));
    const auto stray = make<TextField>(400, 100, "Off the screen");
    stray->setX(5000);
    view->addChild(stray);
}

TEST(GalleryTest, NamesTextsThatLeaveTheirBoxOrTheScreen) {
    Harness game({.boot = Boot::Nothing});
    const Exhibit exhibit{"spoilt", Exhibit::Place::Map, showSpoiltAlert, "AlertMobile"};
    EXPECT_THAT(exhibit.present(game),
                testing::ElementsAre(testing::HasSubstr("Too long"), testing::HasSubstr("Off the screen")));
}

} // namespace

} // namespace skyrowan
