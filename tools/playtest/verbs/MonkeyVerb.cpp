/*
 * Plays the game with random input for a set stretch of game time and reports what was touched and
 * where it got to. The launch is picked by the options, then each turn of one loop lets the monkey
 * act once, handles the social dialogs, counts entries into levels, farm, realm and bonus rounds,
 * and leads the game back to its chosen place after too long an absence. The monkey and the loop
 * drive the same Driver, so a turn sees the state that the last act left behind. The clocks in the
 * loop are game seconds, read from that Driver.
 */
#include "playtest/verbs/MonkeyVerb.h"

#include "engine/core/ObjectIds.h"
#include "engine/display/Button.h"
#include "engine/display/Stage.h"
#include "game/player/MergeManager.h"
#include "game/realms/managers/BonusLevelManager.h"
#include "game/rules/farm/FarmManager.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/MobileRoot.h"
#include "game/ui/dialogs/Dialogs.h"
#include "playtest/Arguments.h"
#include "playtest/Report.h"
#include "playtest/bots/BonusRound.h"
#include "playtest/bots/Bot.h"
#include "playtest/bots/FarmVisit.h"
#include "playtest/bots/FriendsVisit.h"
#include "playtest/bots/MapExtras.h"
#include "playtest/bots/RealmVisit.h"
#include "playtest/driver/Driver.h"
#include "playtest/verbs/LevelsVerb.h"

#include <random>

namespace skyrowan {
namespace {

// In seconds, and an upper bound that is not quite reached, as the share it is multiplied by stays
// below 1.
constexpr double LONGEST_PAUSE = 0.4;
constexpr double LONGEST_ABSENCE = 3600;
/// Given levels to play, it goes into the next after this long off the level screen.
constexpr double SECONDS_OFF_THE_LEVELS = 10;
/// Given a member of the social network, it opens the messages this often, on the map.
constexpr double SECONDS_BETWEEN_MESSAGES = 20;

/// Its chance is its own, so that it does not disturb the game's.
class Monkey {
public:
    // Bot and generator start from the same seed, so a run's own draws can be repeated by giving
    // the seed again. The game is held by reference and must outlive the monkey.
    Monkey(Driver& game, std::uint32_t seed) : _game(game), _bot(game, Bot::Style::Random, seed), _random(seed) {}

    int touches() const { return _touches; }
    void setUsesBoosters(bool usesBoosters) { _bot.setUsesBoosters(usesBoosters); }
    int boostersUsed() const { return _bot.boostersUsed(); }

    void act() {
        // The frequencies add up to 1, so a new habit has to take its share from the others; one
        // placed after a sum of 1 would hardly ever be reached.
        static constexpr std::pair<double, void (Monkey::*)()> HABITS[] = {
            {0.25, &Monkey::tapAnywhere}, {0.10, &Monkey::tapAButton}, {0.25, &Monkey::swipe},
            {0.28, &Monkey::makeAMove},   {0.03, &Monkey::goBack},     {0.01, &Monkey::goAway},
            {0.08, &Monkey::useABooster}};
        double whim = share();
        // Each frequency is taken off the draw until it falls below zero. A draw of 0.40 goes to
        // 0.15, then 0.05, then -0.20, which picks the third habit, the swipe. Should rounding
        // leave a draw just under 1 at zero or above, the turn passes with the pause alone.
        for (const auto& [frequency, habit] : HABITS) {
            whim -= frequency;
            if (whim < 0) {
                (this->*habit)();
                break;
            }
        }
        _game.wait(share() * LONGEST_PAUSE);
    }

private:
    // The generator's largest value plus one is the divisor, so the result runs from 0 up to but
    // not including 1. The 1.0 makes the sum a double; in 32 bits it could wrap to zero.
    double share() { return static_cast<double>(_random()) / (std::mt19937::max() + 1.0); }

    // Braces evaluate from left to right, so x takes the first draw and y the second with every
    // compiler. The same seed thus gives the same points.
    Point anywhere() { return {share() * DisplayManager::stageWidth(), share() * DisplayManager::stageHeight()}; }

    /// Quitting would end the run early.
    bool quitsAt(Point point) const {
        // Looked up anew for each touch, as the button comes and goes with its dialog. Without one
        // on show, no point is refused.
        const auto quit = _game.find("buttonYes");
        return quit && quit->getBounds(nullptr).contains(point);
    }

    // Equal points make a tap, others a drag. A touch that would start on the quit button is
    // dropped and not counted.
    void touch(Point from, Point to) {
        if (!quitsAt(from)) {
            from == to ? _game.tap(from) : _game.drag(from, to);
            ++_touches;
        }
    }

