/*
 * Turns the view of the daily wheel into a single coin prize and pays it out. Preparing takes the
 * wheel's parts away, then fills in the texts and the pack's icon; activating binds both buttons
 * to one flight. When the flight ends, or at once if there is no holder to fly, the coins go to
 * the ledger, then to the shown balance, then to the server, and the dialog closes. The amount is
 * settled at construction from the same pack that later gives the title and the icon.
 */
#include "game/rewards/returning/RelocationRewardDialog.h"

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/text/TextField.h"
#include "engine/time/Clock.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/rules/boosters/BoosterRegistry.h"
#include "game/rules/boosters/GoldCoinsPackMobile.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/shell/display/ParticleFactory.h"
#include "game/shell/display/TextFieldHelper.h"
#include "game/shell/texts/Language.h"
#include "game/ui/panels/BoundsGUIHelper.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>
#include <charconv>

namespace skyrowan {

namespace {

constexpr auto TITLE = "background.text1";
constexpr auto MAIN_BUTTON = "interactiveLayer.buttonMain";
constexpr auto MAIN_BUTTON_ICON = "interactiveLayer.buttonMain.roundIcon";
constexpr auto CLOSE_BUTTON = "interactiveLayer.buttonClose";
constexpr auto DESCRIPTION = "interactiveLayer.prizeDescription";
constexpr auto HOLDER = "interactiveLayer.prizeHolder";
constexpr auto RADIANCE = "particleRadianceContainer";
constexpr auto PRIZE_TARGET = "prizeTarget";
constexpr auto TEXT_FORMAT = "DailyBonusTextFormat";

// The result can be null, and both callers check it: construct falls back to DEFAULT_COINS, and
// preparePrize leaves the holder as the view has it.
GoldCoinsPackMobile* pack() {
    return as<GoldCoinsPackMobile>(BoosterRegistry::getBoosterByType(RelocationRewardDialog::PACK_ID).get());
}

} // namespace

int RelocationRewardDialog::coinsOf(const std::string& value) {
    // Without a space, find returns npos and substr keeps the whole text, so "20" and "20 coins"
    // both give the word "20".
    const std::string word = value.substr(0, value.find(' '));
    int coins = 0;
    // Parsing stops at the first character that is no digit and still succeeds, so "20x" gives 20.
    // An empty word, a word that starts with a letter, or a number too large for int sets an error
    // and gives 0.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), coins);
    return error == std::errc{} ? coins : 0;
}

void RelocationRewardDialog::construct(const std::string& viewName, bool isAdditionalName) {
    // With the flag, "Two" gives "DailyBonusMobileTwo"; without it, "Two" is the whole name, and
    // an empty name gives "DailyBonusMobile".
    const std::string name = isAdditionalName   ? BASE_VIEW_NAME + viewName
                             : viewName.empty() ? BASE_VIEW_NAME
                                                : viewName;
    DialogMobile::construct(name);
    const GoldCoinsPackMobile* coins = pack();
    // The default stands in for a missing pack only. A pack whose text does not start with a
    // number gives 0 coins.
    _prizeCoinsAmount = coins ? coinsOf(coins->value()) : DEFAULT_COINS;
}

void RelocationRewardDialog::prepare(const Value& params) {
    // Parameters that do not start with a callback leave the handler as it was.
    if (params[0].isCallback()) {
        _closeDialogHandler = params[0].to<Callback<>>();
    }
    if (_view) {
        removeViewElements();
        prepareLocalizedTexts();
        preparePrize();
        prepareParticles();
    }
    DialogMobile::prepare(params);
}

void RelocationRewardDialog::removeViewElements() {
    for (const char* element : ELEMENTS_FOR_REMOVE) {
        // A name that the view lacks is passed over, so a view with only some of the wheel's parts
        // works too.
        if (const auto found = _view->getDisplayByName(element)) {
            found->removeFromParent(true);
        }
    }
}

void RelocationRewardDialog::prepareLocalizedTexts() {
    _view->setElementText(TITLE, Language::getText("popup_relocation_reward"));
    if (const auto icon = _view->getDisplayByName(MAIN_BUTTON_ICON)) {
        icon->setVisible(false);
    }
    if (const auto button = as<Button>(_view->getDisplayByName(MAIN_BUTTON).get())) {
        button->setText(Language::getText("button_get"));
    }
}

void RelocationRewardDialog::preparePrize() {
    const GoldCoinsPackMobile* coins = pack();
    if (!coins) {
        return;
    }
    _view->setElementText(DESCRIPTION, coins->title());
    auto* holder = as<DisplayObjectContainer>(_view->getDisplayByName(HOLDER).get());
    if (!holder) {
        return;
    }
    // The child at index 0 stays and those above it go, so an icon and a text from an earlier
    // preparing do not pile up.
    while (holder->numChildren() > 1) {
        holder->removeChildAt(holder->numChildren() - 1, true);
    }
    const double width = holder->width();
    const double height = holder->height();
    // The flight scales the holder round its pivot and moves the pivot to the target, so the pivot
    // goes to the middle. The position moves by the same half to keep the picture in place: at
    // scale 1, a holder 100 wide at x 40 gets pivot 50 and x 90.
    holder->setPivotX(width / 2);
    holder->setPivotY(height / 2);
    holder->moveTo(holder->x() + width / 2, holder->y() + height / 2);
    const Ref<Texture> texture =
        DisplayManager::getTexture(coins->iconBig().empty() ? coins->icon() : coins->iconBig());
    if (!texture) {
        return;
    }
    const auto icon = make<Image>(texture);
    fitObject(icon, holder, true, ICON_SHARE);
    holder->addChild(icon);
    // The text's box is as large as the icon but starts half an icon lower: for an icon 80 high at
    // y 10, it starts at y 50. It is added after the icon, so it lies on top.
    const auto value = TextFieldHelper::createTF(icon->width(), icon->height(), TEXT_FORMAT, {.text = coins->value()});
    value->moveTo(icon->x(), icon->y() + icon->height() / 2);
    holder->addChild(value);
}

void RelocationRewardDialog::prepareParticles() {
    // The radiance's place went with the wheel's parts, so it starts nowhere and shows nothing.
    _radiance = make<ParticleFactory>(ParticleFactory::DAILY_BONUS_WHEEL, _view->getDisplayByName(RADIANCE));
    _radiance->activate();
}

void RelocationRewardDialog::activate() {
    // The close button takes the prize as well; it is no way to refuse it.
    onTap(CLOSE_BUTTON, callback(this, &RelocationRewardDialog::startPrizeFlyAnimation));
    onTap(MAIN_BUTTON, callback(this, &RelocationRewardDialog::startPrizeFlyAnimation));
    DialogMobile::activate();
}

void RelocationRewardDialog::deactivate() {
    offTap(CLOSE_BUTTON);
    offTap(MAIN_BUTTON);
    if (const auto radiance = std::exchange(_radiance, nullptr)) {
        radiance->dispose();
    }
    DialogMobile::deactivate();
}

void RelocationRewardDialog::startPrizeFlyAnimation() {
    // The flag is set by the first tap and not reset in this class, so a second tap, or a tap on
    // the other button during the flight, cannot pay again.
    if (std::exchange(_isTaken, true)) {
        return;
    }
    const auto holder = _view ? _view->getDisplayByName(HOLDER) : nullptr;
    if (!holder) {
        // With nothing to fly, the prize is paid at once instead of being lost.
        onFlyComplete();
        return;
    }
    const Rectangle target = BoundsGUIHelper::getBounds(PRIZE_TARGET).value_or(Rectangle{});
    // The tween moves the holder in its parent's coordinates, so the middle of the target is
    // converted from global ones. A target at x 100 and 40 wide has its middle at 120; an unknown
    // target counts as the point 0, 0.
    const Point middle = holder->parent()->globalToLocal({target.x + target.width / 2, target.y + target.height / 2});
    _whileActive.hold(Clock::main().tween(holder, FLY_SECONDS))
        .moveTo(middle.x, middle.y)
        .scaleTo(FLY_SCALE)
        .fadeTo(0)
        .setOnComplete(callback(this, &RelocationRewardDialog::onFlyComplete));
}

void RelocationRewardDialog::onFlyComplete() {
    // Coins that only the screen showed would be gone at the next answer, so the save books them and the server
    // hears of them. The screen adds them to what it shows, which may still hold back a reward that waits for its
    // presentation, and never shows more than the save has.
    context().get<Ledger>().grant(Ledger::COINS, _prizeCoinsAmount, "relocationReward");
    Main::userModel()->presentCoins(_prizeCoinsAmount);
    // The balance is read after the grant, so the total already holds the prize: 100 coins and a
    // prize of 20 are sent as 120 with a change of 20.
    context().get<Server>().updateBalance(context().get<Ledger>().balance(Ledger::COINS), _prizeCoinsAmount, {});
    closeDialog();
    // The handler runs last, when the coins are booked and the dialog has been told to close.
    _closeDialogHandler.callOnce();
}

} // namespace skyrowan
