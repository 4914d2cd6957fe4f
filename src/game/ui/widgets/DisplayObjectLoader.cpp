/*
 * Gets a texture by package name or web address, wraps it in a new sprite, places that in the
 * holder if there is one, and hands it to the completion. A packaged texture ends the load at
 * once; otherwise an optional placeholder is shown and the picture comes from the download cache
 * or over HTTP. The HTTP route continues in a callback, and each route that yields a texture ends
 * in show. The cache is one map for all loaders, and nothing here removes its entries.
 */
#include "game/ui/widgets/DisplayObjectLoader.h"

#include "engine/assets/Picture.h"
#include "engine/core/Digest.h"
#include "engine/display/Image.h"
#include "engine/host/Host.h"
#include "engine/host/Http.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/views/MaskingSprite.h"

#include <map>

namespace skyrowan {
namespace {

/// By the digest of the address.
std::map<std::string, Ref<Texture>> downloads;

void traceError(const std::string& message) {
    Host::trace("[ERROR] DisplayObjectLoader | " + message);
}

} // namespace

void DisplayObjectLoader::load(const std::string& url, DisplayObjectContainer* holder, Completion onComplete,
                               bool useCache, std::string_view scaleMode, const std::string& tmpTextureName) {
    if (url.empty()) {
        traceError("load | Parameter <url> must be not empty.");
        return;
    }
    const auto loader = make<DisplayObjectLoader>();
    loader->_url = url;
    loader->_holder = holder;
    loader->_onComplete = std::move(onComplete);
    loader->_useCache = useCache;
    loader->_scaleMode = scaleMode;
    // An address with "://" skips the package lookup and goes on to the cache and the web.
    if (const Ref<Texture> packaged =
            url.find("://") == std::string::npos ? DisplayManager::getTexture(url) : nullptr) {
        loader->show(packaged);
        return;
    }
    if (const Ref<Texture> placeholder = DisplayManager::getTexture(tmpTextureName)) {
        loader->show(placeholder);
    }
    loader->download();
}

void DisplayObjectLoader::fit(MaskingSprite& picture, Point area, std::string_view scaleMode) {
    // The factor is worked out from the present, already scaled size, so it multiplies the present
    // scale: a picture 100 wide at scale 0.5 with a factor of 2 ends at scale 1 and 200 wide.
    picture.setScale(picture.scale() * ScaleMode::factor({picture.width(), picture.height()}, area, scaleMode));
    // Reads the size after scaling. A picture larger than the area gets a negative offset: 140
    // wide in an area of 100 stands at -20.
    picture.moveTo((area.x - picture.width()) / 2, (area.y - picture.height()) / 2);
}

void DisplayObjectLoader::download() {
    if (const auto cached = downloads.find(Digest::md5(_url)); _useCache && cached != downloads.end()) {
        show(cached->second);
    } else if (Http::isWebAddress(_url)) {
        context().host().http().send({.url = _url, .sizeLimit = LARGEST_DOWNLOAD},
                                     callback(this, &DisplayObjectLoader::onDownloaded));
    } else {
        traceError("startLoading | Can not start loading:" + _url);
    }
}

void DisplayObjectLoader::onDownloaded(const HttpResponse& response) {
    if (!response.ok()) {
        traceError("onError | " + response.error);
        return;
    }
    Ref<Texture> texture;
    try {
        texture = Picture::textureFromBytes(FileBytes(response.body));
    } catch (const std::exception&) {
        traceError("onLoadComplete | Invalid data");
        return;
    }
    if (_useCache) {
        downloads[Digest::md5(_url)] = texture;
    }
    show(texture);
}

void DisplayObjectLoader::show(const Ref<Texture>& texture) {
    const auto picture = make<MaskingSprite>();
    picture->addChild(make<Image>(texture));
    // The holder is held weakly and may be gone when a download ends; the completion still gets
    // the picture, without a parent.
    if (_holder) {
        place(*picture);
    }
    _onComplete(picture);
}

void DisplayObjectLoader::place(MaskingSprite& picture) {
    if (_holder->numChildren() == 0) {
        fit(picture, {_holder->width(), _holder->height()}, _scaleMode);
        _holder->addChild(&picture);
        return;
    }
    const DisplayObject& frame = *_holder->getChildAt(0);
    // The area runs from the holder's origin to the frame's far edges: a frame at x 10 that is 80
    // wide gives an area 90 wide.
    fit(picture, {frame.x() + frame.width(), frame.y() + frame.height()}, _scaleMode);
    _holder->addChildAt(&picture, 1);
    // This mode fills the area and can overhang it, so the surplus is cut off at the frame.
    if (_scaleMode == ScaleMode::NO_BORDER) {
        picture.clipTo(frame);
    }
}

} // namespace skyrowan
