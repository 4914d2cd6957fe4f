#pragma once

#include "engine/core/Callback.h"
#include "game/shell/layout/ScaleMode.h"

namespace skyrowan {

class DisplayObjectContainer;
class MaskingSprite;
class Texture;
struct HttpResponse;

/// Gets a picture from the package or from the web, and fits it into a holder.
class DisplayObjectLoader : public Object {
public:
    /// Called for the placeholder and again for the picture.
    using Completion = Callback<MaskingSprite*>;

    static constexpr std::size_t LARGEST_DOWNLOAD = 4 << 20;

    /// Takes the name of a package texture, or an http(s) address. A download that fails never calls back.
    static void load(const std::string& url, DisplayObjectContainer* holder, Completion onComplete = {},
                     bool useCache = true, std::string_view scaleMode = ScaleMode::SHOW_ALL,
                     const std::string& tmpTextureName = {});
    /// Sizes the picture for an area of that size, and centres it there.
    static void fit(MaskingSprite& picture, Point area, std::string_view scaleMode);

private:
    void download();
    void onDownloaded(const HttpResponse& response);
    void show(const Ref<Texture>& texture);
    void place(MaskingSprite& picture);

    std::string _url;
    Weak<DisplayObjectContainer> _holder;
    Completion _onComplete;
    std::string _scaleMode;
    bool _useCache = true;
};

} // namespace skyrowan
