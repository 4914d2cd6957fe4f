/*
 * Loads a profile picture and lays it over a holder element. A URL goes to load, whose reply
 * passes through setPhoto to placePhoto, which sizes the picture to the holder, adds it to the
 * display and masks or clips it. Holder, mask and photo are stored as they arrive, and placePhoto
 * does nothing until it has both a photo and a holder.
 */
#include "game/ui/widgets/Avatar.h"

#include "engine/display/filters/ColorMatrixFilter.h"
#include "foundation/config/Config.h"
#include "game/shell/UserModel.h"
#include "game/shell/views/MaskingSprite.h"
#include "game/ui/widgets/DisplayObjectLoader.h"

namespace skyrowan {

void Avatar::construct(DisplayObject* holder, DisplayObject* mask, Completion onLoadComplete) {
    setHolder(holder);
    setMask(mask);
    setLoadCompleteHandler(std::move(onLoadComplete));
}

void Avatar::destroy() {
    for (DisplayObject* part : {as<DisplayObject>(_photo), _mask.get(), _holder.get()}) {
        if (part) {
            part->removeFromParent(true);
        }
    }
    _photo = nullptr;
    _mask = _holder = nullptr;
    // A reply that is still on its way carries a non-empty URL, so it no longer matches after this
    // and is dropped.
    _photoURL.clear();
    _loadCompleteHandler = nullptr;
}

void Avatar::setPhotoURL(std::string url) {
    if (url != _photoURL) {
        removePhoto();
    }
    _photoURL = std::move(url);
    load();
}

void Avatar::setHolder(DisplayObject* holder) {
    _holder = holder;
    if (holder && holder->mask()) {
        _mask = holder->mask();
    }
    _photo ? placePhoto() : load();
}

void Avatar::setMask(DisplayObject* mask) {
    if (std::exchange(_mask, mask) == mask || !_holder) {
        return;
    }
    if (mask) {
        applyMask();
    } else if (_photo) {
        _photo->setMask(nullptr);
    }
}

void Avatar::setPhoto(MaskingSprite* photo) {
    removePhoto();
    _photo = photo;
    placePhoto();
}

void Avatar::removePhoto() {
    if (_photo) {
        _photo->removeFromParent();
    }
}

void Avatar::load() {
    if (_photoURL.empty()) {
        return;
    }
    const auto onPicture = [this, url = _photoURL](MaskingSprite* picture) {
        // A slow download must not replace the photo that was asked for after it.
        if (url == _photoURL) {
            setPhoto(picture);
            _loadCompleteHandler.callOnce(picture);
        }
    };
    DisplayObjectLoader::load(_photoURL, nullptr, callback(this, onPicture), true, ScaleMode::SHOW_ALL,
                              Config::getGameSettingsConfig(UserModel::DEFAULT_AVATAR_BIG_TEXTURE_NAME).toString());
}

void Avatar::placePhoto() {
    if (!_photo || !_holder) {
        return;
    }
    _photo->setMask(nullptr);
    removePhoto();
    DisplayObjectLoader::fit(*_photo, {_holder->width(), _holder->height()}, ScaleMode::NO_BORDER);
    _photo->moveTo(_photo->x() - _holder->pivotX(), _photo->y() - _holder->pivotY());
    if (DisplayObjectContainer* parent = _holder->parent()) {
        // From a fitted x of 0, a pivot of 10 and a holder at 50 give 40, which is the holder's
        // own left edge when it is unscaled.
        _photo->moveTo(_photo->x() + _holder->x(), _photo->y() + _holder->y());
        // The photo was detached above, so the index counts without it and the photo lands right
        // over the holder: holder at 2, photo at 3.
        parent->addChildAt(_photo, parent->getChildIndex(_holder) + 1);
    } else if (auto* container = as<DisplayObjectContainer>(_holder)) {
        container->setVisible(true);
        container->addChild(_photo);
    }
    if (_mask) {
        applyMask();
    } else if (_photo->parent()) {
        _photo->clipTo(*_holder);
    }
}

void Avatar::applyMask() {
    // Hidden even before there is a photo, so the mask's own shape does not show while the picture
    // loads.
    _mask->setVisible(false);
    if (!_photo) {
        return;
    }
    _photo->setMask(_mask);
    // The filter sits on the parent, so the photo's siblings are cached along with it.
    if (_needMakCaching && _photo->parent()) {
        const auto passThrough = make<ColorMatrixFilter>();
        _photo->parent()->setFilter(passThrough);
        passThrough->cache();
    }
}

} // namespace skyrowan
