/*
 * Drives one wager on the bonus level by touch and reports it as a map of results. The static
 * steps build on each other: launch() leaves the game on the map with coins in hand, and play()
 * then opens the start dialog, places the bet and polls the screen until the level ends or time
 * runs out. While the level runs, each poll answers a ready dialog or else lets a Bot try a move.
 * Progress is read from the context's flags, and the coins from the saved game.
 */
#include "playtest/bots/BonusRound.h"

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/display/Button.h"
#include "game/board/ScoresManager.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/realms/dialogs/BonusGameTasksDialog.h"
#include "game/realms/dialogs/BonusLevelComplete.h"
#include "game/realms/dialogs/BonusLevelFailed.h"
#include "game/realms/dialogs/BonusLevelFailedIngame.h"
#include "game/realms/dialogs/BonusLevelStart.h"
#include "game/realms/managers/BonusLevelManager.h"
#include "game/realms/managers/BonusLevelShopHelper.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/realms/BonusLevelConfigWrapper.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/states/StateView.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "playtest/bots/Bot.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/Search.h"

namespace skyrowan {

namespace {

constexpr auto PANEL = "BonusLevelPanel";

double savedCoins() {
    return context().get<GameSave>().startGameContract()->game->currency;
}

// Null both when no dialog is ready and when the ready one is of another type, so callers can poll
// it.
template <class Dialog>
Dialog* ready() {
    return as<Dialog>(Bot::readyDialog());
}

/// The level has ended on the map with nothing to show: a win below the first star.
bool isBackEmptyHanded() {
    // The lock counts as something still to come, so a result dialog on its way is not mistaken
    // for an empty-handed end.
    return !context().flags().isBonusLevel && MobileRoot::currentStateID() != MobileRoot::GAME_STATE &&
           !context().get<Dialogs>().currentDialog() && !context().get<Dialogs>().isLocked();
}

} // namespace

void BonusRound::launch(Driver& game) {
    BonusLevelConfigWrapper::setVariantOn(true);
    game.launchAtLevel(PROGRESS_LEVEL, 2);
    game.wait(2);
    context().get<Dialogs>().hideAllDialogs(true);
    context().get<Ledger>().grant(Ledger::COINS, STAKE, "playtest");
    context().get<Server>().getUserData(callback(&Main::updateUser));
    // The heroine's walk to her marker holds the map's touch.
    game.wait(3);
}

void BonusRound::openStartDialog(Driver& game) {
    const Ref<StateView> view = game.find<StateView>();
    DialogView* panel = view ? view->panels()->getPanelView(PANEL) : nullptr;
    if (!panel) {
        throw Error("The map shows no {}.", PANEL);
    }
    game.tap(Search(panel).topmost<Button>());
    game.await("the bonus level's start dialog", [] { return ready<BonusLevelStart>() != nullptr; });
}

void BonusRound::placeBet(Driver& game, const std::string& rate) {
    const auto wanted = parseNumber(rate);
    // Steps towards the rate, reading the dialog afresh each turn. From three steps below, it taps
    // plus three times and breaks on the fourth turn. The bound ends the search when the buttons
    // cannot reach the rate.
    for (int turn = 0; turn < 10; ++turn) {
        const BonusLevelStart* start = ready<BonusLevelStart>();
        if (!start) {
            throw Error("The start dialog went before the bet.");
        }
        const double current = parseNumber(start->currentRateKey());
        if (current == wanted) {
            break;
        }
        game.tap(current < wanted ? BonusLevelStart::PLUS_BUTTON : BonusLevelStart::MINUS_BUTTON);
        game.wait(0.2);
    }
    const BonusLevelStart* start = ready<BonusLevelStart>();
    // The keys are compared as text here, so a rate equal in number but written differently is
    // refused.
    if (!start || start->currentRateKey() != rate) {
        throw Error("The start dialog offers no rate {}.", rate);
    }
    game.tap(BonusLevelManager::isFreeRate(rate) ? BonusLevelStart::FREE_PLAY_BUTTON : BonusLevelStart::PLAY_BUTTON);
}

BonusRound::BonusRound(Driver& game, std::uint32_t seed, int playOnsToBuy)
    : _game(game), _seed(seed), _playOnsToBuy(playOnsToBuy) {}

Value BonusRound::play(const std::string& rate) {
    const double coinsBefore = savedCoins();
    openStartDialog(_game);
    placeBet(_game, rate);
    // Both flags are awaited because the level's id and scores are read from currentLevel straight
    // afterwards.
    const bool started =
        _game.waitUntil([] { return context().flags().isBonusLevel && context().flags().currentLevel; }, 20);
    if (!started) {
        return Value::map({{"outcome", "refused"}, {"coinsBefore", coinsBefore}, {"coinsAfter", savedCoins()}});
    }
    const int levelId = context().flags().currentLevel->id();
    const std::vector<int> thresholds = context().flags().currentLevel->scores();
    Bot bot(_game, Bot::Style::Goal, _seed, true);
    std::string outcome;
    double prize = 0;
    int stars = 0;
    int playOns = 0;
    double score = 0;
    const bool ended = _game.waitUntil(
        [&] {
            // Once the flag drops, the last score read during the level is kept for the report.
            if (context().flags().isBonusLevel) {
                score = ScoresManager::current();
            }
            if (DialogMobile* dialog = Bot::readyDialog()) {
                if (auto* complete = as<BonusLevelComplete>(dialog)) {
                    prize = complete->params()[0].toNumber();
                    stars = complete->params()[1].toInt();
                    outcome = "won";
                    return true;
                }
                if (is<BonusLevelFailed>(dialog)) {
                    outcome = "lost";
                    return true;
                }
                if (auto* offer = as<BonusLevelFailedIngame>(dialog)) {
                    // With one play-on to buy, the first offer is bought and the second closed, as
                    // 1 < 1 fails. The exit form, or a shop with no item to proceed with, is
                    // closed without using up a purchase.
                    const bool buys = playOns < _playOnsToBuy && !offer->isExitForm() &&
                                      BonusLevelShopHelper::getCurrentProceedShopItem();
                    playOns += buys ? 1 : 0;
                    _game.tap(buys ? BonusLevelFailedIngame::BUY_BUTTON : BonusLevelFailedIngame::CLOSE_BUTTON);
                    return false;
                }
                if (is<BonusGameTasksDialog>(dialog)) {
                    _game.tap(dialog->view()->getBounds(nullptr).center());
                    return false;
                }
                // Nothing is moved while a dialog is ready, even if this finds no button to tap;
                // the next poll looks again.
                bot.tryDismiss();
                return false;
            }
            // Reached only when no dialog is ready, so a result dialog takes precedence. Stars and
            // prize stay at zero on this path.
            if (isBackEmptyHanded()) {
                outcome = "won";
                return true;
            }
            bot.tryMove();
            return false;
        },
        600);
    // The outcome is set only where the wait ends, so on a timeout it is still empty and "stalled"
    // takes its place.
    return Value::map({{"outcome", ended ? outcome : std::string("stalled")},
                       {"rate", rate},
                       {"bonusLevel", levelId},
                       {"score", score},
                       {"thresholds", Value(thresholds)},
                       {"stars", stars},
                       {"prize", prize},
                       {"playOns", playOns},
                       {"moves", bot.moves()},
                       {"coinsBefore", coinsBefore},
                       {"coinsAfter", savedCoins()}});
}

} // namespace skyrowan
