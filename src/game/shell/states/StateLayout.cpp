/*
 * Keeps one root block for a named layout and fits it again when the orientation changes, instead
 * of building a new one.
 */
#include "game/shell/states/StateLayout.h"

#include "game/shell/DisplayManager.h"
#include "game/shell/layout/LayoutHelper.h"

namespace skyrowan {

void StateLayout::init(std::string layoutName) {
    _layoutName = std::move(layoutName);
    if (_rootBlock) {
        update();
    } else if (const auto description = LayoutHelper::getBlockDescription(_layoutName)) {
        _rootBlock = LayoutHelper::createScreenRelativeBlock(description);
    }
}

void StateLayout::updateOrientation(bool isLandscape) {
    // The description is looked up relative to the display's present orientation: asking for
    // landscape while the display is portrait gives true and so the other orientation's
    // description, while asking for portrait gives false.
    const bool inverse = isLandscape != DisplayManager::isLandscapeOrientation();
    LayoutHelper::updateBlockDescription(_rootBlock, LayoutHelper::getBlockDescription(_layoutName, inverse), inverse);
}

void StateLayout::update() {
    updateOrientation(DisplayManager::isLandscapeOrientation());
}

void StateLayout::remove() {
    // The member is emptied before the block is taken apart, so a second call does nothing.
    if (const auto block = std::exchange(_rootBlock, nullptr)) {
        block->removeChildBlocks();
        block->removeFromParent(true);
    }
}

LayoutBlock* StateLayout::getChildBlock(std::string_view key) const {
    return LayoutHelper::getChildBlock(_rootBlock, key);
}

} // namespace skyrowan
