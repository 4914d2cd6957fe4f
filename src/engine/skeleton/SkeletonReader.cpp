/*
 * Turns a parsed skeleton description into a SkeletonData and keeps a list of those read ahead of
 * need. One reader serves one read: bones come first, then their parents and orders, then
 * animations and skins, and textures last. On the way picture names become indices shared by
 * bones, tracks and skins, so textures can be bound only when the last name has been numbered.
 * Errors gain their place in the description as they pass outwards through `Fields::at`.
 */
#include "engine/core/Error.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonFields.h"
#include "engine/skeleton/TrackText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <tuple>

namespace skyrowan {
namespace {

using Fields = SkeletonFields;
using FieldsByName = std::map<std::string, Fields, std::less<>>;

constexpr std::string_view SKIN_MARK = "{skin}";
constexpr std::string_view NO_PICTURE = "-";
constexpr double FULL_TURN = 360;
// Copies count towards this limit one by one.
constexpr size_t MOST_BONES = 4096;
// Keeps every duration above zero, since the speed of a wave is divided by it.
constexpr double SHORTEST_LENGTH = 0.001;

struct NumberProperty {
    std::string_view name;
    BonePose::Channel channel;
};

// "scale" stands here twice so that one track drives both axes.
constexpr NumberProperty NUMBER_PROPERTIES[] = {
    {"x", BonePose::X},
    {"y", BonePose::Y},
    {"rotate", BonePose::ROTATE},
    {"scale", BonePose::SCALE_X},
    {"scale", BonePose::SCALE_Y},
    {"scaleX", BonePose::SCALE_X},
    {"scaleY", BonePose::SCALE_Y},
    {"alpha", BonePose::ALPHA},
};

[[noreturn]] void failUnknown(std::string_view kind, std::string_view name) {
    throw Error("unknown {} \"{}\"", kind, name);
}

// `Auto` is refused as a name, yet it is what "normal" turns into, so a slot without a blend mode
// of its own also carries `Auto`.
BlendMode slotBlendMode(std::string_view name) {
    const BlendMode mode = blendModeNamed(name);
    if (mode == BlendMode::Auto) {
        failUnknown("blend mode", name);
    }
    return mode == BlendMode::Normal ? BlendMode::Auto : mode;
}

/// The object's members together with those of the earlier object that its "like" names.
Fields withInherited(const std::string& name, const Value& object, FieldsByName& earlier) {
    Fields fields(object);
    if (const std::string like = fields.text("like"); !like.empty()) {
        const auto base = earlier.find(like);
        if (base == earlier.end()) {
            failUnknown("or later \"like\"", like);
        }
        fields.inherit(base->second);
    }
    // The merged members are stored, so "like" works in chains: if c is like b and b is like a, c
    // also gets what b took from a. Storing comes after the lookup, so an object cannot name
    // itself.
    earlier.emplace(name, fields);
    return fields;
}

/// Looks random but is the same at every run: numbers from 0 to 1 that keep well apart.
double scatter(int index, double stride) {
    // With the golden ratio as stride, indices 0, 1 and 2 give 0, about 0.618 and about 0.236. An
    // irrational stride keeps the fractions from repeating.
    return std::fmod(index * stride, 1.0);
}

// Needs a count of at least 2, because an open fan divides by count - 1; `addCopies` calls it only
// then. With a "vary" of 0.5, copy 1 gets a reach of about 1 - 0.5 * 0.618 = 0.691. Reach and size
// use different strides so that they do not vary in step.
BoneData::Copy describeCopy(const Fields& fields, int index, int count) {
    const double spread = fields.number("spread", FULL_TURN);
    const double stagger = std::abs(fields.number("stagger", 0));
    const double vary = fields.number("vary", 0);
    // A full circle divides by the count, as its last copy would otherwise land on the first: 360
    // over 4 copies gives 0, 90, 180 and 270. A narrower fan is centred on the bone's own
    // direction: 90 over 3 copies gives -45, 0 and 45.
    const bool closesCircle = std::abs(spread) >= FULL_TURN;
    return {
        .turn = closesCircle ? spread * index / count : spread * (index / (count - 1.0) - 0.5),
        .reach = 1 - vary * scatter(index, std::numbers::phi),
        .size = 1 - vary * scatter(index, std::numbers::sqrt2),
        .delay = stagger * index,
        .longestDelay = stagger * (count - 1),
    };
}

/// The texture of each skin's pictures, by their regions; none without a lookup. The reach is measured anew when next
/// asked for.
void bindTextures(SkeletonData& data, const SkeletonData::TextureLookup& findTexture) {
    for (SkinData& skin : data.skins) {
        // Drops textures bound earlier, such as those that came along with copied skins.
        skin.textures.assign(skin.regions.size(), nullptr);
        for (std::size_t index = 0; findTexture && index < skin.regions.size(); ++index) {
            const std::string& region = skin.regions[index];
            // An empty region means that the skin shows nothing there, which is no error; a named
            // region without a texture is.
            if (!region.empty() && !(skin.textures[index] = findTexture(region))) {
                failUnknown("picture", region);
            }
        }
    }
    // How far the pictures reach depends on their sizes.
    data.measureReach();
}

/// Turns a skeleton file into its data.
class SkeletonReader {
public:
    explicit SkeletonReader(SkeletonData& data) : _data(data) {}

