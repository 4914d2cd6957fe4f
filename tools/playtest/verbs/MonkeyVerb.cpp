#include "playtest/verbs/MonkeyVerb.h"

#include "engine/display/Button.h"
#include "engine/display/Stage.h"
#include "game/shell/DisplayManager.h"
#include "playtest/Arguments.h"
#include "playtest/Report.h"
#include "playtest/bots/Bot.h"
#include "playtest/driver/Driver.h"

#include <random>

namespace skyrowan {
namespace {

constexpr double LONGEST_PAUSE = 0.4;
constexpr double LONGEST_ABSENCE = 3600;

/// Its chance is its own, so that it does not disturb the game's.
class Monkey {
public:
    Monkey(Driver& game, std::uint32_t seed) : _game(game), _bot(game, Bot::Style::Random, seed), _random(seed) {}

    int touches() const { return _touches; }

    void act() {
        static constexpr std::pair<double, void (Monkey::*)()> HABITS[] = {
            {0.25, &Monkey::tapAnywhere}, {0.10, &Monkey::tapAButton}, {0.25, &Monkey::swipe},
            {0.36, &Monkey::makeAMove},   {0.03, &Monkey::goBack},     {0.01, &Monkey::goAway}};
        double whim = share();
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
    double share() { return static_cast<double>(_random()) / (std::mt19937::max() + 1.0); }

    Point anywhere() { return {share() * DisplayManager::stageWidth(), share() * DisplayManager::stageHeight()}; }

    /// Quitting would end the run early.
    bool quitsAt(Point point) const {
        const auto quit = _game.find("buttonYes");
        return quit && quit->getBounds(nullptr).contains(point);
    }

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
        const auto buttons = _game.search().all<Button>([](const Button& button) { return button.touchable(); });
        if (!buttons.empty()) {
            const Point point = buttons[_random() % buttons.size()]->getBounds(nullptr).center();
            touch(point, point);
        }
    }

    void swipe() {
        const Point from = anywhere();
        const Point towards = anywhere();
        touch(from, from + (towards - from) * share());
    }

    void makeAMove() { _touches += _bot.tryMove(); }

    void goBack() { _game.pressBack(); }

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
}

void MonkeyVerb::run(const DriverOptions& options, Report& report) {
    DriverOptions own = options;
    own.boot = Boot::Game;
    Driver game(own);
    Monkey monkey(game, options.seed);
    while (game.gameSeconds() < _minutes * 60.0 && !game.host().isExiting()) {
        monkey.act();
        report.progress(fmt::format("{:.0f} of {} seconds", game.gameSeconds(), _minutes * 60));
    }
    report.result(Value::map(
        {{"touches", monkey.touches()}, {"faults", game.faults().size()}, {"liveObjects", Counted::liveCount()}}));
}

} // namespace skyrowan
