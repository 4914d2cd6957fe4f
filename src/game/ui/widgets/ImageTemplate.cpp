/*
 * Shows one picture at low, high or ultra-high quality and changes its texture as better ones
 * arrive. A texture the display manager already has is used at once; otherwise a lesser one stays
 * on show while the better is requested, and a callback swaps it in. A waiting flag for each of
 * the two better qualities keeps a repeated call from sending a second request.
 */
#include "game/ui/widgets/ImageTemplate.h"

#include "game/shell/DisplayManager.h"
#include "game/shell/assets/FullscreenMapAssets.h"
#include "game/shell/assets/ImageManagerMobile.h"

namespace skyrowan {

void ImageTemplate::construct(std::string hqTextureName, std::string hqAtlasName, std::string lqTextureName,
                              std::optional<Rectangle> templateBounds, bool isHQTexture, std::string uhqTextureName,
                              std::string uhqAtlasName) {
    _hqTextureName = std::move(hqTextureName);
    _hqAtlasName = std::move(hqAtlasName);
    _lqTextureName = std::move(lqTextureName);
    _uhqTextureName = std::move(uhqTextureName);
    _uhqAtlasName = std::move(uhqAtlasName);
    // Without bounds the member keeps its default, which then sizes the empty texture used when
    // there is no low-quality one.
    _templateBounds = templateBounds.value_or(_templateBounds);

    const auto high = isHQTexture ? DisplayManager::getTexture(_hqTextureName) : nullptr;
    Image::construct(high ? high : lowQuality());
    if (high) {
        _quality = Quality::High;
    } else if (isHQTexture) {
        requestHQTexture();
    }
    // Tests the argument, not the member, so the size is set only for bounds that the caller gave.
    if (!_lqTextureName.empty() && templateBounds) {
        setSize(templateBounds->width, templateBounds->height);
    }
    setBlendMode(BlendMode::None);
}

void ImageTemplate::dispose() {
    _onTextureReadyHandler = nullptr;
    Image::dispose();
}

Ref<Texture> ImageTemplate::lowQuality() const {
    const auto low = DisplayManager::getTexture(_lqTextureName);
    return low ? low : ImageManagerMobile::getEmptyTexture(_templateBounds.width, _templateBounds.height);
}

void ImageTemplate::setLQTexture() {
    _quality = Quality::Low;
    setTexture(lowQuality());
}

void ImageTemplate::setHQTexture() {
    if (_waitingHQTexture) {
        // Wanted again before it arrived, so it stays.
        _isHQTextureAssetDisposed = false;
        return;
    }
    if (const auto high = DisplayManager::getTexture(_hqTextureName)) {
        return onHQTexture(high);
    }
    setLQTexture();
    requestHQTexture();
}

void ImageTemplate::requestHQTexture() {
    // Set before the request, so that an answer arriving during the call clears the flag and does
    // not leave it stuck.
    _waitingHQTexture = true;
    DisplayManager::requestTexture(_hqTextureName, _hqAtlasName, callback(this, &ImageTemplate::onHQTexture));
}

void ImageTemplate::onHQTexture(Texture* high) {
    _waitingHQTexture = false;
    // The load ends by storing the asset, which was let go meanwhile: the landscape of an episode that the map has
    // left would otherwise stay in the store, decoded, while the next screen loads.
    if (std::exchange(_isHQTextureAssetDisposed, false)) {
        disposeHQTextureAsset();
        return;
    }
    // A disposed image has no texture, and must not come back.
    if (isUHQ() || !texture()) {
        return;
    }
    _quality = Quality::High;
    setTexture(high);
    dispatch(ON_HQ_TEXTURE_LOAD);
    _onTextureReadyHandler(true);
}

void ImageTemplate::setUHQTexture() {
    if (_waitingUHQTexture) {
        return;
    }
    const std::string folder = FullscreenMapAssets::fullscreenAssetsPrefix();
    // Ultra-high needs both names and a folder; if one is empty, high quality is used instead.
    if (_uhqTextureName.empty() || _uhqAtlasName.empty() || folder.empty()) {
        return setHQTexture();
    }
    if (const auto ultra = DisplayManager::getTexture(_uhqTextureName)) {
        return onUHQTexture(ultra);
    }
    // Puts the high texture, or the low one while high loads, on show until the ultra-high one
    // arrives.
    setHQTexture();
    _waitingUHQTexture = true;
    DisplayManager::requestTexture(_uhqTextureName, _uhqAtlasName, callback(this, &ImageTemplate::onUHQTexture),
                                   DisplayManager::CURRENT_SCALE, folder);
}

void ImageTemplate::onUHQTexture(Texture* ultra) {
    _waitingUHQTexture = false;
    // The image may have been disposed of during the load, as with the high texture.
    if (!texture()) {
        return;
    }
    _quality = Quality::UltraHigh;
    setTexture(ultra);
    _onTextureReadyHandler(true);
}

void ImageTemplate::disposeHQTextureAsset() {
    // During a load the asset is not stored yet, so the mark makes onHQTexture repeat this removal
    // when it arrives. Called from there, the waiting flag is already down and the mark stays
    // clear.
    _isHQTextureAssetDisposed = _waitingHQTexture;
    DisplayManager::removeTexture(_hqTextureName);
    DisplayManager::removeTextureAtlas(_hqAtlasName);
}

void ImageTemplate::setOnTextureReadyHandler(Callback<bool> handler) {
    _onTextureReadyHandler = std::move(handler);
    // A handler set after a better texture came in is called at once, so it does not miss the
    // news.
    if (_quality != Quality::Low) {
        _onTextureReadyHandler(true);
    }
}

} // namespace skyrowan
