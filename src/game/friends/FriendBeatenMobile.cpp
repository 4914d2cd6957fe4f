/*
 * Fills two score rows, one for the friend and one for the player, and then lets them change
 * places. Preparing comes first: it reads the parameters, fills the rows and puts them in the
 * order from before the player's win. Activating relies on those stored heights to slide the rows
 * past each other, and reports the banner with the stored level. Sharing sends the post only if
 * there is a friend, and hides the dialog either way.
 */
#include "game/friends/FriendBeatenMobile.h"

#include "engine/display/text/TextField.h"
#include "engine/time/Clock.h"
#include "engine/time/Tween.h"
#include "foundation/Log.h"
#include "foundation/utils/StringUtils.h"
#include "game/board/ScoresManager.h"
#include "game/friends/FriendLevel.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/shell/Frame.h"
#include "game/shell/UserModel.h"
#include "game/shell/sound/Sounds.h"
#include "game/social/SocialController.h"
#include "game/tracking/SocialReports.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/widgets/Avatar.h"

#include <fmt/format.h>

namespace skyrowan {

void FriendBeatenMobile::prepare(const Value& params) {
    _friend = params.size() > 0 ? as<UserModel>(params[0].toObject()) : nullptr;
    _friendScore = params.size() > 1 && params[1].isNumber() ? params[1].toNumber() : 0;
    const LevelInfo* current = context().flags().currentLevel;
    // The level comes from the third parameter if that is a number, else from the current level,
    // else it is 0. The type is looked up from this id, so it has to follow.
    _levelId = params.size() > 2 && params[2].isNumber() ? params[2].toInt() : current ? current->id() : 0;
    _levelType = friendLevelType(_levelId);
    _avatars.clear();
    if (_view) {
        _view->updateElementText("background.friendBeaten", _friend ? _friend->FirstName : std::string(),
                                 std::to_string(_levelId));
        fillRow(FRIEND_ROW, _friend, _friendScore);
        fillRow(PLAYER_ROW, Frame::userModel(), ScoresManager::current());
        const auto friendRow = _view->getDisplayByName(FRIEND_ROW);
        const auto playerRow = _view->getDisplayByName(PLAYER_ROW);
        _hasRows = friendRow && playerRow;
        if (_hasRows) {
            // The layout may place either row higher, so the two heights are sorted first. With
            // the player's row at 120 and the friend's at 200, the friend starts at 120 and the
            // player at 200.
            _upperY = std::min(friendRow->y(), playerRow->y());
            _lowerY = std::max(friendRow->y(), playerRow->y());
            friendRow->setY(_upperY);
            playerRow->setY(_lowerY);
        }
    }
    DialogMobile::prepare(params);
}

// Skips any part that the layout lacks. Without a profile the name field keeps its text and the
// avatar gets an empty address.
void FriendBeatenMobile::fillRow(const char* row, const Ref<UserModel>& profile, double score) {
    const std::string path(row);
    if (const auto text = _view->getTextFieldByName(path + ".fieldScore")) {
        // Made an integer first, because to_string would print a double with six decimals and the
        // grouping is meant for whole digits.
        text->setText(StringUtils::dividePerGrade(std::to_string(toInt64(score))));
    }
    if (const auto text = _view->getTextFieldByName(path + ".friendName"); text && profile) {
        text->setText(profile->FirstName);
    }
    const auto holder = _view->getDisplayByName(path + ".avatarPlayer");
    if (holder) {
        const auto avatar = make<Avatar>(holder.get(), _view->getDisplayByName(path + ".avatarPlayerMask").get());
        avatar->setPhotoURL(profile ? profile->PhotoBig() : std::string());
        // The list holds on to the avatars as long as the dialog shows them; prepare clears it, so
        // that a second call does not pile them up.
        _avatars.push_back(avatar);
    }
}

void FriendBeatenMobile::activate() {
    closeOnTap("interactiveLayer.buttonClose");
    onTap("interactiveLayer.buttonMain", callback(this, &FriendBeatenMobile::share));
    DialogMobile::activate();
    context().get<SocialReports>().sharePostBanner(_levelId, context().flags().realm, _levelType, POST_NAME);
    if (!_hasRows || !_view) {
        return;
    }
    // The heights are now the other way round from prepare: the player's row goes to the upper one
    // while the friend's sinks to the lower, both in the same time.
    for (const auto& [row, y] : {std::pair{PLAYER_ROW, _upperY}, {FRIEND_ROW, _lowerY}}) {
        const auto display = _view->getDisplayByName(row);
        _whileActive.hold(Clock::main().tween(display.get(), OVERTAKE_SECONDS).animate("y", y));
    }
}

void FriendBeatenMobile::share() {
    context().get<Sounds>().playSound("sound_check_button");
    if (_friend) {
        SocialController::sendFriendBeaten(fmt::format("{} {}", _friend->FirstName, _friend->LastName), _levelId,
                                           ScoresManager::current(), _friend->PhotoBig());
        context().get<SocialReports>().clickSharePost(_levelId, context().flags().realm, _levelType, POST_NAME);
    } else {
        Log::error("FriendBeatenMobile | onShareButtonTouch | _friend == null");
    }
    hide();
}

} // namespace skyrowan