    // The order of the steps matters. Tracks look up bones by name and take setup values from
    // them, events look up `_eventValues`, and both bones and picture tracks add names to
    // `_pictures`, which has to be complete before `findTextures` sizes the regions.
    void read(const Value& json, const SkeletonData::TextureLookup& findTexture) {
        const Fields file(json);
        file.allowOnly({"size", "origin", "bones", "skins", "events", "animations"});
        std::tie(_data.width, _data.height) = file.pair("size", _data.width);
        std::tie(_data.originX, _data.originY) = file.pair("origin", 0);
        // Checked here because `Fields` would take absent bones for an empty object.
        if (!file.value("bones").isMap()) {
            throw Error("expected an object \"bones\"");
        }
        readEach(file.value("bones"), "bone", &SkeletonReader::readBone);
        // Parents are linked only after the last bone is read, so a child may stand before its
        // parent in the file.
        linkParents();
        orderBones();
        _eventValues = Fields::at("events", [&] { return Fields(file.value("events")); });
        readEach(file.value("animations"), "animation", &SkeletonReader::readAnimation);
        _data.setAnimations(std::move(_animations));
        Fields::at("skins", [&] { readSkins(file.value("skins")); });
        findTextures(findTexture);
    }

private:
    using Step = void (SkeletonReader::*)(const std::string&, const Fields&);

    /// What the tracks of one animation have in common.
    struct TrackContext {
        AnimationData& animation;
        KeyCurve curve;
    };

    // Reads the members in file order, with a fresh `earlier` at each call, so a bone can be like
    // another bone but not like an animation. Nested places add up in messages, as in: bone "arm":
    // rotate: expected a number.
    void readEach(const Value& objects, std::string_view kind, Step step) {
        FieldsByName earlier;
        const Fields named = Fields::at(kind, [&] { return Fields(objects); });
        for (const Fields::Member& member : named.members()) {
            Fields::at(fmt::format("{} \"{}\"", kind, member.first),
                       [&] { (this->*step)(member.first, withInherited(member.first, member.second, earlier)); });
        }
    }

    int pictureNamed(std::string_view name) {
        if (name.empty() || name == NO_PICTURE) {
            return BoneData::NONE;
        }
        // The size before insertion is the next free index, so the first name gets 0. A name
        // already known keeps its index, and equal names share one picture.
        return _pictures.try_emplace(std::string(name), static_cast<int>(_pictures.size())).first->second;
    }

