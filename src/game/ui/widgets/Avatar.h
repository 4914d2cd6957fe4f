#pragma once

#include "engine/core/Callback.h"

namespace skyrowan {

class DisplayObject;
class MaskingSprite;

/// Shows a profile photo over a holder element, masked by another element or by the holder's rectangle.
class Avatar : public Object {
public:
    /// Called once, when the first picture is in place; that may be the placeholder.
    using Completion = Callback<MaskingSprite*>;

    void construct(DisplayObject* holder, DisplayObject* mask = nullptr, Completion onLoadComplete = {});
    /// Also disposes the holder and the mask: it is for when the whole view goes.
    void destroy();

    void setPhotoURL(std::string url);
    void setHolder(DisplayObject* holder);
    void setMask(DisplayObject* mask);
    void setPhoto(MaskingSprite* photo);
    void removePhoto();
    /// The loaded picture, or none.
    const Ref<MaskingSprite>& photo() const { return _photo; }
    const Completion& loadCompleteHandler() const { return _loadCompleteHandler; }
    void setLoadCompleteHandler(Completion handler) { _loadCompleteHandler = std::move(handler); }
    /// Has the masked photo's parent drawn once and reused.
    void setNeedMakCaching(bool caches) { _needMakCaching = caches; }

private:
    void load();
    void placePhoto();
    void applyMask();

    Ref<MaskingSprite> _photo;
    Ref<DisplayObject> _holder;
    Ref<DisplayObject> _mask;
    std::string _photoURL;
    Completion _loadCompleteHandler;
    bool _needMakCaching = false;
};

} // namespace skyrowan
