#pragma once

#include "foundation/records/Record.h"
#include "game/animation/bones/triggers/AnimationTriggerProperty.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

/// How a decoration slides sideways while the middle of the screen passes a range of its episode.
class MapElementParallaxConfig : public Record<MapElementParallaxConfig> {
public:
    static void describe(Members<MapElementParallaxConfig>& members);
    void fromObject(const Value& object, bool validate = false) override;

    /// Derives the range and the targets from `bounds`, for a decoration at that place of its episode.
    void anchorAt(Point place);
    /// The decoration's x while the middle of the screen is that far below the top of its episode.
    double xAt(double mapY) const;

    double targetX1 = 0;
    double mapY1 = 0;
    double targetX2 = 0;
    double mapY2 = 0;
    /// The top of the episode.
    double offsetY = 0;
    std::optional<Rectangle> bounds;
    bool border = false;
    /// Holds above the range; by default it slides the decoration back.
    Ref<MapElementParallaxConfig> secondary;
};

/// One decoration of a map: its kind and its place. A number that is not set is NaN.
class MapDecorationProperties : public Record<MapDecorationProperties> {
public:
    static constexpr auto ANIMATION = "animation";
    static constexpr auto PARTICLE = "particle";
    static constexpr auto MOVIECLIP = "movieclip";
    static constexpr auto IMAGE = "image";
    static constexpr auto VIEW = "view";
    static constexpr auto CONTENT_LOCKER = "contentLocker";
    static constexpr int NOT_GIVEN = -1;

    static void describe(Members<MapDecorationProperties>& members);
    /// Chooses the class by "type", or else by the keys that are there.
    static Ref<MapDecorationProperties> factoryMethod(const RecordSource& source);

    bool isTilted() const { return angle3dX != 0 || angle3dY != 0 || angle3dZ != 0; }

    std::string name;
    std::string type;
    /// From the top of the episode.
    double x = NOT_A_NUMBER;
    double y = NOT_A_NUMBER;
    /// Shares of the unscaled size.
    double pivotX = NOT_A_NUMBER;
    double pivotY = NOT_A_NUMBER;
    /// A negative one mirrors left to right.
    double scale = NOT_A_NUMBER;
    double scaleX = NOT_A_NUMBER;
    double scaleY = NOT_A_NUMBER;
    double width = NOT_A_NUMBER;
    double height = NOT_A_NUMBER;
    /// Angles are in degrees.
    double rotation = NOT_A_NUMBER;
    double alpha = NOT_A_NUMBER;
    int layer = NOT_GIVEN;
    std::string layerName;
    Ref<MapElementParallaxConfig> parallax;
    double angle3dX = 0;
    double angle3dY = 0;
    double angle3dZ = 0;
    /// The level whose win retires it.
    int lastAvaliableLevel = NOT_GIVEN;
    bool border = false;
    bool visible = true;
    bool touchable = true;
    std::string hAlign;
    std::string vAlign;

protected:
    /// Gives a field that is still empty the name up to the separator.
    void defaultToName(std::string& field, std::string_view separator) const;
};

using MapDecorationList = std::vector<Ref<MapDecorationProperties>>;

/// The decorations of one episode, bound from a list, a map, or a map that holds either under "elements".
class DecorationPropertiesObject : public Record<DecorationPropertiesObject> {
public:
    static void describe(Members<DecorationPropertiesObject>& members);
    void fromObject(const Value& object, bool validate = false) override;

    /// Entries may be empty.
    MapDecorationList elements;
};

/// A picture.
class MapImageProperties : public Record<MapImageProperties, MapDecorationProperties> {
public:
    static void describe(Members<MapImageProperties>& members);
    void fromObject(const Value& object, bool validate = false) override;

    std::string textureName;
};

/// A bone animation.
class MapBoneAnimationProperties : public Record<MapBoneAnimationProperties, MapDecorationProperties> {
public:
    static void describe(Members<MapBoneAnimationProperties>& members);
    void fromObject(const Value& object, bool validate = false) override;

    std::string animationType = "skelva";
    std::string graphicsType = "skelva";
    std::string skeletonName;
    std::string atlasName;
    std::string atlasNameCompressed;
    std::string skin;
    std::string animationName = "start";
    bool useRenderMeshes = true;
    bool waitForAssetsNames = false;
    std::vector<Ref<AnimationTriggerProperty>> triggerSettings;
};

/// A view of the popups configuration; unlike the other kinds, it has the same size on the map on every screen.
class MapDecorationViewProperties : public Record<MapDecorationViewProperties, MapDecorationProperties> {
public:
    static void describe(Members<MapDecorationViewProperties>& members);

    std::string configName;
    /// On the main map its animations stand still without this.
    bool allowBoneAnimations = false;
    std::vector<Ref<AnimationTriggerProperty>> triggerSettings;
};

/// An emitter.
class MapParticlesProperties : public Record<MapParticlesProperties, MapImageProperties> {
public:
    static void describe(Members<MapParticlesProperties>& members);

    std::string particle;
};

/// A frame clip.
class MapFrameClipProperties : public Record<MapFrameClipProperties, MapDecorationProperties> {
public:
    static void describe(Members<MapFrameClipProperties>& members);
    void fromObject(const Value& object, bool validate = false) override;

    int fps = NOT_GIVEN;
    std::string texturePrefix;
    /// They follow those of the prefix; "empty" is a blank frame.
    std::vector<std::string> textures;
    bool reversed = false;
    bool fromPool = true;
};

/// A motion of a locker's part: a tween package by name, or else a plain tween.
class ContentLockerTweenProperties : public Record<ContentLockerTweenProperties> {
public:
    static void describe(Members<ContentLockerTweenProperties>& members);

    /// "idle" or "open".
    std::string groupName;
    std::string configName;
    double duration = 0;
    std::string transition;
    /// 0 is endless.
    int repeatCount = 0;
    bool reverse = false;
    std::optional<Point> displacement;
    /// Multiplies the part's.
    std::optional<Point> scale;
    /// A negative one does not fade.
    double alpha = -1;
};

/// One part of a content locker: a view, or else a picture.
class MapContentLockerProperties : public Record<MapContentLockerProperties, MapDecorationProperties> {
public:
    static void describe(Members<MapContentLockerProperties>& members);
    void fromObject(const Value& object, bool validate = false) override;

    std::string textureName;
    std::string viewConfigName;
    std::vector<Ref<ContentLockerTweenProperties>> tweens;
};

} // namespace skyrowan
