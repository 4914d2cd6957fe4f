/*
 * Shows the player's and the friend's avatars over a picture of the map, and offers to post that
 * the friend was passed. Preparing settles the friend, the level and its type, which activating
 * and sharing then use for their reports. The picture is copied from the episode on show, so it
 * can be drawn only while the map is the current state; otherwise the dialog goes on without it.
 * Without a friend, sharing sends and reports nothing and just hides the dialog.
 */
#include "game/friends/FriendPassedMobile.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "foundation/Log.h"
#include "game/friends/FriendLevel.h"
#include "game/map/EpisodeView.h"
#include "game/map/MapStateView.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Frame.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/UserModel.h"
#include "game/social/SocialController.h"
#include "game/tracking/SocialReports.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/widgets/Avatar.h"
#include "game/ui/widgets/Spotlight.h"

#include <fmt/format.h>

namespace skyrowan {

void FriendPassedMobile::prepare(const Value& params) {
    _friend = params.size() > 0 ? as<UserModel>(params[0].toObject()) : nullptr;
    const LevelInfo* current = context().flags().currentLevel;
    // A missing or non-numeric second parameter falls back on the current level, and on 0 if there
    // is none.
    _levelId = params.size() > 1 && params[1].isNumber() ? params[1].toInt() : current ? current->id() : 0;
    _levelType = friendLevelType(_levelId);
    _avatars.clear();
    if (_view) {
        placeAvatar("background.iconPlayer1", Frame::userModel()->PhotoBig());
        placeAvatar("background.iconPlayer2", _friend ? _friend->PhotoBig() : std::string());
        // A layout without the placeholder wants no map, so it is passed over here without the log
        // line that a failed picture gets.
        if (_view->getDisplayByName(MAP_PLACEHOLDER)) {
            drawMap();
        }
    }
    DialogMobile::prepare(params);
}

void FriendPassedMobile::placeAvatar(const char* group, const std::string& photoUrl) {
    const std::string path(group);
    const auto holder = _view->getDisplayByName(path + ".avatarPlayer");
    if (!holder) {
        return;
    }
    const auto avatar = make<Avatar>(holder.get(), _view->getDisplayByName(path + ".avatarPlayerMask").get());
    avatar->setPhotoURL(photoUrl);
    _avatars.push_back(avatar);
}

void FriendPassedMobile::drawMap() {
    // Cleared first, so that each early return below leaves it false.
    _hasMapPicture = false;
    auto* mapView = as<MapStateView>(MobileRoot::instance().getCurrentStateView());
    EpisodeView* episode = mapView ? mapView->currentEpisodeView() : nullptr;
    const auto placeholder = _view->getSpriteByName(MAP_PLACEHOLDER);
    if (!episode || !placeholder) {
        Log::log("FriendPassedMobile | prepare | Can not make map snapshot");
        return;
    }
    const double stageWidth = DisplayManager::stageWidth();
    const double stageHeight = DisplayManager::stageHeight();
    // The map's avatars are hidden only for the copy, and shown again before the result is
    // checked, so a failed copy does not leave the map without them.
    episode->setAvatarsVisible(false);
    // Takes in a quarter of the stage beyond each edge. On a stage of 800 by 600 the area starts
    // at (-200, -150) and measures 1200 by 900.
    const Ref<Image> picture = Spotlight::getDisplayObjectCopy(
        episode, nullptr, Rectangle{-stageWidth / 4, -stageHeight / 4, stageWidth * 1.5, stageHeight * 1.5});
    episode->setAvatarsVisible(true);
    // An empty picture would make the scale below divide by zero.
    if (!picture || picture->width() <= 0 || picture->height() <= 0) {
        Log::log("FriendPassedMobile | prepare | Can not make map snapshot");
        return;
    }
    // The placeholder's first child gives its area, in its own units; the picture covers it and is cut to it.
    const DisplayObject* area = placeholder->numChildren() > 0 ? placeholder->getChildAt(0) : placeholder.get();
    // A placeholder without children is measured itself. Its width includes its own scale, which
    // is divided out because the picture becomes its child: a width of 300 at scale 1.5 gives 200.
    const double width = area == placeholder.get() ? placeholder->width() / placeholder->scaleX() : area->width();
    const double height = area == placeholder.get() ? placeholder->height() / placeholder->scaleY() : area->height();
    // The larger ratio covers the area with no gap. For an area of 200 by 100 and a picture of 400
    // by 400 the ratios are 0.5 and 0.25, so the picture becomes 200 by 200.
    const double scale = std::max(width / picture->width(), height / picture->height());
    picture->setScale(scale);
    // Must follow the scaling, as it reads the new size. In that example the picture moves to (0,
    // -50), and the mask cuts off 50 above and 50 below.
    picture->moveTo((width - picture->width()) / 2, (height - picture->height()) / 2);
    placeholder->addChild(picture);
    placeholder->setMask(make<Quad>(width, height));
    _hasMapPicture = true;
}

void FriendPassedMobile::activate() {
    closeOnTap("interactiveLayer.buttonClose");
    onTap("interactiveLayer.buttonShare", callback(this, &FriendPassedMobile::share));
    DialogMobile::activate();
    context().get<SocialReports>().sharePostBanner(_levelId, context().flags().realm, _levelType, POST_NAME);
}

void FriendPassedMobile::share() {
    if (_friend) {
        context().get<SocialReports>().clickSharePost(_levelId, context().flags().realm, _levelType, POST_NAME);
        SocialController::sendFriendPassed(fmt::format("{} {}", _friend->FirstName, _friend->LastName), _levelId,
                                           _friend->PhotoBig());
    }
    hide();
}

} // namespace skyrowan
