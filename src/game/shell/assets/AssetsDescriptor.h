/*
 * Keeps the names that come from the configuration apart from those added for one start, and hands
 * out both joined. GameAssets queues what the joined lists name and reads them again to let the
 * assets go, so an addition has to stay in place until then.
 */
#pragma once

#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace skyrowan {

/// The assets of one screen state: what its configuration lists, followed by what one start of it adds.
class AssetsDescriptor : public Object {
public:
    using Names = std::vector<std::string>;

    Names atlases() const { return joined(_atlases, additionalAtlases); }
    Names skeletons() const { return joined(_skeletons, additionalSkeletons); }
    Names sounds() const { return joined(_sounds, additionalSounds); }
    Names music() const { return joined(_music, additionalMusic); }
    Names particles() const { return joined(_particles, additionalParticles); }

    void setAtlases(Names names) { _atlases = std::move(names); }
    void setSkeletons(Names names) { _skeletons = std::move(names); }
    void setSounds(Names names) { _sounds = std::move(names); }
    void setMusic(Names names) { _music = std::move(names); }
    void setParticles(Names names) { _particles = std::move(names); }

    Names additionalAtlases;
    Names additionalSkeletons;
    Names additionalSounds;
    Names additionalMusic;
    Names additionalParticles;
    // Fonts and levels have no configured half: `getStateAssetsDescriptor` writes the
    // configuration's names straight into these two lists, so append to them, as an assignment
    // would drop those names.
    Names additionalFonts;
    Names additionalLevels;

private:
    // `first` is a copy, so the members stay as they were. Duplicates are kept: {"a"} and {"b",
    // "a"} give {"a", "b", "a"}.
    static Names joined(Names first, const Names& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    }

    Names _atlases;
    Names _skeletons;
    Names _sounds;
    Names _music;
    Names _particles;
};

} // namespace skyrowan
