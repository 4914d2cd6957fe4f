/*
 * Draws the walls of one cell as bars. The map symbol gives a mask of sides, and `construct` adds
 * one image for each side in it, level for up and down and upright for left and right.
 */
#include "game/field/blockers/StaticBorder.h"

#include "engine/display/Image.h"
#include "game/records/levelfiles/StaticBorderID.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/assets/SubTexturesConfig.h"

#include <cmath>

namespace skyrowan {

void StaticBorder::construct(std::string_view symbol, bool isMatch) {
    GameChip::construct();
    setType(symbol);
    setTouchable(false);
    _sides = StaticBorderID::maskOf(symbol);
    const char* level = isMatch ? SubTexturesConfig::STATIC_BORDER_MATCH_H : SubTexturesConfig::STATIC_BORDER_H;
    const char* upright = isMatch ? SubTexturesConfig::STATIC_BORDER__MATCH_V : SubTexturesConfig::STATIC_BORDER_V;
    const struct {
        unsigned side;
        const char* texture;
        bool isFarSide;
    } bars[] = {
        {StaticBorderID::DOWN, level, true},
        {StaticBorderID::LEFT, upright, false},
        {StaticBorderID::RIGHT, upright, true},
        {StaticBorderID::UP, level, false},
    };
    // Several sides can be set at once, and a symbol with none leaves the chip without bars.
    for (const auto& [side, texture, isFarSide] : bars) {
        if (_sides & side) {
            addBar(texture, isFarSide);
        }
    }
}

void StaticBorder::addBar(const char* texture, bool isFarSide) {
    const auto bar = ImageManagerMobile::createImage(texture);
    // A bar is half its thickness longer than the cell, so that two of them meet at the corner.
    const double overhang = std::floor(std::min(bar->width(), bar->height()) / 2);
    // A bar of 80 by 10 has an overhang of 5, so a far side lies at 80 - 5 = 75, the cell's
    // length, and a near side at 0.
    const double across = isFarSide ? std::max(bar->width(), bar->height()) - overhang : 0;
    // The image's own shape decides how it lies, and both kinds start 5 before the corner in that
    // example.
    if (bar->width() > bar->height()) {
        bar->alignPivot(Align::LEFT, Align::CENTER);
        bar->moveTo(-overhang, across);
    } else {
        bar->alignPivot(Align::CENTER, Align::TOP);
        bar->moveTo(across, -overhang);
    }
    addChild(bar);
}

} // namespace skyrowan