    void readBone(const std::string& name, const Fields& fields) {
        fields.allowOnly({"parent", "at", "rotate", "scale", "image", "anchor", "imageScale", "images", "alpha",
                          "color", "blend", "z", "like", "mirror", "copies", "spread", "stagger", "vary"});
        BoneData bone;
        bone.name = name;
        std::tie(bone.x, bone.y) = fields.pair("at", 0);
        std::tie(bone.scaleX, bone.scaleY) = fields.pair("scale", 1);
        bone.rotate = fields.number("rotate", 0);
        bone.mirrored = fields.flag("mirror");
        readSlot(fields, bone);
        readAttachments(fields, bone);
        // Only the name is noted, once for all copies of the bone.
        _parentNames[name] = fields.text("parent");
        addCopies(fields, bone);
    }

    static void readSlot(const Fields& fields, BoneData& bone) {
        std::tie(bone.anchorX, bone.anchorY) = fields.pair("anchor", bone.anchorX);
        std::tie(bone.pictureScaleX, bone.pictureScaleY) = fields.pair("imageScale", 1);
        bone.z = fields.number("z", 0);
        bone.blendMode = slotBlendMode(fields.text("blend", "normal"));
        bone.setupPose[BonePose::ALPHA] = fields.number("alpha", 1);
        const std::string color = fields.text("color", "#ffffff");
        // The mark has to be recognised before `colorOf`, which would refuse it. Such a bone keeps
        // the white of the default pose.
        bone.takesSkinColor = color == SKIN_MARK;
        if (!bone.takesSkinColor) {
            // Writes three channels in a row, which relies on RED, GREEN and BLUE being neighbours
            // in `BonePose::Channel`.
            std::ranges::copy(Fields::colorOf(color), &bone.setupPose[BonePose::RED]);
        }
    }

    void readAttachments(const Fields& fields, BoneData& bone) {
        const std::string image = fields.text("image");
        bone.picture = pictureNamed(image);
        // The bone's own image can be called back by its name in a picture track. Without an
        // image, the empty name stands for showing nothing.
        bone.attachments[image] = bone.picture;
        const Value images = fields.value("images");
        // An object gives each picture a name of its own, as in {"open": "mouth_a"}, whereas in a
        // list the region serves as the name as well.
        if (images.isMap()) {
            const Fields named(images);
            for (const auto& [name, region] : named.members()) {
                bone.attachments[name] = pictureNamed(Fields::textOf(region));
            }
            return;
        }
        for (const Value& region : Fields::itemsOf(images)) {
            bone.attachments[Fields::textOf(region)] = pictureNamed(Fields::textOf(region));
        }
    }

    void addCopies(const Fields& fields, BoneData bone) {
        const double copies = fields.number("copies", 1);
        // Compared as a double before the conversion below, so a huge number is refused rather
        // than overflowing an int. A fraction is cut off: 2.7 gives 2 copies.
        if (copies < 1 || _data.bones.size() + copies > MOST_BONES) {
            throw Error("a bone has a copy at least, a skeleton {} bones at most", MOST_BONES);
        }
        const int count = static_cast<int>(copies);
        for (int index = 0; index < count; ++index) {
            bone.copy = count > 1 ? describeCopy(fields, index, count) : BoneData::Copy{};
            // Copies lie side by side, which `bonesNamed` depends on. They differ only in `copy`.
            _data.bones.push_back(bone);
        }
    }

    std::vector<int> bonesNamed(std::string_view name) const {
        std::vector<int> copies;
        // An unknown name gives -1, which becomes the largest size_t, so the loop does not start
        // and the list stays empty. Otherwise it runs from the first copy to the first bone of
        // another name.
        for (size_t i = _data.findBone(name); i < _data.bones.size() && _data.bones[i].name == name; ++i) {
            copies.push_back(static_cast<int>(i));
        }
        if (copies.empty()) {
            failUnknown("bone", name);
        }
        return copies;
    }

