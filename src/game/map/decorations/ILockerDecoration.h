#pragma once

#include "game/map/decorations/MapDecorationProperties.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

class Image;

/// What a content locker knows of one of its parts, which is a sprite.
class ILockerDecoration {
public:
    virtual bool isReady() const = 0;
    virtual Sprite& sprite() = 0;

    std::string key;
    unsigned layer = 0;
    std::vector<Ref<ContentLockerTweenProperties>> tweens;
    double angle3dX = 0;

protected:
    ~ILockerDecoration() = default;
};

/// A part that is one picture.
class Cloud : public Sprite, public ILockerDecoration {
public:
    void construct(const std::string& textureName);

    /// None when the texture is missing.
    Image* cloudImage() const { return _image; }
    bool isReady() const override { return _image != nullptr; }
    Sprite& sprite() override { return *this; }

private:
    Ref<Image> _image;
};

/// A part that is a view.
class ContentLockerView : public DialogView, public ILockerDecoration {
public:
    /// A base size above 0 stands for the screen's width in the view's measures.
    void construct(const Value& config, const std::string& id, double baseSize);

    bool isReady() const override { return !configName().empty(); }
    Sprite& sprite() override { return *this; }

protected:
    int baseSize() const override { return _baseSize > 0 ? _baseSize : DialogView::baseSize(); }

private:
    int _baseSize = 0;
};

} // namespace skyrowan