    void tapAnywhere() {
        const Point point = anywhere();
        touch(point, point);
    }

    void tapAButton() {
        // Searched at the moment of the tap, so buttons that have gone or cannot be touched are
        // not among the choices.
        const auto buttons = _game.search().all<Button>([](const Button& button) { return button.touchable(); });
        // An empty list would make the remainder below a division by zero.
        if (!buttons.empty()) {
            const Point point = buttons[_random() % buttons.size()]->getBounds(nullptr).center();
            touch(point, point);
        }
    }

    // The drag covers a random part of the way between two points on the stage, so its end lies on
    // the stage too. From (100, 100) towards (300, 500) with a share of 0.5 it ends at (200, 300).
    void swipe() {
        const Point from = anywhere();
        const Point towards = anywhere();
        touch(from, from + (towards - from) * share());
    }

    void makeAMove() { _touches += _bot.tryMove(); }

    void useABooster() { _touches += _bot.tryBooster(); }

    void goBack() { _game.pressBack(); }

    // The time away passes in one jump while the game is minimised, so the game meets it on being
    // restored. A share of 0.5 skips 1,800,000 milliseconds, half an hour.
    void goAway() {
        _game.minimise();
        _game.host().skipTime(toInt64(share() * LONGEST_ABSENCE * 1000));
        _game.restore();
    }

