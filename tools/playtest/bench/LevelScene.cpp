/*
 * Has a bot play a level and measures the cost of five of its moves.
 */
#include "playtest/bench/Scenes.h"
#include "playtest/bots/Bot.h"

namespace skyrowan {

void playLevelScene(FrameMeter& meter) {
    constexpr int LEVEL = 6;
    constexpr int MEASURED_MOVES = 5;
    meter.launchIntoLevel(LEVEL);
    Bot bot(meter, Bot::Style::Goal, 1);
    const auto move = [&] { meter.await("a move", [&] { return bot.tryMove(); }); };
    // This move comes before measuring starts, so its cost stays out of the figures.
    move();
    meter.startMeasuring();
    for (int made = 0; made < MEASURED_MOVES; ++made) {
        move();
    }
}

} // namespace skyrowan
