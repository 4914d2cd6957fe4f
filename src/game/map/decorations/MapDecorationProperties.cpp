/*
 * Reads map decorations from configuration into typed records. The factory works out an entry's
 * type, creates the matching record, gives it the entry's key as its name and only then lets it
 * read its fields. That order matters because several records fill an empty texture, skeleton or
 * atlas name from their own name after reading. The `describe` methods tie configuration keys to
 * fields. The parallax record also computes: it turns a height on the map into an x position along
 * one or more stretches.
 */
#include "game/map/decorations/MapDecorationProperties.h"

#include <cmath>

namespace skyrowan {
namespace {

using Base = MapDecorationProperties;

// Gives every record class a creator with the same signature, so that the table below can hold
// plain function pointers.
template <class T>
Ref<Base> create() {
    return make<T>();
}

constexpr std::pair<std::string_view, Ref<Base> (*)()> CLASSES[] = {
    {Base::IMAGE, create<MapImageProperties>},         {Base::ANIMATION, create<MapBoneAnimationProperties>},
    {Base::PARTICLE, create<MapParticlesProperties>},  {Base::MOVIECLIP, create<MapFrameClipProperties>},
    {Base::VIEW, create<MapDecorationViewProperties>}, {Base::CONTENT_LOCKER, create<MapContentLockerProperties>},
};

// An explicit type wins. Otherwise `fps` decides by its mere presence, even at 0, while the
// telling keys need a value that tests true and are tried in order: an entry with both
// `skeletonName` and `textureName` is an animation. No key tells of a content locker, so that type
// must be given explicitly.
std::string typeOf(const Value& entry) {
    constexpr std::pair<const char*, const char*> TELLING_KEYS[] = {
        {"particle", Base::PARTICLE}, {"pexName", Base::PARTICLE},  {"skeletonName", Base::ANIMATION},
        {"configName", Base::VIEW},   {"textureName", Base::IMAGE},
    };
    if (entry["type"]) {
        return entry["type"].toString();
    }
    if (entry.has("fps")) {
        return Base::MOVIECLIP;
    }
    for (const auto& [key, type] : TELLING_KEYS) {
        if (entry[key]) {
            return type;
        }
    }
    return "";
}

Ref<Base> createOfType(std::string_view type) {
    for (const auto& [name, createRecord] : CLASSES) {
        if (name == type) {
            return createRecord();
        }
    }
    // A type that the table doesn't list still gets a record, with the common fields alone.
    return make<Base>();
}

} // namespace

void MapElementParallaxConfig::describe(Members<MapElementParallaxConfig>& members) {
    members.field("targetX1", &MapElementParallaxConfig::targetX1);
    members.field("mapY1", &MapElementParallaxConfig::mapY1);
    members.field("targetX2", &MapElementParallaxConfig::targetX2);
    members.field("mapY2", &MapElementParallaxConfig::mapY2);
    members.field("offsetY", &MapElementParallaxConfig::offsetY);
    members.field("bounds", &MapElementParallaxConfig::bounds);
    members.field("border", &MapElementParallaxConfig::border);
    members.field("secondary", &MapElementParallaxConfig::secondary);
}

// Fills the gaps of the secondary stretch from this one. A target of 0 counts as not given and
// takes the opposite end here: if this stretch goes from x 100 to 300, the secondary goes from 300
// to 100. It therefore ends at the x where this one begins, and the path has no jump where they
// meet. A border set here holds for the secondary too.
void MapElementParallaxConfig::fromObject(const Value& object, bool validate) {
    Record::fromObject(object, validate);
    if (!secondary) {
        return;
    }
    secondary->border = secondary->border || border;
    secondary->targetX1 = secondary->targetX1 == 0 ? targetX2 : secondary->targetX1;
    secondary->targetX2 = secondary->targetX2 == 0 ? targetX1 : secondary->targetX2;
}

// Turns bounds relative to a place into absolute ends. A place of (50, 1000) with bounds at (10,
// 20), 200 wide and 400 high, gives x from 60 to 260 and y from 1020 to 1420. Without bounds the
// configured ends stay as they are. The secondary is anchored at the same place, not at the end of
// this stretch.
void MapElementParallaxConfig::anchorAt(Point place) {
    if (bounds) {
        targetX1 = place.x + bounds->x;
        targetX2 = targetX1 + bounds->width;
        mapY1 = place.y + bounds->y;
        mapY2 = mapY1 + bounds->height;
    }
    if (secondary) {
        secondary->anchorAt(place);
    }
}

// Between the two heights x moves in proportion: with y from 1020 to 1420 and x from 60 to 260, a
// y of 1120 is a quarter of the way and gives 110. Above the stretch the secondary answers, or
// else x rests at the first target; from the second height on it rests at the second.
double MapElementParallaxConfig::xAt(double mapY) const {
    if (mapY < mapY1) {
        return secondary ? secondary->xAt(mapY) : targetX1;
    }
    // The test against `mapY2` also guards the division: when both heights are equal, any y that
    // gets here returns the second target.
    return mapY >= mapY2 ? targetX2 : std::lerp(targetX1, targetX2, (mapY - mapY1) / (mapY2 - mapY1));
}

void MapDecorationProperties::describe(Members<MapDecorationProperties>& members) {
    members.field("name", &MapDecorationProperties::name);
    members.field("type", &MapDecorationProperties::type);
    members.field("x", &MapDecorationProperties::x);
    members.field("y", &MapDecorationProperties::y);
    members.field("pivotX", &MapDecorationProperties::pivotX);
    members.field("pivotY", &MapDecorationProperties::pivotY);
    members.field("scale", &MapDecorationProperties::scale);
    members.field("scaleX", &MapDecorationProperties::scaleX);
    members.field("scaleY", &MapDecorationProperties::scaleY);
    members.field("width", &MapDecorationProperties::width);
    members.field("height", &MapDecorationProperties::height);
    members.field("rotation", &MapDecorationProperties::rotation);
    members.field("alpha", &MapDecorationProperties::alpha);
    members.field("layer", &MapDecorationProperties::layer);
    members.field("layerName", &MapDecorationProperties::layerName);
    members.field("parallax", &MapDecorationProperties::parallax);
    members.field("angle3dX", &MapDecorationProperties::angle3dX);
    members.field("angle3dY", &MapDecorationProperties::angle3dY);
    members.field("angle3dZ", &MapDecorationProperties::angle3dZ);
    // The string is the key looked up in the entries, so its spelling must match theirs, whatever
    // the field is called.
    members.field("lastAvaliableLevel", &MapDecorationProperties::lastAvaliableLevel);
    members.field("border", &MapDecorationProperties::border);
    members.field("visible", &MapDecorationProperties::visible);
    members.field("touchable", &MapDecorationProperties::touchable);
    members.field("hAlign", &MapDecorationProperties::hAlign);
    members.field("vAlign", &MapDecorationProperties::vAlign);
}

Ref<MapDecorationProperties> MapDecorationProperties::factoryMethod(const RecordSource& source) {
    if (source.value.isNull()) {
        return nullptr;
    }
    const std::string type = typeOf(source.value);
    const Ref<Base> record = createOfType(type);
    // Must precede the reading of the fields, which may fall back on the name.
    record->name = source.key;
    record->fromObject(source.value, source.validate);
    // Written after reading, so that a type inferred from other keys is kept in the record as
    // well.
    record->type = type;
    return record;
}

// Takes the name up to the first separator: `tree_12` with `_` gives `tree`, and a name without
// the separator is used whole. An empty separator needs its own case, because a search for it
// matches at position 0 and would leave nothing of the name. A field that already has a value is
// not touched.
void MapDecorationProperties::defaultToName(std::string& field, std::string_view separator) const {
    if (field.empty()) {
        field = separator.empty() ? name : name.substr(0, name.find(separator));
    }
}

void DecorationPropertiesObject::describe(Members<DecorationPropertiesObject>& members) {
    members.field("elements", &DecorationPropertiesObject::elements);
}

// Accepts the elements with or without their wrapper: an object that has no `elements` key is
// itself taken as the elements.
void DecorationPropertiesObject::fromObject(const Value& object, bool validate) {
    Record::fromObject(object.has("elements") ? object : Value::map({{"elements", object}}), validate);
}

void MapImageProperties::describe(Members<MapImageProperties>& members) {
    members.field("textureName", &MapImageProperties::textureName);
}

// Entries that share a picture can do without a texture name: `bush_1` and `bush_2` both fall back
// on `bush`.
void MapImageProperties::fromObject(const Value& object, bool validate) {
    Record::fromObject(object, validate);
    defaultToName(textureName, "_");
}

void MapBoneAnimationProperties::describe(Members<MapBoneAnimationProperties>& members) {
    members.field("animationType", &MapBoneAnimationProperties::animationType);
    members.field("graphicsType", &MapBoneAnimationProperties::graphicsType);
    members.field("skeletonName", &MapBoneAnimationProperties::skeletonName);
    members.field("atlasName", &MapBoneAnimationProperties::atlasName);
    members.field("atlasNameCompressed", &MapBoneAnimationProperties::atlasNameCompressed);
    members.field("skin", &MapBoneAnimationProperties::skin).alias("skinName");
    members.field("animationName", &MapBoneAnimationProperties::animationName);
    members.field("useRenderMeshes", &MapBoneAnimationProperties::useRenderMeshes);
    members.field("waitForAssetsNames", &MapBoneAnimationProperties::waitForAssetsNames);
    members.field("triggerSettings", &MapBoneAnimationProperties::triggerSettings);
}

// Both names fall back on the whole name, each by itself. An entry `bird_1` that sets only the
// skeleton, to `owl`, still gets `bird_1` as its atlas.
void MapBoneAnimationProperties::fromObject(const Value& object, bool validate) {
    Record::fromObject(object, validate);
    defaultToName(skeletonName, "");
    defaultToName(atlasName, "");
}

void MapDecorationViewProperties::describe(Members<MapDecorationViewProperties>& members) {
    members.field("configName", &MapDecorationViewProperties::configName);
    members.field("allowBoneAnimations", &MapDecorationViewProperties::allowBoneAnimations);
    members.field("triggerSettings", &MapDecorationViewProperties::triggerSettings);
}

void MapParticlesProperties::describe(Members<MapParticlesProperties>& members) {
    // Either key will do, and `typeOf` recognises a particle entry by both.
    members.field("particle", &MapParticlesProperties::particle).alias("pexName");
}

void MapFrameClipProperties::describe(Members<MapFrameClipProperties>& members) {
    members.field("fps", &MapFrameClipProperties::fps);
    members.field("texturePrefix", &MapFrameClipProperties::texturePrefix);
    members.field("textures", &MapFrameClipProperties::textures);
    members.field("reversed", &MapFrameClipProperties::reversed);
    members.field("fromPool", &MapFrameClipProperties::fromPool);
}

// A list of textures makes the prefix unnecessary, so the prefix is derived only when the list is
// empty: `smoke_3` then gives `smoke`.
void MapFrameClipProperties::fromObject(const Value& object, bool validate) {
    Record::fromObject(object, validate);
    if (textures.empty()) {
        defaultToName(texturePrefix, "_");
    }
}

// For `EpisodeContentLocker` a `configName` replaces the plain motion: apart from the group, the
// other fields are then not used.
void ContentLockerTweenProperties::describe(Members<ContentLockerTweenProperties>& members) {
    members.field("groupName", &ContentLockerTweenProperties::groupName);
    members.field("configName", &ContentLockerTweenProperties::configName);
    members.field("duration", &ContentLockerTweenProperties::duration);
    members.field("transition", &ContentLockerTweenProperties::transition);
    members.field("repeatCount", &ContentLockerTweenProperties::repeatCount);
    members.field("reverse", &ContentLockerTweenProperties::reverse);
    members.field("displacement", &ContentLockerTweenProperties::displacement);
    members.field("scale", &ContentLockerTweenProperties::scale);
    members.field("alpha", &ContentLockerTweenProperties::alpha);
}

void MapContentLockerProperties::describe(Members<MapContentLockerProperties>& members) {
    members.field("textureName", &MapContentLockerProperties::textureName);
    members.field("viewConfigName", &MapContentLockerProperties::viewConfigName);
    members.field("tweens", &MapContentLockerProperties::tweens);
}

// The double hyphen lets a texture name contain single hyphens and underscores: `big-cloud_a--2`
// gives `big-cloud_a`. The fallback applies even when a view is configured, so a filled texture
// name does not tell a picture from a view.
void MapContentLockerProperties::fromObject(const Value& object, bool validate) {
    Record::fromObject(object, validate);
    defaultToName(textureName, "--");
}

} // namespace skyrowan
