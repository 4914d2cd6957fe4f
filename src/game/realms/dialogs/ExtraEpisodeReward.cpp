/*
 * Writes a reward list into numbered places of a fixed view and, on collect, flies the prizes to
 * one target before closing. showRewards gathers the displays that will fly in _prizeHolders, and
 * flyPrizes later moves, scales and fades them. The first tap on either button sets _isUserActed,
 * which blocks further taps and lets onHideComplete run the caller's action.
 */
#include "game/realms/dialogs/ExtraEpisodeReward.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/text/TextField.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "foundation/utils/StringUtils.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/boosters/BoosterRegistry.h"
#include "game/session/Context.h"
#include "game/shell/Realms.h"
#include "game/shell/sound/Sounds.h"
#include "game/ui/panels/BoundsGUIHelper.h"
#include "game/ui/views/DialogView.h"

#include <cmath>

namespace skyrowan {

namespace {

// Stands in when the animation config has no numeric durationSec.
constexpr double DEFAULT_FLIGHT_SECONDS = 0.5;

std::string numbered(std::string_view pattern, int index) {
    return DialogMobile::getParametredString(pattern, index);
}

// Rounds to the nearest whole number, halves away from zero: 2.5 is shown as 3 and 2.4 as 2.
std::string countText(double count) {
    return std::to_string(static_cast<long long>(std::llround(count)));
}

} // namespace

void ExtraEpisodeReward::construct(const std::string& realm, bool isAdditionalName) {
    DialogMobile::construct(Realms::getRealmAlias(realm), isAdditionalName);
}

void ExtraEpisodeReward::prepare(const Value& params) {
    _mainButtonAction = params[0].isCallback() ? params[0].to<Callback<>>() : nullptr;
    // Holders from an earlier prepare must not fly again.
    _prizeHolders.clear();
    if (_view && params[1].isList() && params[1].size() > 0) {
        showRewards(params[1]);
    }
    DialogMobile::prepare(params);
}

void ExtraEpisodeReward::showRewards(const Value& rewards) {
    if (const auto big = _view->getDisplayByName(BIG_PRIZE)) {
        _prizeHolders.push_back(big);
    }
    double count = 0;
    int itemId = 0;
    int position = -1;
    for (const Value& entry : rewards.items()) {
        // Counts null entries too, because the number names the place in the view: a booster at
        // index 2 uses boosterHolder2 even if index 0 is null.
        ++position;
        if (entry.isNull()) {
            continue;
        }
        if (entry.isNumber() || entry.has("coinsCount")) {
            // A bare number in the list means coins.
            count = entry.isNumber() ? entry.toNumber() : entry["coinsCount"].toNumber();
            _view->setElementText(COINS_COUNT, countText(count));
        } else if (entry.has("soft")) {
            count = entry["soft"].toNumber();
            _view->setElementText(SOFT_COUNT, countText(count));
        } else {
            itemId = entry.has("id") ? entry["id"].toInt() : itemId;
            count = entry.has("count") ? entry["count"].toNumber() : count;
            const auto holder = as<DisplayObjectContainer>(_view->getDisplayByName(numbered(BOOSTER_HOLDER, position)));
            const auto booster = BoosterRegistry::getBoosterByType(itemId);
            if (holder && booster) {
                holder->setVisible(true);
                _prizeHolders.push_back(holder);
                if (holder->numChildren() > 0) {
                    // Done before the new icon is added, while child 0 is still the holder's own
                    // picture.
                    holder->getChildAt(0)->setVisible(false);
                }
                createImageOnHolder(booster->icon(), holder, 0.8);
            }
            _view->setElementText(numbered(BOOSTER_COUNT, position), countText(count));
        }
    }
}

void ExtraEpisodeReward::activate() {
    onTap(MAIN_BUTTON, callback(this, &ExtraEpisodeReward::closeDialog));
    onTap(CLOSE_BUTTON, callback(this, &ExtraEpisodeReward::closeDialog));
    DialogMobile::activate();
}

void ExtraEpisodeReward::closeDialog() {
    // The flag is set on the first call, so a second tap cannot start another flight or sound.
    if (_isUserActed) {
        return;
    }
    deactivate();
    _isUserActed = true;
    context().get<Sounds>().playSound("sound_extra_episode_reward");
    flyPrizes();
}

void ExtraEpisodeReward::flyPrizes() {
    // With nothing to fly the dialog closes at once, and the action still follows.
    if (_prizeHolders.empty() || !_view) {
        closeAfterFlight();
        return;
    }
    const Value tween = Config::getAnimationConfig("ExtraEpisodeReward")["tween"];
    const double seconds = tween["durationSec"].isNumber() ? tween["durationSec"].toNumber() : DEFAULT_FLIGHT_SECONDS;
    const double scaleX = tween["scaleX"].isNumber() ? tween["scaleX"].toNumber() : 1;
    const double scaleY = tween["scaleY"].isNumber() ? tween["scaleY"].toNumber() : 1;
    // Without known bounds the target is an empty rectangle, so the prizes head for the global
    // origin. The centre is rounded down: x 10 and width 25 give 22.
    const Rectangle target = BoundsGUIHelper::getBounds("prizeTarget").value_or(Rectangle{});
    const Point centre{target.x + std::floor(target.width / 2), target.y + std::floor(target.height / 2)};
    for (const auto& holder : _prizeHolders) {
        const DisplayObjectContainer* parent = holder->parent();
        // The centre is global, but a tween moves a holder in its parent's coordinates. The big
        // prize and the boosters sit in different layers, so each holder needs its own conversion.
        const Point local = parent ? parent->globalToLocal(centre) : centre;
        Clock::main()
            .tween(holder, seconds)
            .moveTo(local.x, local.y)
            .animate("scaleX", scaleX)
            .animate("scaleY", scaleY)
            .fadeTo(0);
    }
    // Waits as long as the tweens last, so the dialog does not close under flying prizes.
    Clock::main().delayCall(callback(this, &ExtraEpisodeReward::closeAfterFlight), seconds);
}

void ExtraEpisodeReward::closeAfterFlight() {
    // The dialog manager may have taken the dialog away during the flight.
    if (isShown() && !isHiding()) {
        // Calls the base version by name; this class's own closeDialog would return at once
        // because _isUserActed is set.
        DialogMobile::closeDialog();
    }
}

void ExtraEpisodeReward::onHideComplete() {
    // Stays true when the dialog was taken away in mid-flight, so a player who has collected still
    // gets the action.
    const bool acted = _isUserActed;
    DialogMobile::onHideComplete();
    if (acted) {
        if (const Callback<> action = std::exchange(_mainButtonAction, nullptr)) {
            action();
        }
    }
}

} // namespace skyrowan
