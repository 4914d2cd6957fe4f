#pragma once

#include "playtest/bots/JigsawHands.h"
#include "playtest/bots/Lookahead.h"
#include "playtest/bots/MoveFinder.h"
#include "playtest/bots/TutorialGuide.h"

#include "engine/core/Scope.h"

#include <array>
#include <limits>
#include <random>
#include <set>
#include <string>

namespace skyrowan {

class BoosterMobile;
class DialogMobile;
class Driver;
class HouseAdScreen;
class StillPieces;
class WantedColors;

/// Plays the running level by touches. Its chance is its own, so that it does not disturb the game's.
class Bot {
public:
    /// The planning bot weighs each swap as the goal bot does, and adds what it sets off a few moves ahead.
    enum class Style { Goal, Random, Plan };
    enum class Outcome { Won, Lost, Refused, Stalled };

    /// As reports spell it.
    static const char* nameOf(Outcome outcome);
    /// By the names that reports and options give: "goal", "random", "plan".
    static Style styleNamed(std::string_view name);
    /// The dialog that can be touched now, or null.
    static DialogMobile* readyDialog();
    /// Closes each other dialog as it comes, until the one of that name is ready; a stall names `what`.
    static void closeDialogsUntil(Driver& game, std::string_view what, std::string_view name);

    /// The tutorial's steps are passed as their hand shows, or skipped.
    Bot(Driver& game, Style style, std::uint32_t seed, bool skipsTutorial = false);

    /// Returns when a dialog tells how the level has ended, and leaves that dialog open.
    Outcome playLevel();
    /// Says whether the field was ready and took a move.
    bool tryMove();
    /// The goal bot taps a charged helper when the field is ready, unless her strike aims at the goals and she could
    /// not charge again on this board: her one strike then waits for the moves to run out, when the game sets it off.
    /// Says whether it did.
    bool tryHelper();
    /// Goes on from a dialog that tells nothing of the level's end, such as a helper's introduction.
    bool tryDismiss();
    /// Skips a house advertisement once it may be skipped.
    bool trySkipAd();
    /// When it may, arms a booster that it has in stock from its slot and aims it: the goal bot at the cell that does
    /// most for the goals, the random one anywhere. Says whether it did. `playLevel` tries it now and then.
    bool tryBooster();
    void setUsesBoosters(bool usesBoosters) { _usesBoosters = usesBoosters; }
    /// Once a level, taps the booster offer of the last moves when it shows, and aims the booster that it arms; says
    /// whether it did. `playLevel` tries it when the bot takes offers.
    bool tryBoosterOffer();
    void setTakesOffers(bool takesOffers) { _takesOffers = takesOffers; }
    int offersTaken() const { return _offersTaken; }
    int boostersUsed() const { return _boostersUsed; }
    /// Helpers that acted in its level, whoever set them off.
    int helperActions() const { return _helperActions; }

    int moves() const { return _moves; }
    /// Of every field that it has moved on: equal for equal games.
    std::string hash() const;

    /// How the level has ended, when a dialog that tells it can be touched.
    static std::optional<Outcome> shownOutcome();

private:
    /// What a loop's turn sees on the screen: a house advertisement, or else the ready dialog. Until one of the turn's
    /// tries touches the game, neither changes, so the tries share one look.
    struct Screen {
        HouseAdScreen* ad = nullptr;
        DialogMobile* dialog = nullptr;
    };
    static Screen lookAtScreen();
    static std::optional<Outcome> outcomeShownBy(const Object* dialog);
    bool skipAd(HouseAdScreen* ad);
    bool dismiss(DialogMobile* dialog);
    static bool isFieldReady();
    /// The cell with the most goals about it, the lowest of those.
    static std::optional<GridPoint> mostWantedCell();
    std::optional<GridPoint> anyCell();
    double worthOf(const Move& move, const Lookahead* lookahead, WantedColors& wanted, const StillPieces& pieces);
    bool isGoalDriven() const { return _style != Style::Random; }
    bool swap(const Move& move);
    /// Gives up the running jigsaw as a player does, by the back key and the question's quit button: the one way to
    /// lose one.
    bool leaveJigsaw();
    void remember();
    /// Aims a booster that has just been armed, and waits for its work; false when none was armed.
    bool aimArmed(const Ref<BoosterMobile>& booster, GridPoint cell);
    void forgetTakenBackOnChange();
    static std::string arrangementOf(const FieldGrids& field);

    void onHelperCharged(const Value& helper);
    void onHelperFired(const Value& helper);
    void onFieldMoved();
    /// A stall, or an endless cascade when the field has kept falling by itself all the while.
    void reportNoMoveSince(double lastMove);

    Driver& _game;
    std::set<int> _chargedHelpers;
    Scope _listening;
    Style _style;
    std::mt19937 _random;
    std::string _history;
    /// The field as the last search saw it, and the swaps that it gave back then.
    std::string _arrangement;
    std::set<std::array<int, 4>> _takenBack;
    int _moves = 0;
    bool _usesBoosters = false;
    bool _takesOffers = false;
    int _offersTaken = 0;
    int _boostersUsed = 0;
    int _helperActions = 0;
    /// Swaps that the field carried out, whether or not they counted.
    int _swapsTaken = 0;
    /// Of a fall after the level's end has begun, in game seconds.
    double _lastFallAtTheEnd = 0;
    /// Of any fall, in game seconds; none yet is long ago.
    double _lastFall = -std::numeric_limits<double>::infinity();
    TutorialGuide _guide;
    /// On the jigsaw screen, where it drags pieces in place of swapping chips.
    JigsawHands _jigsaw;
};

} // namespace skyrowan
