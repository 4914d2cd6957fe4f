#pragma once

#include "game/map/graphics/MapGraphicManager.h"

#include <memory>
#include <vector>

namespace skyrowan {

class FarmZoneViewContainer;
class QuadtreeSprite3D;

/// Decides at every frame which zone views of the farm exist: a window around the zone that shows most, as wide as
/// the zones that show or the configured neighbours, whichever is more. It builds no backgrounds of its own.
class FarmGraphicsManager : public MapGraphicManager {
public:
    using Containers = std::vector<Ref<FarmZoneViewContainer>>;

    /// Sorts the containers, which the scroll view shares, by zone id, the highest first.
    void construct(QuadtreeSprite3D* culling, std::shared_ptr<Containers> containers, EpisodeViewConfig* config,
                   const std::vector<double>& positions);
    void updateQualityBg(bool isForce = false) override;
    void clear(bool disposeAll = false, bool needRemoveLowBgAtlas = false) override;

    /// The lowest and highest index whose view is built, if any.
    std::optional<std::pair<int, int>> loadedRange() const;

protected:
    void createMapDecoration(int partIndex) override;
    void removeDecorationFromMap(int partIndex) override;
    void onVisibleEpisodeChangedCall(int) override {}

private:
    struct Window {
        int visibleCount = 0;
        int lowest = -1;
        int highest = -1;
        int mostVisible = 0;
    };

    Window measureWindow() const;
    bool needsRebuild(const Window& window) const;
    void rebuild(const Window& window);

    Weak<QuadtreeSprite3D> _culling;
    std::shared_ptr<Containers> _containers;
};

} // namespace skyrowan
