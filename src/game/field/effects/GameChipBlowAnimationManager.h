#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <string>

namespace skyrowan {

class DisplayObject;
class DisplayObjectContainer;
class GameChip;

/// A request for one animation of a chip.
struct GameChipBlowAnimationProperties {
    static constexpr auto EXPLOSION_ANIM_NAME = "explosion";
    static constexpr auto RESPAWN_ANIM_NAME = "respawn";
    static constexpr auto IDLE_ANIM_NAME = "idle";
    static constexpr auto CREATE_ANIM_NAME = "create";

    /// The animation entry whose member "blow" describes it.
    std::string animName;
    std::string animType = EXPLOSION_ANIM_NAME;
    /// Only a decoration can be touched.
    bool touchable = false;
    /// Gets the view when it is placed, a frame before it shows.
    Callback<DisplayObject*> playCallback;
    /// Gets a decoration's view once it shows.
    Callback<DisplayObject*> onAddToStage;
    /// Gets `chipView`, once; never after the field's teardown, nor for a loop.
    Callback<DisplayObject*> completeCallback;
    /// The field's foreground by default.
    Ref<DisplayObjectContainer> animContainer;
    Ref<DisplayObject> chipView;
    std::optional<Point> position;
    /// The colour.
    int skinTypeId = -1;
    double delay = 0;
    Ref<GameChip> chip;
};

/// Plays the short animations of the field's chips, as decorations where those are configured and else from a pool.
class GameChipBlowAnimationManager {
public:
    static constexpr std::string_view BLOW_KEY = "blow";
    /// Finished animations that are kept of each skeleton.
    static constexpr std::size_t CACHE_SIZE = 3;
    /// With more playing, every second plain explosion is left out.
    static constexpr int MAX_COUNT_PLAYING_ANIM = 9;
    /// After this a request ends, whatever has become of its animation.
    static constexpr double MAX_SECONDS = 3;

    GameChipBlowAnimationManager() = delete;

    /// The first waits for the request's delay, and makes nothing where nobody sees the field and the request calls
    /// nobody back.
    static void createBlowAnimation(const GameChipBlowAnimationProperties& request);
    static void createBlowAnimationFunc(const GameChipBlowAnimationProperties& request);
    static void prepareAnimation(const GameChipBlowAnimationProperties&) {}
    /// How long the explosion of the named entry lasts in its skeleton's file, which a view that draws it in its place
    /// lasts too; 0 for an entry without a skeleton, or one not loaded.
    static double explosionLength(const std::string& animName, int skinTypeId);
    /// How long the request would last before it calls back, as its decoration's settings or its skeleton's file say
    /// (at most `MAX_SECONDS`): 0 where it would show nothing, or its skeleton is not loaded, and `UNENDING` where it
    /// would never call back (an unending decoration, or a loop).
    static constexpr double UNENDING = -1;
    static double lengthOf(const GameChipBlowAnimationProperties& request);
    /// False for the atlases of the pooled animations, which stay loaded.
    static bool needDisposeAnimation(const std::string& atlasName);
    /// Empties the pool, and drops the requests that are still open without calling back.
    static void dispose();
};

} // namespace skyrowan
