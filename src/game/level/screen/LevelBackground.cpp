#include "game/level/screen/LevelBackground.h"

#include "engine/display/filters/BlurFilter.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/shell/Realms.h"
#include "game/shell/device/DeviceServicesUtil.h"
#include "game/shell/layout/stageSize.h"
#include "game/ui/widgets/ImageRecreatable.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr int LAST_SLOW_YEAR = 2013;
constexpr double BLUR = 3;
constexpr double BLUR_RESOLUTION = 2;
/// The blur fades the picture's rim, which must therefore lie outside the screen.
constexpr double OVERSCAN = 10;

struct AssetNames {
    std::string texture;
    std::string atlas;
};

/// The background that a level screen last loaded, in the game in play. A level of another episode or realm lets it
/// go as it loads its own, so that a long session holds one background of the level screens and not that of every
/// episode it has played; a level of the same episode finds it still there.
struct LoadedBackground {
    AssetNames names;
};

LoadedBackground& loadedBackground() {
    return context().one<LoadedBackground>();
}

void letGoOfBackgroundOtherThan(const AssetNames& names) {
    AssetNames& loaded = loadedBackground().names;
    if (loaded.atlas.empty() || loaded.atlas == names.atlas) {
        return;
    }
    // A picture that still shows it keeps its own texture.
    DisplayManager::removeTexture(loaded.texture);
    DisplayManager::removeTextureAtlas(loaded.atlas);
    loaded = {};
}

AssetNames currentNames() {
    if (!DisplayManager::isHW() && context().flags().isFirstPlay) {
        return {"episodeBackgroundLow_1", "jpg-episodeBackgroundLow"};
    }
    if (context().flags().isBonusLevel || Realms::isRegular()) {
        const int episode = std::max(1, context().flags().currentLevel ? context().flags().currentLevel->episode() : 1);
        return {fmt::format("episodeBackgroundLow_{}", episode), fmt::format("jpg-episodeBackgroundLow{}", episode)};
    }
    const std::string alias = Realms::getRealmAlias(context().flags().realm);
    return {fmt::format("episodeBackground{}Low_1", alias), fmt::format("jpg-episodeBackground{}Low", alias)};
}

void applyBlur(ImageRecreatable* picture) {
    const int year = DeviceServicesUtil::deviceYearClass();
    if (DisplayManager::isHW() && (year == -1 || year > LAST_SLOW_YEAR)) {
        const auto blur = make<BlurFilter>(BLUR, BLUR, BLUR_RESOLUTION);
        picture->setFilter(blur);
        blur->cache();
    }
}

} // namespace

void LevelBackground::construct() {
    Sprite::construct();
    setTouchable(false);
    const AssetNames names = currentNames();
    letGoOfBackgroundOtherThan(names);
    _textureName = names.texture;
    if (DisplayManager::getTexture(_textureName)) {
        showPicture();
    } else {
        loadedBackground().names = names;
        DisplayManager::requestAtlas(names.atlas, callback(this, &LevelBackground::showPicture));
    }
}

void LevelBackground::dispose() {
    // So that an atlas that arrives late shows nothing.
    _textureName.clear();
    Sprite::dispose();
}

void LevelBackground::showPicture() {
    const auto texture = DisplayManager::getTexture(_textureName);
    if (!texture) {
        return;
    }
    const auto picture = make<ImageRecreatable>(texture);
    picture->setGetTextureHandler([name = _textureName] { return DisplayManager::getTexture(name); });
    picture->setApplyFilterHandler(callback(&applyBlur));
    applyBlur(picture);
    addChild(picture);
    fit(DisplayManager::isLandscapeOrientation());
}

void LevelBackground::fit(bool isLandscape) {
    const Rectangle picture = getBounds(this);
    if (picture.isEmpty()) {
        return;
    }
    const Point covered = stageSize(isLandscape) + Point{OVERSCAN, OVERSCAN} * 2;
    setScale(std::max(covered.x / picture.width, covered.y / picture.height));
    moveTo(-OVERSCAN, -OVERSCAN);
}

} // namespace skyrowan