    void linkParents() {
        for (BoneData& bone : _data.bones) {
            if (const std::string& parent = _parentNames[bone.name]; !parent.empty()) {
                // A repeated parent carries its children on its first copy alone.
                bone.parent =
                    Fields::at(fmt::format("parent of \"{}\"", bone.name), [&] { return bonesNamed(parent)[0]; });
            }
        }
    }

    size_t depthOf(const BoneData& bone) const {
        size_t depth = 0;
        for (int above = bone.parent; above != BoneData::NONE; above = _data.bones[above].parent) {
            // A chain without a circle has fewer steps than there are bones, so more steps than
            // bones prove one. Without this check the walk would never end.
            if (++depth > _data.bones.size()) {
                throw Error("the parents of \"{}\" run in a circle", bone.name);
            }
        }
        return depth;
    }

    // The depths come first, so a circle of parents throws before anything is sorted. Both sorts
    // are stable and keep file order among equals: z values of 1, 0, 0 draw the bones in the order
    // 1, 2, 0.
    void orderBones() {
        std::vector<size_t> depths;
        for (const BoneData& bone : _data.bones) {
            depths.push_back(depthOf(bone));
        }
        _data.updateOrder.resize(depths.size());
        std::iota(_data.updateOrder.begin(), _data.updateOrder.end(), 0);
        _data.drawOrder = _data.updateOrder;
        std::ranges::stable_sort(_data.updateOrder, {}, [&](int bone) { return depths[bone]; });
        std::ranges::stable_sort(_data.drawOrder, {}, [&](int bone) { return _data.bones[bone].z; });
    }

    // Works in two passes, because the length may follow from the last time in the tracks, while
    // waves, key times and events need the length.
    void readAnimation(const std::string& name, const Fields& fields) {
        std::vector<std::pair<std::string, TrackText>> tracks;
        double lastTime = 0;
        for (const Fields::Member& member : fields.members()) {
            const std::string& key = member.first;
            // Any other key counts as a track, so a misspelt setting fails as one.
            if (key != "length" && key != "ease" && key != "like" && key != "events") {
                tracks.emplace_back(key, Fields::at(key, [&] { return trackTextOf(member.second); }));
                lastTime = std::max(lastTime, tracks.back().second.lastTime());
            }
        }
        AnimationData& animation = _animations.emplace_back();
        animation.name = name;
        // Tracks that end at 2.5 give 2.5, tracks without times give 1, and an explicit length of
        // 0 becomes 0.001.
        animation.duration = std::max(SHORTEST_LENGTH, fields.number("length", lastTime > 0 ? lastTime : 1));
        const TrackContext context{animation, requireKeyCurve(fields.text("ease", "smooth"))};
        for (const auto& track : tracks) {
            Fields::at(track.first, [&] { readTrack(track.first, track.second, context); });
        }
        Fields::at("events", [&] { readEvents(Fields(fields.value("events")), animation); });
    }

    // A bare number is read as the text of a track.
    static TrackText trackTextOf(const Value& value) {
        return TrackText(value.isNumber() ? fmt::to_string(value.toNumber()) : Fields::textOf(value));
    }

    void readTrack(std::string_view key, const TrackText& text, const TrackContext& context) {
        // The last dot separates the property, so a bone's name may itself contain dots.
        const size_t dot = key.rfind('.');
        if (dot == key.npos) {
            throw Error("expected \"bone.property\"");
        }
        const std::string_view property = key.substr(dot + 1);
        if (!text.wave().empty() && (property == "image" || property == "color")) {
            throw Error("only numbers can follow a wave");
        }
        for (const std::string_view name : splitWords(key.substr(0, dot), ',')) {
            // One track in the file becomes a separate track for each copy of a repeated bone.
            for (const int bone : bonesNamed(name)) {
                addTrack(bone, property, text, context);
            }
        }
    }

