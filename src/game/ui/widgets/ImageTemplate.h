#pragma once

#include "engine/display/Image.h"

#include <optional>
#include <string>

namespace skyrowan {

/// An opaque picture in up to three qualities, which shows the best one that was asked for and has arrived.
class ImageTemplate : public Image {
public:
    /// The meta key of a map background's episode.
    static constexpr auto EPISODE_ID = "episodeId";
    static constexpr auto ON_HQ_TEXTURE_LOAD = EventName{"on_hq_texture_load"};

    void construct(std::string hqTextureName, std::string hqAtlasName = {}, std::string lqTextureName = {},
                   std::optional<Rectangle> templateBounds = {}, bool isHQTexture = false,
                   std::string uhqTextureName = {}, std::string uhqAtlasName = {});
    void dispose() override;

    void setLQTexture();
    void setHQTexture();
    void setUHQTexture();
    /// Takes the high quality out of the asset store.
    void disposeHQTextureAsset();

    bool isHQ() const { return _quality == Quality::High; }
    bool isUHQ() const { return _quality == Quality::UltraHigh; }
    bool waitingHQTexture() const { return _waitingHQTexture; }
    bool waitingUHQTexture() const { return _waitingUHQTexture; }
    /// Hears of each better quality; at once when one is shown already.
    void setOnTextureReadyHandler(Callback<bool> handler);

    void addMeta(std::string_view key, Value value) { _meta.set(key, std::move(value)); }
    Value getMeta(std::string_view key) const { return _meta[key]; }

private:
    enum class Quality { Low, High, UltraHigh };

    Ref<Texture> lowQuality() const;
    void requestHQTexture();
    void onHQTexture(Texture* texture);
    void onUHQTexture(Texture* texture);

    std::string _hqTextureName;
    std::string _hqAtlasName;
    std::string _lqTextureName;
    std::string _uhqTextureName;
    std::string _uhqAtlasName;
    Rectangle _templateBounds{0, 0, 1, 1};
    Quality _quality = Quality::Low;
    bool _waitingHQTexture = false;
    /// The asset was let go while it was still loading, and goes again once it arrives.
    bool _isHQTextureAssetDisposed = false;
    bool _waitingUHQTexture = false;
    Value _meta = Value::map();
    Callback<bool> _onTextureReadyHandler;
};

} // namespace skyrowan
