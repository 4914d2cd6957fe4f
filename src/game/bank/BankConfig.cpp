/*
 * Resolves a bank's display configuration: reads the entry under the dialog's name, finds a row's
 * special look and picks the font size for the screen.
 */
#include "game/bank/BankConfig.h"

#include "foundation/config/Config.h"
#include "game/shell/DisplayManager.h"

#include <algorithm>

namespace skyrowan {

double BankPositionConfig::getFontSize() const {
    const bool isPortrait = !DisplayManager::isLandscapeOrientation();
    const bool is4x3 = DisplayManager::aspectRatioString() == "4x3";
    const double portraitSize = is4x3 ? fontSize4x3Portrait : fontSize16x9Portrait;
    const double size = is4x3 ? fontSize4x3 : fontSize16x9;
    // With fontSize 20, fontSize16x9 24 and no portrait size, a 16x9 portrait screen falls through
    // to 24.
    if (isPortrait && portraitSize > 0) {
        return portraitSize;
    }
    return size > 0 ? size : fontSize;
}

Ref<BankConfig> BankConfig::of(std::string_view dialogName) {
    const auto config = make<BankConfig>(Config::getDisplayConfig(dialogName));
    // BankMain reads through items without a check, so it must not stay null.
    if (!config->items) {
        config->items = make<BankPositionsConfig>();
    }
    return config;
}

Ref<BankPositionConfig> BankConfig::positionConfig(int index) const {
    const auto found =
        std::ranges::find_if(specialItem, [index](const auto& entry) { return entry && entry->index == index; });
    return found == specialItem.end() ? nullptr : *found;
}

} // namespace skyrowan