    void addTrack(int bone, std::string_view property, const TrackText& text, const TrackContext& context) {
        if (property == "image") {
            return addPictureTrack(bone, text, context.animation);
        }
        if (property == "color") {
            for (const BonePose::Channel channel : {BonePose::RED, BonePose::GREEN, BonePose::BLUE}) {
                addKeyTrack(bone, channel, text, context);
            }
            return;
        }
        // Checked beforehand, as the loop below would pass over an unknown property without a
        // word.
        if (std::ranges::count(NUMBER_PROPERTIES, property, &NumberProperty::name) == 0) {
            failUnknown("property", property);
        }
        for (const auto& [name, channel] : NUMBER_PROPERTIES) {
            if (name == property) {
                addKeyTrack(bone, channel, text, context);
            }
        }
    }

    void addKeyTrack(int bone, BonePose::Channel channel, const TrackText& text, const TrackContext& context) {
        const double length = context.animation.duration;
        KeyTrack& track = context.animation.keyTracks.emplace_back();
        track.bone = bone;
        track.channel = channel;
        if (const auto& wave = text.wave(); !wave.empty()) {
            // The wave swings around the setup pose. Its second number counts cycles per
            // animation, not per second: 1 cycle over a length of 2 gives 0.5 per second. The
            // third is a phase in cycles, so 0.25 starts at the crest of a positive amplitude.
            track.wave = {.centre = _data.bones[bone].setupPose[channel],
                          .amplitude = wave[0],
                          .cyclesPerSecond = (wave.size() > 1 ? wave[1] : 1) / length,
                          .phase = wave.size() > 2 ? wave[2] : 0};
            return;
        }
        for (const TrackText::Key& key : text.keys(length, TrackText::Spacing::Points)) {
            // The colours come last in the enum, so this comparison finds them. A colour key is
            // parsed once per channel, and each channel takes its own component.
            const bool isColor = channel >= BonePose::RED;
            const double value =
                isColor ? Fields::colorOf(key.value)[channel - BonePose::RED] : requireKeyNumber(key.value);
            // A curve given with the key wins over the animation's "ease".
            track.keys.push_back({key.time, value, key.curve.value_or(context.curve)});
        }
    }

    // The bone's attachment names are tried first; any other text is taken as a region and
    // numbered if it is new. This is why picture tracks have to be read before `findTextures`
    // runs.
    void addPictureTrack(int bone, const TrackText& text, AnimationData& animation) {
        const auto& attachments = _data.bones[bone].attachments;
        PictureTrack& track = animation.pictureTracks.emplace_back();
        track.bone = bone;
        for (const TrackText::Key& key : text.keys(animation.duration, TrackText::Spacing::Frames)) {
            const auto attachment = attachments.find(key.value);
            const bool isRegion = attachment == attachments.end();
            track.keys.push_back({key.time, isRegion ? pictureNamed(key.value) : attachment->second});
        }
    }

    void readEvents(const Fields& events, AnimationData& animation) const {
        for (const auto& [name, times] : events.members()) {
            for (const Value& time : Fields::itemsOf(times)) {
                // A time beyond the end is moved onto it: 5 in an animation of length 2 becomes 2.
                const double seconds = std::clamp(Fields::numberOf(time), 0.0, animation.duration);
                // An event without an entry in the file's "events" gets an empty text.
                animation.events.push_back({name, _eventValues.text(name), seconds});
            }
        }
        // Stable, so events at the same moment keep the order in which they were read.
        std::ranges::stable_sort(animation.events, {}, &SkeletonEvent::time);
    }

    // Skins come either as an object of replacements by name or as plain names. With neither, a
    // "default" skin is added, so there is at least one.
    void readSkins(const Value& skins) {
        if (skins.isMap()) {
            const Fields named(skins);
            for (const auto& [name, replacements] : named.members()) {
                addSkin(name, Fields(replacements));
            }
        } else {
            for (const Value& name : Fields::itemsOf(skins)) {
                addSkin(Fields::textOf(name), Fields(Value{}));
            }
        }
        if (_data.skins.empty()) {
            addSkin("default", Fields(Value{}));
        }
    }

