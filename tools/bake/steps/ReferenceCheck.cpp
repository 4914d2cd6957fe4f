/*
 * Walks the documents that the bundle has gathered and reports each name in them that nothing
 * defines. A member's key chooses the kind of thing its value names, and that kind is then sought
 * in all bundles, so their definitions and configs must be in place before this runs. Names of
 * animations are checked apart, against the skeleton named in the same object.
 */
#include "bake/steps/ReferenceCheck.h"

#include <algorithm>

#include "bake/support/Text.h"

namespace skyrowan::bake {

namespace {

/// The keys whose values, texts or lists of texts, name things of one kind.
struct Rule {
    AssetKind kind;
    std::string_view noun;
    std::vector<std::string_view> keys;
};

// The first rule that holds a key decides its kind, so a key belongs in one rule only.
const std::vector<Rule>& rules() {
    static const std::vector<Rule> table = {
        {AssetKind::Texture,
         "texture",
         {"texture", "textureOver", "textureDown", "textureDisabled", "textureName", "textures", "texturesNames"}},
        {AssetKind::Atlas, "atlas", {"atlasName", "atlasNameCompressed", "atlases", "atlasesNames"}},
        {AssetKind::Skeleton, "skeleton", {"skeletonName", "skeletons", "skeletonsNames"}},
        {AssetKind::Emitter, "emitter", {"pex", "scenePex", "pexName", "particles", "particlesNames"}},
        {AssetKind::Font, "font", {"fontName", "font", "fontsBitmap", "fontsNames"}},
        {AssetKind::Sound,
         "sound",
         {"sound", "sounds", "soundActivate", "soundApply", "soundTouch", "applySoundName", "voice", "music",
          "musicList", "randomMusic"}},
        {AssetKind::View, "entry", {"BASE", "viewName", "viewConfigName"}},
    };
    return table;
}

/// The name without the marks that say how the thing is loaded or shown.
std::string plainName(std::string name) {
    // Each mark is taken off at most once and in this order: "-skelva_hen" becomes "hen", but
    // "skelva_-hen" only "-hen".
    for (const std::string_view mark : {"-", "skelva_", "included-", "ingameAnimations/"}) {
        if (name.starts_with(mark)) {
            name.erase(0, mark.size());
        }
    }
    return name;
}

/// Whether the text is a name at all, rather than a pattern, a folder or a way to say "nothing".
bool isLiteralName(const std::string& name) {
    // So "gem_{}" and "icons/" are passed over, as is the empty name that checkMember gives for an
    // item that is not text.
    return !name.empty() && name != "empty" && name.find('{') == name.npos && !name.ends_with('/');
}

} // namespace

void ReferenceCheck::run() {
    for (const auto& document : _bundle.documents) {
        checkValue(document.json, document.file);
    }
}

void ReferenceCheck::checkValue(const Json& json, const fs::path& file) {
    if (!json.is_structured()) {
        return;
    }
    checkSkeletonAnimations(json, file);
    // An array's items come with their indices as keys, which match no rule; the descent below
    // still reaches the objects inside them.
    for (const auto& member : json.items()) {
        checkMember(member.key(), member.value(), file);
        checkValue(member.value(), file);
    }
}

void ReferenceCheck::checkMember(const std::string& key, const Json& value, const fs::path& file) {
    const auto rule = std::find_if(rules().begin(), rules().end(), [&](const Rule& candidate) {
        return std::find(candidate.keys.begin(), candidate.keys.end(), key) != candidate.keys.end();
    });
    if (rule == rules().end()) {
        return;
    }
    for (const auto& item : asList(value)) {
        const auto name = item.is_string() ? plainName(item.get<std::string>()) : "";
        // A dotted "viewName" is the path of an element within a view (a quest's slot), not an entry.
        const bool isElementPath = rule->kind == AssetKind::View && name.find('.') != name.npos;
        if (isLiteralName(name) && !isElementPath && !exists(rule->kind, name)) {
            _bakery.problems.add(file, fmt::format("there is no {} \"{}\"", rule->noun, name));
        }
    }
}

void ReferenceCheck::checkSkeletonAnimations(const Json& object, const fs::path& file) {
    const auto textOf = [&](const char* key) {
        return object.contains(key) && object[key].is_string() ? object[key].get<std::string>() : "";
    };
    // Only this bundle's own skeletons are looked up here; a name that no bundle defines is left
    // for checkMember to report.
    const auto skeleton = _bundle.skeletons.find(textOf("skeletonName"));
    if (skeleton == _bundle.skeletons.end()) {
        return;
    }
    const auto animations = skeleton->second.find("animations");
    if (animations == skeleton->second.end() || !animations->is_object()) {
        return;
    }
    // Both fields may be given, so they are joined and checked in one pass.
    for (const auto& name : wordsOf(textOf("animationName") + "," + textOf("singleAnimationName"), ", ")) {
        if (isLiteralName(name) && !animations->contains(name)) {
            _bakery.problems.add(file, fmt::format("\"{}\" has no animation \"{}\"", skeleton->first, name));
        }
    }
}

// Views are not looked up by kind like the rest: an entry is a top-level key of some config.
bool ReferenceCheck::exists(AssetKind kind, const std::string& name) const {
    if (kind == AssetKind::View) {
        return isEntry(name);
    }
    const auto& bundles = _bakery.bundles;
    return std::any_of(bundles.begin(), bundles.end(), [&](const Bundle& bundle) { return bundle.has(kind, name); });
}

bool ReferenceCheck::isEntry(const std::string& name) const {
    for (const auto& bundle : _bakery.bundles) {
        for (const auto& [configName, config] : bundle.configs) {
            // An entry may exist only in variants for a screen's orientation or shape: "Shop" is
            // found where a config has just "Shop_portrait". One variant is enough, in whichever
            // bundle.
            for (const char* variant : {"", "_portrait", "_16x9", "_4x3", "_portrait_16x9", "_portrait_4x3"}) {
                if (config.contains(name + variant)) {
                    return true;
                }
            }
        }
    }
    return false;
}

} // namespace skyrowan::bake
