/*
 * Registers the fields of the tween records and of the stars' timing, and builds tween records
 * from data. A value with a "type" goes through the factory, which picks the class by it. A list
 * written as text goes through `UIElementTweens::fromObject`, which cuts it at the commas and has
 * each item parsed into a plain tween record; particles and bone animations therefore need the map
 * form.
 */
#include "game/shell/views/records/TweenUIProperties.h"

#include "engine/core/Error.h"
#include "foundation/utils/StringUtils.h"

namespace skyrowan {
namespace {

constexpr std::string_view SEPARATORS = "|@%$";

// The separator in front of a part tells where the part goes, so the parts may come in any order
// and a repeated one replaces the earlier. The default case is '$', as the caller passes only
// characters of `SEPARATORS`. There "TRUE" gives true and any other text, even an empty one,
// false.
void setPart(TweenUIProperties& entry, char separator, std::string_view text) {
    switch (separator) {
    case '|':
        entry.eventName = text;
        break;
    case '@':
        entry.eventData = text;
        break;
    case '%':
        entry.groupName = text;
        break;
    default:
        entry.isOneOff = StringUtils::toLowerCase(text) == "true";
    }
}

// The text before the first separator is the package; "pack|open@shop$false" gives the package
// "pack", the event "open", its data "shop" and `isOneOff` false. Parts that are left out keep the
// record's defaults, so an item without '$' is one-off.
Ref<TweenUIProperties> parseItem(std::string_view item) {
    const auto entry = make<TweenUIProperties>();
    std::size_t at = item.find_first_of(SEPARATORS);
    entry->configName = item.substr(0, at);
    while (at != item.npos) {
        const std::size_t next = item.find_first_of(SEPARATORS, at + 1);
        // The length leaves out both separators: in "a|b@c", `at` is 1 and `next` is 3, which
        // takes the one character "b". The last part runs to the end of the item.
        setPart(*entry, item[at], item.substr(at + 1, next == item.npos ? next : next - at - 1));
        at = next;
    }
    return entry;
}

} // namespace

void TweenUIProperties::describe(Members<TweenUIProperties>& members) {
    members.field("type", &TweenUIProperties::type);
    members.field("configName", &TweenUIProperties::configName);
    members.field("eventName", &TweenUIProperties::eventName);
    members.field("eventData", &TweenUIProperties::eventData);
    members.field("groupName", &TweenUIProperties::groupName);
    members.field("isOneOff", &TweenUIProperties::isOneOff);
    members.field("multiple", &TweenUIProperties::multiple);
}

// Null stays null and a finished record is passed on as it is, so only raw data is bound to a new
// record.
Ref<TweenUIProperties> TweenUIProperties::factoryMethod(const RecordSource& source) {
    if (source.value.isNull() || source.value.toObject<TweenUIProperties>()) {
        return source.value.toObject<TweenUIProperties>();
    }
    const std::string kind = source.value["type"].toString();
    // An entry without a type counts as a tween.
    if (kind.empty() || kind == TYPE_TWEEN) {
        return source.bind<TweenUIProperties>();
    }
    if (kind == TYPE_START_BONE_ANIMATION) {
        return source.bind<TweenBoneAnimationUIProperties>();
    }
    if (kind == TYPE_START_PARTICLES) {
        return source.bind<TweenParticlesUIProperties>();
    }
    throw Error("[ERROR] TweenUIProperties | parseSerializableObject | Value '{}' of parameter 'type' is invalid.",
                kind);
}

void TweenParticlesUIProperties::describe(Members<TweenParticlesUIProperties>& members) {
    members.field("delay", &TweenParticlesUIProperties::delay);
    members.field("callbackDelay", &TweenParticlesUIProperties::callbackDelay);
}

void TweenBoneAnimationUIProperties::describe(Members<TweenBoneAnimationUIProperties>& members) {
    members.field("delay", &TweenBoneAnimationUIProperties::delay);
    members.field("callbackDelay", &TweenBoneAnimationUIProperties::callbackDelay);
    members.field("animationName", &TweenBoneAnimationUIProperties::animationName);
    members.field("repeatCount", &TweenBoneAnimationUIProperties::repeatCount);
}

void UIElementTweens::describe(Members<UIElementTweens>& members) {
    members.field("tweens", &UIElementTweens::tweens);
}

// Only a text is parsed here, and its items replace the present list; any other value is read
// field by field as the record describes.
void UIElementTweens::fromObject(const Value& object, bool validate) {
    if (!object.isString()) {
        return Record::fromObject(object, validate);
    }
    tweens.clear();
    for (const std::string& item : StringUtils::split(StringUtils::trim(object.toString()), ",")) {
        // Skips the gaps that a doubled or a trailing comma leaves.
        if (!item.empty()) {
            tweens.push_back(parseItem(item));
        }
    }
}

void ScoresStarsConfig::describe(Members<ScoresStarsConfig>& members) {
    members.field("starsCount", &ScoresStarsConfig::starsCount);
    members.field("startDelay", &ScoresStarsConfig::startDelay);
    members.field("delay", &ScoresStarsConfig::delay);
    members.field("starElementPrefix", &ScoresStarsConfig::starElementPrefix);
}

} // namespace skyrowan
