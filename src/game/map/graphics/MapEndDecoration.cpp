/*
 * Lays out a coloured backdrop, a picture, clouds and a notice in one area that reaches from y 0
 * upwards into negative y. The height comes first: calculateDecorationHeight stores it for all
 * instances, and while it is 0 updateOrientation lays out nothing. Construction and later
 * orientation changes go through updateOrientation, which makes missing children and refits those
 * that exist. followScreen then shifts just the notice as the map moves sideways.
 */
#include "game/map/graphics/MapEndDecoration.h"

#include "engine/display/Image.h"
#include "foundation/config/Config.h"
#include "game/map/EpisodeViewConfig.h"
#include "game/map/decorations/EpisodeContentLocker.h"
#include "game/map/graphics/MapEndConfig.h"
#include "game/shell/DisplayManager.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>

namespace skyrowan {
namespace {

// Uses the object's present width and height, so its scale must be set before the call.
void centreIn(const Rectangle& area, DisplayObject& object) {
    object.moveTo(area.center().x - object.width() / 2, area.center().y - object.height() / 2);
}

} // namespace

// Dividing by the map's scale cancels that scale on screen: coefficient 1, a stage 1000 high and
// scale 0.5 give 2000 map units. Without an end config the stored height becomes 0.
double MapEndDecoration::calculateDecorationHeight(const EpisodeViewConfig* config, double mapScale) {
    const MapEndConfig* end = config ? config->mapEndConfig.get() : nullptr;
    _decorationHeight = end ? end->heightCoefficient * DisplayManager::stageHeight() / mapScale : 0;
    return _decorationHeight;
}

void MapEndDecoration::construct(EpisodeViewConfig* config) {
    Sprite::construct();
    _config = config;
    updateOrientation();
}

void MapEndDecoration::updateOrientation(bool inverseOrientation) {
    if (!_config || !_config->mapEndConfig || !(_decorationHeight > 0)) {
        return;
    }
    // This is the width of a background part under uniform scaling, as MapGraphicManager sizes its
    // template-high parts, so both come out equally wide. A 1000 by 2000 template in an 800 by
    // 1000 background gives 500, which is below 800 and is taken.
    const double widthByHeight = 1.0 * _config->templateBgWidth * _config->bgHeight / _config->templateBgHeight;
    const Rectangle area{0, -_decorationHeight, std::min<double>(_config->bgWidth, widthByHeight), _decorationHeight};
    _area = area;
    layOutBackdrop(area);
    layOutPicture(area, inverseOrientation);
    layOutClouds(area);
    layOutView(area, inverseOrientation);
    // layOutView has just put the notice in the middle of the area, so it must be moved back under
    // the screen's middle. Off the stage this does nothing, and the notice stays centred.
    followScreen();
}

void MapEndDecoration::followScreen() {
    if (!_view || !stage()) {
        return;
    }
    const double middle = globalToLocal({DisplayManager::stageWidth() / 2.0, 0.0}).x;
    const double width = _view->width();
    // A notice wider than the decoration stays at its middle.
    const double lowest = _area.x;
    // std::clamp needs an upper bound no lower than its lower one, hence the max. In an area 1000
    // wide, a notice 400 wide may go no further than x 600, even when the screen's middle is at
    // 900.
    const double highest = std::max(lowest, _area.right() - width);
    const double x = std::clamp(middle - width / 2, lowest, highest);
    if (x != _view->x()) {
        _view->setX(x);
    }
}

void MapEndDecoration::destroy() {
    removeFromParent(true);
    _config.reset();
    _backdrop.reset();
    _picture.reset();
    _clouds.reset();
    // Its endless tweens would otherwise hold it, and run on the main clock for good.
    if (const Ref<DialogView> view = std::exchange(_view, nullptr)) {
        view->dispose();
    }
}

// The colour is read just once, when the quad is made; later calls change its size and place.
void MapEndDecoration::layOutBackdrop(const Rectangle& area) {
    if (!_backdrop) {
        _backdrop = make<Quad>(area.width, area.height, _config->mapEndConfig->color);
        addChild(_backdrop);
    }
    _backdrop->setSize(area.width, area.height);
    _backdrop->setY(area.y);
}

void MapEndDecoration::layOutPicture(const Rectangle& area, bool inverseOrientation) {
    const MapEndConfig& end = *_config->mapEndConfig;
    const Ref<Texture> texture =
        DisplayManager::getTexture(inverseOrientation ? end.backgroundPortraitTextureName : end.backgroundTextureName);
    // An empty main name means no picture in either orientation. When the texture is missing, a
    // picture from an earlier call stays as it was.
    if (end.backgroundTextureName.empty() || !texture) {
        return;
    }
    if (!_picture) {
        _picture = make<Image>(texture);
        addChild(_picture);
    }
    _picture->setTexture(texture);
    // The two orientations may have textures of different sizes, so the image takes the new size
    // before it is scaled to fit whole. A 1000 by 500 texture in a 500 by 1000 area gets scale
    // 0.5.
    _picture->readjustSize();
    _picture->setScale(std::min(area.width / texture->width(), area.height / texture->height()));
    centreIn(area, *_picture);
}

void MapEndDecoration::layOutClouds(const Rectangle& area) {
    const MapEndConfig& end = *_config->mapEndConfig;
    if (end.cloudsConfigName.empty()) {
        return;
    }
    if (!_clouds) {
        _clouds = make<EpisodeContentLocker>(end.cloudsConfigName);
        addChild(_clouds);
    }
    // Measured in the clouds' own space, so the scale of an earlier layout does not enter into the
    // result.
    const Rectangle bounds = _clouds->getBounds(_clouds);
    if (bounds.isEmpty()) {
        return;
    }
    // The larger ratio covers the area in both directions, and cloudsScale then adds a margin. For
    // a 1000 by 1000 area and bounds from x 0 to 500, 400 high, it is 2.5 * 1.15 = 2.875, with x
    // at -218.75 and y at -1150.
    const double scale = std::max(area.width / bounds.right(), area.height / bounds.height) * end.cloudsScale;
    _clouds->setScale(scale);
    _clouds->moveTo((area.width - (bounds.right() + bounds.x) * scale) / 2, -bounds.height * scale);
}

void MapEndDecoration::layOutView(const Rectangle& area, bool inverseOrientation) {
    const std::string name = DialogView::getCorrectConfigName(
        _config->mapEndConfig->viewConfigName, DisplayManager::isLandscapeOrientation() != inverseOrientation);
    const Value entry = Config::getPopupsConfig(name);
    if (!entry) {
        return;
    }
    if (!_view) {
        _view = make<DialogView>();
        addChild(_view);
    }
    // Goes back to full size before the notice is built again, so that the previous fit does not
    // carry over. The new scale then shrinks a stage-sized layout into the area.
    _view->setScale(1);
    _view->initialize(entry, DialogView::getConfigNameBase(name));
    _view->setScale(std::min(area.width / DisplayManager::stageWidth(), area.height / DisplayManager::stageHeight()));
    centreIn(area, *_view);
}

} // namespace skyrowan