    // `_data.skins` and `_skinReplacements` grow together, and `regionOf` uses one index for both.
    void addSkin(const std::string& name, Fields replacements) {
        _data.skins.push_back({name, {}, {}, Fields::colorOf(replacements.text("color", "#ffffff"))});
        _skinReplacements.push_back(std::move(replacements));
    }

    // A picture without a replacement is its own region. "{skin}_head" becomes "red_head" in the
    // skin "red", and a mark inside a replacement is filled in the same way.
    std::string regionOf(const std::string& picture, size_t skin) const {
        std::string region = _skinReplacements[skin].text(picture, picture);
        if (const size_t mark = region.find(SKIN_MARK); mark != region.npos) {
            region.replace(mark, SKIN_MARK.size(), _data.skins[skin].name);
        }
        return region;
    }

    void findTextures(const SkeletonData::TextureLookup& findTexture) {
        for (size_t skin = 0; skin < _data.skins.size(); ++skin) {
            auto& regions = _data.skins[skin].regions;
            regions.resize(_pictures.size());
            for (const auto& [picture, index] : _pictures) {
                // "-" as a replacement leaves the region empty, so this skin hides the picture and
                // no texture is looked up.
                if (std::string region = regionOf(picture, skin); region != NO_PICTURE) {
                    regions[index] = std::move(region);
                }
            }
        }
        bindTextures(_data, findTexture);
    }

    SkeletonData& _data;
    // Index of each picture by name; the indices run from 0 without gaps.
    std::map<std::string, int> _pictures;
    std::map<std::string, std::string> _parentNames;
    std::vector<Fields> _skinReplacements;
    Fields _eventValues{Value{}};
    std::vector<AnimationData> _animations;
};

} // namespace

namespace {

/// Skeletons read before they were asked for, with the very values that they were read from, which are held so that
/// no other value takes their place.
struct ReadAhead {
    Value json;
    Ref<SkeletonData> data;
};

// Shared by the whole process and never emptied here.
std::vector<ReadAhead>& readAhead() {
    static std::vector<ReadAhead> skeletons;
    return skeletons;
}

} // namespace

// Reads with an empty lookup, so the stored skeleton has its regions but no textures. The entry is
// built before it is added, so a failed read leaves the list as it was. Inside the class the plain
// name means this method, hence the qualified call to reach the list.
void SkeletonData::readAhead(const Value& json) {
    if (!json.isMap()) {
        return;
    }
    try {
        ::skyrowan::readAhead().push_back({json, read(json, {})});
    } catch (const std::exception&) {
        // Left for the read that asks for it to refuse.
    }
}

Ref<SkeletonData> SkeletonData::readAheadOf(const Value& json) {
    if (json.isMap()) {
        for (const ReadAhead& ahead : ::skyrowan::readAhead()) {
            if (ahead.json == json) {
                return ahead.data;
            }
        }
    }
    return nullptr;
}

Ref<SkeletonData> SkeletonData::read(const Value& json, const TextureLookup& findTexture) {
    if (const Ref<SkeletonData> ahead = readAheadOf(json)) {
        // The stored skeleton is copied, never handed out by `read`, so binding textures for one
        // caller leaves it untouched for the next.
        return ahead->withTextures(findTexture);
    }
    auto data = make<SkeletonData>();
    SkeletonReader(*data).read(json, findTexture);
    return data;
}

// Works from the region names kept in the skins, without the file. The picture indices in bones
// and tracks stay valid because the regions keep their order. The animations are shared and the
// rest is copied field by field, so a field added to SkeletonData has to be added here too.
Ref<SkeletonData> SkeletonData::withTextures(const TextureLookup& findTexture) const {
    auto data = make<SkeletonData>();
    data->width = width;
    data->height = height;
    data->originX = originX;
    data->originY = originY;
    data->bones = bones;
    data->updateOrder = updateOrder;
    data->drawOrder = drawOrder;
    data->skins = skins;
    data->_animations = _animations;
    bindTextures(*data, findTexture);
    return data;
}

} // namespace skyrowan