    Driver& _game;
    Bot _bot;
    std::mt19937 _random;
    int _touches = 0;
};

} // namespace

void MonkeyVerb::describe(Arguments& arguments) {
    arguments.add("--minutes", _minutes, "Of game time");
    arguments.require("--minutes");
    arguments.add("--file", _file, "A baked list of levels to play in turn, from the first (default: the campaign)");
    arguments.add("--levels", _range, "A-B, or one number: play in these levels instead of going from the launch");
    arguments.add("--boosters", _boosters, "Of each booster in stock, which it now and then uses (default: none)");
    arguments.addFlag("--bonus", _bonus,
                      "Switch the bonus level on, start past the level that opens it with coins to bet, and open its "
                      "start dialog whenever it has been off the levels for a while");
    arguments.addFlag("--map-extras", _mapExtras,
                      "Switch the map's time-bonus chest and piggy banks on, and start on the map past the chest's "
                      "level, before the first box");
    arguments.addFlag("--farm", _farm,
                      "Switch the helpers' farm on, start past its first helpers with soft currency to spend, and "
                      "enter the farm whenever it has been out of it for a while");
    arguments.add("--realm", _realm,
                  "Switch the realms on, start on a day on which this one runs just past the level that opens it, and "
                  "enter it whenever it has been out of it for a while");
}

void MonkeyVerb::run(const DriverOptions& options, Report& report) {
    // A range without a file picks from the campaign, and a file without a range gives its whole
    // list a chance; with neither, the list stays empty and no level is forced on the monkey.
    const ValueList levels =
        _range.empty() && _file.empty() ? ValueList() : LevelsVerb::readLevels(_file, _range, options.host);
    DriverOptions own = _realm.empty() ? options : RealmVisit::optionsFor(options, _realm);
    // The driver boots the game by itself only when no option asks for a special start. Otherwise
    // it must hold back, because one of the branches below does the launch.
    own.boot = levels.empty() && !_bonus && !_mapExtras && !_farm && _realm.empty() ? Boot::Game : Boot::Nothing;
    Driver game(own);
    std::size_t entered = 0;
    int wagers = 0;
    int farmVisits = 0;
    bool wasInTheFarm = false;
    int realmVisits = 0;
    bool wasInTheRealm = false;
    // One launch only, so the order of the branches decides when several options are given: the
    // realm comes before the bonus, the farm, the map extras and the levels.
    if (!_realm.empty()) {
        RealmVisit::launch(game, options.host, _realm, false);
        RealmVisit::enter(_realm);
    } else if (_bonus) {
        BonusRound::launch(game);
    } else if (_farm) {
        FarmVisit::launch(game);
    } else if (_mapExtras) {
        MapExtras::launch(game, MapExtras::FIRST_BOX_LEVEL);
    } else if (!levels.empty()) {
        game.launchIntoLevel(levels[0]["id"].toInt(), levels[0]);
        // The first level is already under way, so the next to enter is levels[1]. With three
        // levels the order goes on 1, 2, 0, 1.
        entered = 1;
    }
    Monkey monkey(game, options.seed);
    if (_boosters > 0) {
        game.stockBoosters(_boosters);
        monkey.setUsesBoosters(true);
    }
    double onTheLevelsAt = game.gameSeconds();
    const bool socialises = !options.host.socialName.empty();
    FriendsVisit friends(game);
    double messagesAt = game.gameSeconds();
    bool wasWagering = false;
    // Counted as the game shows them, whoever led there: from the launch, the monkey finds its own way in.
    int levelsEntered = 0;
    bool wasInALevel = false;
    while (game.gameSeconds() < _minutes * 60.0 && !game.host().isExiting()) {
        const bool isInALevel = MobileRoot::isInGameState();
        // Counts the turn on which the state changes, not the turns spent in it: ten turns in one
        // level add 1. The farm, bonus and realm counts below work alike.
        levelsEntered += isInALevel && !wasInALevel ? 1 : 0;
        wasInALevel = isInALevel;
        monkey.act();
        if (socialises) {
            // The first visit logs it in; in the messages it answers and takes all, as a player would.
            DialogMobile* dialog = Bot::readyDialog();
            if (dialog && friends.answerIn(*dialog)) {
                // Answering restarts the wait, so the messages are opened again only after a quiet
                // stretch. When neither call in the branch below succeeds, the clock stays put and
                // the next turn tries again.
                messagesAt = game.gameSeconds();
            } else if (!dialog && game.gameSeconds() - messagesAt > SECONDS_BETWEEN_MESSAGES &&
                       (friends.acceptFriendships() || friends.openMessages())) {
                messagesAt = game.gameSeconds();
            }
        }
        const bool isInTheFarm = MobileRoot::currentStateID() == MobileRoot::FARM_STATE;
        farmVisits += isInTheFarm && !wasInTheFarm ? 1 : 0;
        wasInTheFarm = isInTheFarm;
        const bool isWagering = context().flags().isBonusLevel;
        wagers += isWagering && !wasWagering ? 1 : 0;
        wasWagering = isWagering;
        // A background realm has no screen of its own: its levels are played from the main map.
        const bool isInTheRealm = !_realm.empty() && context().flags().effectiveRealm() == _realm;
        realmVisits += isInTheRealm && !wasInTheRealm ? 1 : 0;
        wasInTheRealm = isInTheRealm;
        const bool isWhereItPlays = _farm ? isInTheFarm : !_realm.empty() ? isInTheRealm : MobileRoot::isInGameState();
        // With nowhere to be led back to, the clock restarts each turn and the branch below is not
        // reached.
        if ((levels.empty() && !_bonus && !_farm && _realm.empty()) || isWhereItPlays) {
            // Beyond the time limit, the game must be ready and its dialogs unlocked before it is
            // moved. For a realm, a level being played elsewhere is left to finish first.
            onTheLevelsAt = game.gameSeconds();
        } else if (game.gameSeconds() - onTheLevelsAt > SECONDS_OFF_THE_LEVELS && MobileRoot::isReady() &&
                   !context().get<Dialogs>().isLocked() && (_realm.empty() || !MobileRoot::isInGameState())) {
            context().get<Dialogs>().hideAllDialogs(true);
            if (_bonus) {
                BonusLevelManager::onBonusLevelEntryPoint(BonusLevelEnum::ENTRY_POINT_LOBBY);
            } else if (_farm) {
                FarmManager::enterFarm();
            } else if (!_realm.empty()) {
                RealmVisit::enter(_realm);
            } else {
                // The remainder wraps round to the first level once the list is used up.
                const Value& level = levels[entered++ % levels.size()];
                game.enterLevel(level["id"].toInt(), level);
            }
            // Restarted whether or not the entry worked, which gives it the full time to take
            // effect before another try.
            onTheLevelsAt = game.gameSeconds();
        }
        report.progress(fmt::format("{:.0f} of {} seconds", game.gameSeconds(), _minutes * 60));
    }
    // Collected while the driver still holds the game, so the live objects are those of a running
    // game, not what is left after it closes.
    Value result = Value::map({{"touches", monkey.touches()},
                               {"faults", game.faults().size()},
                               {"liveObjects", ObjectIds::liveKeyed()},
                               {"levels", levelsEntered},
                               {"boosters", monkey.boostersUsed()},
                               {"bonusLevels", wagers},
                               {"farmVisits", farmVisits},
                               {"realmVisits", realmVisits}});
    if (socialises) {
        result.set("loggedIn", !MergeManager::userSocialId().empty());
        result.set("messagesOpened", friends.messagesOpened());
        result.set("messagesHandled", friends.messagesHandled());
        result.set("friendshipsAccepted", friends.friendshipsAccepted());
    }
    report.result(result);
}

} // namespace skyrowan
