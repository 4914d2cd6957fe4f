/*
 * Offers more moves for coins over a running bonus level, or a plain continue button when opened
 * by the exit button, and reports the choice through one answer callback. Preparing reads the
 * parameters into fields and lays out the view from them. The presence of a shop item decides
 * whether the main button buys or just continues. A purchase is answered asynchronously: success
 * hides the dialog, while refusal activates it again. The answer itself is sent after hiding, from
 * the flags that the button handlers and the purchase reply have set.
 */
#include "game/realms/dialogs/BonusLevelFailedIngame.h"

#include "engine/display/Button.h"
#include "engine/display/text/TextField.h"
#include "engine/time/Clock.h"
#include "game/field/match/colors/ColorsGenerator.h"
#include "game/level/dialogs/ViewElements.h"
#include "game/player/AppUserModel.h"
#include "game/player/UnlimitedLivesController.h"
#include "game/player/contracts/Answer.h"
#include "game/realms/dialogs/LineStarsComplete.h"
#include "game/realms/managers/BonusLevelShopHelper.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/texts/Language.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopMobile.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/LevelReports.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/widgets/VisualTimer.h"

namespace skyrowan {

namespace {

constexpr auto PURCHASE_PLACE = "LevelFailedIngame";
constexpr auto EXIT_TITLE = "bonus_level_ingame_exit";
constexpr auto NO_MATCHES_TITLE = "bonus_level_ingame_no_matches";
/// The continue button's text stands this much above the middle of its box.
constexpr double CONTINUE_TEXT_RISE = 8;

std::string part(const char* button, const char* element) {
    return fmt::format("{}.{}", button, element);
}

// Reports one bought play-on to both the level and the economy reports at the same price; without
// a current level nothing is reported.
void trackPlayOn(int price) {
    const Ref<LevelInfo>& level = context().flags().currentLevel;
    if (!level) {
        return;
    }
    context().get<LevelReports>().playOn(level->id(), context().one<UnlimitedLivesController>().trackType(),
                                         level->levelType(), "buy", price);
    context().get<EconomyReports>().coinsSpend(level->id(), context().flags().realm, level->levelType(), price,
                                               "buyMoves");
}

} // namespace

void BonusLevelFailedIngame::prepare(const Value& params) {
    if (_view) {
        // The order matters: the new line must exist before it gets targets, and the flags must be
        // read before the timer and the buttons are set up from them.
        buildStars();
        readParams(params);
        initFakeTimer();
        const bool noMatches = isNoMatches();
        // All three flags together are a signal of their own. With true, true, true the timer has
        // already been hidden by the exit flag; then the flags are cleared, so the rest treats
        // this as an offer with an item, under the no-matches title and with the buy button
        // hidden.
        if (noMatches) {
            _fromExitButton = _fromTimeBomb = _fromGingerman = false;
        }
        // The extra-moves title wins over the other two; if no case applies, the view keeps the
        // title it has.
        if (_isExtraMoves) {
            _view->setElementText(TITLE, Language::getText("failed_ingame_popup_jackpot"));
        } else if (noMatches || _fromExitButton) {
            _view->setElementText(TITLE, Language::getText(noMatches ? NO_MATCHES_TITLE : EXIT_TITLE));
        }
        // A null item is what makes onMainButton() continue without a purchase.
        _item = _fromExitButton ? nullptr : BonusLevelShopHelper::getCurrentProceedShopItem();
        if (_fromExitButton) {
            setUpContinueButton();
        } else {
            setUpBuyButton(noMatches);
        }
        if (!_goals.empty()) {
            _starsLine->setTargets(_goals);
        }
        // activate() leaves the line alone when the dialog is already active, so a renewed dialog
        // starts its new line here.
        if (_isActive) {
            _starsLine->activate();
            _starsLine->setPlayerScore(_score);
        }
        if (_jackpot != 0) {
            _view->setElementText(BonusLevelFailureParts::JACKPOT_TEXT, fmt::format("{}", toInt32(_jackpot)));
        }
        updatePrizeBox();
    }
    DialogMobile::prepare(params);
    playSounds();
}

// The three flags are taken afresh each time, whereas an absent goal list, jackpot, score,
// extra-moves flag or prize keeps its earlier value.
void BonusLevelFailedIngame::readParams(const Value& params) {
    _fromExitButton = _fromTimeBomb = _fromGingerman = false;
    if (params[0].isCallback()) {
        _onAnswer = params[0].to<Handler>();
    }
    const auto flag = [&params](int index) { return params[index].toBool(); };
    _fromExitButton = flag(1);
    _fromTimeBomb = flag(2);
    _fromGingerman = flag(3);
    if (params[4].isList()) {
        _goals = params[4].to<std::vector<int>>();
    }
    if (!params[5].isAbsent()) {
        _jackpot = params[5].toNumber();
    }
    if (!params[6].isAbsent()) {
        _score = params[6].toNumber();
    }
    if (!params[7].isAbsent()) {
        _isExtraMoves = params[7].toBool();
    }
    if (!params[8].isAbsent()) {
        _prize = params[8].toNumber();
    }
    // The exit form starts from a refusal; pressing continue turns it into true.
    if (_fromExitButton) {
        _proceed = false;
    }
}

void BonusLevelFailedIngame::buildStars() {
    const auto holder = ViewElements::container(*_view, BonusLevelFailureParts::STARS_HOLDER);
    if (_starsLine) {
        _starsLine->dispose();
    }
    _starsLine = make<LineStarsComplete>(_isLandscapeOrientation);
    _starsLine->fitInto(holder);
}

// The exit form has no countdown. Otherwise an existing timer is pointed at the current text and
// decoration rather than replaced, so a repeated prepare does not leave two timers running.
void BonusLevelFailedIngame::initFakeTimer() {
    const auto text = _view->getTextFieldByName(TIMER_TEXT);
    if (_fromExitButton) {
        ViewElements::show(*_view, TIMER_TEXT, false);
        ViewElements::show(*_view, TIMER_DECORATION, false);
        return;
    }
    if (!text) {
        return;
    }
    DisplayObject* decoration = _view->getDisplayByName(TIMER_DECORATION);
    if (_timer) {
        _timer->update(text, decoration);
    } else {
        _timer = make<VisualTimer>(text, decoration);
    }
    _timer->start();
}

// Fills the offer from the shop item; without one there is nothing to sell and the button is
// hidden. The old price and its line appear when oldCost() is above 0: an old cost of 90 and a
// cost of 60 show both numbers, an old cost of 0 shows 60 alone.
void BonusLevelFailedIngame::setUpBuyButton(bool isNoMatches) {
    const DialogView& view = *_view;
    if (!_item) {
        ViewElements::show(view, BUY_BUTTON, false);
        return;
    }
    ViewElements::show(view, CONTINUE_BUTTON, false);
    ViewElements::show(view, BUY_BUTTON, !isNoMatches);
    view.setElementText(part(BUY_BUTTON, "labelAddMovesText"), fmt::format("+{}", MOVES_SHOWN));
    ViewElements::show(view, part(BUY_BUTTON, "labelAddMovesBg"));
    ViewElements::show(view, part(BUY_BUTTON, "discountCoinsBuyMoves"), _item->oldCost() > 0);
    ViewElements::show(view, part(BUY_BUTTON, "discountLine"), _item->oldCost() > 0);
    view.setElementText(part(BUY_BUTTON, "discountCoinsBuyMoves"), fmt::format("{}", _item->oldCost()));
    view.setElementText(part(BUY_BUTTON, "countCoinsBuyMoves"), fmt::format("{}", _item->cost()));
}

void BonusLevelFailedIngame::setUpContinueButton() {
    const DialogView& view = *_view;
    ViewElements::show(view, BUY_BUTTON, false);
    ViewElements::show(view, CONTINUE_BUTTON);
    // This button has the same price and move labels as the buy button, and a free continue must
    // show none of them.
    for (const char* element : {"labelAddMovesText", "labelAddMovesBg", "countCoinsBuyMoves", "discountCoinsBuyMoves",
                                "discountLine", "coin", "priceWell"}) {
        ViewElements::show(view, part(CONTINUE_BUTTON, element), false);
    }
    if (const auto button = view.getButtonByName(CONTINUE_BUTTON)) {
        button->setText(Language::getText("button_continue"));
        const Rectangle box = button->textBounds();
        // Only the vertical position changes: a box at y 30 moves to 22 and keeps its size.
        button->setTextBounds({box.x, box.y - CONTINUE_TEXT_RISE, box.width, box.height});
    }
}

void BonusLevelFailedIngame::updatePrizeBox() {
    const DialogView& view = *_view;
    // Moves left count as a prize in reach, except on the exit form. With no moves left, the box
    // shows only if all tasks are completed.
    const bool hasMoves = !_fromExitButton && Main::userModel()->moves() > 0;
    ViewElements::show(view, PRIZE_BOX, hasMoves || GameTasksMobile::isAllTasksCompleted());
    view.setElementText(PRIZE_TEXT, fmt::format("{}", toInt32(_prize)));
    const auto text = view.getTextFieldByName(PRIZE_TEXT);
    const auto coin = view.getDisplayByName(PRIZE_COIN);
    if (text && coin && coin->parent()) {
        // The coin follows the number's last digit; its pivot is its middle.
        const Rectangle box = text->getBounds(coin->parent());
        const Rectangle drawn = text->textBounds();
        // The text bounds are in the field's own units, so they are scaled before being added to
        // the parent's coordinates. With box.x 100, drawn.x 10, drawn width 40, scale 0.5 and a
        // coin 30 wide, x is 100 + 25 + 15 = 140.
        coin->setX(box.x + (drawn.x + drawn.width) * text->scaleX() + coin->width() / 2);
    }
}

void BonusLevelFailedIngame::playSounds() {
    // A renewal of an active dialog does not repeat the sounds, and the exit form has none.
    if (_isActive || _fromExitButton) {
        return;
    }
    context().get<Sounds>().playSound("music_level_failed");
    // The callback captures nothing from the dialog, so it can run after the dialog is gone.
    Clock::main().delayCall(callback([] { context().get<Sounds>().playSound("sound_keep_trying_no_moves"); }),
                            ENCOURAGEMENT_DELAY);
}

// Also called by onPurchase() to bring the buttons back after a purchase that did not go through.
void BonusLevelFailedIngame::activate() {
    if (_view) {
        onTap(BUY_BUTTON, callback(this, &BonusLevelFailedIngame::onMainButton));
        onTap(CONTINUE_BUTTON, callback(this, &BonusLevelFailedIngame::onMainButton));
        onTap(CLOSE_BUTTON, callback(this, &BonusLevelFailedIngame::onCloseButton));
        ViewElements::bringToFront(_view->getDisplayByName(CLOSE_BUTTON));
    }
    if (!_isActive && _starsLine) {
        _starsLine->activate();
        // The score is reset to 0 on the first activation only; a return after a refused purchase
        // does not go back to 0.
        if (!std::exchange(_hasScoreShown, true)) {
            _starsLine->setPlayerScore(0);
        }
        _starsLine->setPlayerScore(_score, true);
    }
    DialogMobile::activate();
}

void BonusLevelFailedIngame::deactivate() {
    if (_timer) {
        _timer->pause();
    }
    DialogMobile::deactivate();
}

// Sets the answer to proceed before anything is bought; if the purchase fails, the close button
// sets it back to false.
void BonusLevelFailedIngame::onMainButton() {
    _proceed = true;
    _bought = false;
    if (!_item) {
        _userActed = true;
        _closeOnHide = true;
        hide();
        return;
    }
    if (!ShopMobile::isPurchaseAvaliable()) {
        AlertMobile::showText("payment_unavailable");
        return;
    }
    Shop& shop = context().get<Shop>();
    // The same step goes into the balance check and the purchase, so both refer to the same price
    // step.
    const int step = BonusLevelShopHelper::playonsCount();
    // One purchase at a time: the buttons come back with the reply, or with the dialog after the bank.
    if (Main::userModel()->balance() >= shop.getItemPrice(_item->id, Shop::TYPE_IN_GAME, step)) {
        // Must come before buyItem(), because the reply handler activates the dialog again only if
        // it finds it inactive.
        deactivate();
    }
    shop.buyItem(_item->id, 1, callback(this, &BonusLevelFailedIngame::onPurchase), PURCHASE_PLACE, Shop::TYPE_IN_GAME,
                 0, step);
    ColorsGenerator::forceCollect();
}

// Handles three outcomes: a null reply restores the dialog, a success closes it, and any other
// reply is a refusal that keeps the offer open. A dialog already hiding is not activated again.
void BonusLevelFailedIngame::onPurchase(const Value& reply) {
    if (reply.isNull()) {
        // Refused before it was sent: the bank or an alert covers the dialog, which comes back as it was.
        if (_view && !_isHiding && !_isActive) {
            activate();
        }
        return;
    }
    const bool isSuccess = Answer::isSuccess(reply);
    if (isSuccess && _item) {
        // Read before onPlayon() is told the next step, so the reports get the price of the step
        // just bought.
        const int price = _item->cost();
        if (const Value next = Answer::field(reply, "next"); !next.isNull()) {
            BonusLevelShopHelper::onPlayon(next.toInt());
        }
        // These must be set before hide(), as onHideComplete() builds the answer from them and
        // releases the timer.
        _bought = _closedForGood = _userActed = true;
        trackPlayOn(price);
    }
    // Runs for refusals too, and before hide(), so the user data is updated before the level hears
    // the answer.
    Main::updateUser(reply);
    if (isSuccess) {
        _closeOnHide = true;
        hide();
    } else if (_view && !_isHiding && !_isActive) {
        // A refused purchase leaves the offer with its buttons, so that the level is not left waiting.
        activate();
    }
}

void BonusLevelFailedIngame::onCloseButton() {
    _proceed = false;
    // Marks the close as the player's own choice; without it onHideComplete() would send no
    // answer.
    _userActed = true;
    closeDialog();
}

void BonusLevelFailedIngame::onHideComplete() {
    if (const auto line = std::exchange(_starsLine, nullptr)) {
        line->dispose();
    }
    if (_userActed && _onAnswer) {
        // Cleared before the call, so one choice is answered once even if the dialog hides again.
        _userActed = false;
        // A purchase answers true, false, true, false, 0; continuing from the exit form differs
        // only in a false third value.
        Handler(_onAnswer).callOnce(_proceed, false, _bought, false, 0);
    }
    // A dialog hidden for a while keeps its timer for its return; it is removed when the dialog
    // closes.
    if (_closedForGood || _closeOnHide) {
        if (const auto timer = std::exchange(_timer, nullptr)) {
            timer->remove();
        }
    }
    DialogMobile::onHideComplete();
}

} // namespace skyrowan
