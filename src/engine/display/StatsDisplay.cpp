/*
 * Shows two figures on a translucent panel: one call counts the frames, the other adds up time
 * and, once enough has passed, works out the rate and renews the text.
 */
#include "engine/display/StatsDisplay.h"

#include "engine/display/Quad.h"
#include "engine/display/text/BitmapFont.h"
#include "engine/display/text/TextField.h"

#include <fmt/format.h>

namespace skyrowan {
namespace {

constexpr double PANEL_WIDTH = 132;
constexpr double PANEL_HEIGHT = 40;
constexpr double MARGIN = 4;
constexpr double TEXT_SIZE = 14;
constexpr double UPDATE_INTERVAL = 0.5;

} // namespace

void StatsDisplay::construct() {
    const Ref<Quad> background = make<Quad>(PANEL_WIDTH, PANEL_HEIGHT, 0x000000);
    background->setAlpha(0.7);
    addChild(background);

    const TextFormat format(BitmapFont::BUILT_IN, TEXT_SIZE, 0xffffff, Align::LEFT);
    _values = make<TextField>(PANEL_WIDTH - 2 * MARGIN, PANEL_HEIGHT, "", format);
    _values->setX(MARGIN);
    addChild(_values);
    setTouchable(false);
    showValues();
}

void StatsDisplay::countFrame(int drawCalls) {
    ++_frames;
    _drawCalls = drawCalls;
}

void StatsDisplay::countTime(double seconds) {
    _seconds += seconds;
    if (_seconds >= UPDATE_INTERVAL) {
        // Divides by the time really gathered, not by the interval: 30 frames in 0.6 seconds give
        // 50. Both sums start again at 0, and the test above keeps the divisor from being 0.
        _fps = std::exchange(_frames, 0) / std::exchange(_seconds, 0);
        showValues();
    }
}

void StatsDisplay::showValues() {
    _values->setText(fmt::format("fps   {:.0f}\ndraws {}", _fps, _drawCalls));
}

} // namespace skyrowan
