/*
 * Finds the factory that creates an effect's animation by key, first in a fixed table and then
 * among those registered at run time.
 */
#include "game/field/effects/AnimationPicker.h"

#include "game/field/effects/SplashAnimation.h"
#include "game/field/effects/boosters/BoosterAnimationKinds.h"

#include <map>
#include <string>

namespace skyrowan {

namespace {

template <class Animation>
Ref<IGameObjectAnimation> create() {
    return make<Animation>();
}

using Key = AnimationPicker;

constexpr std::pair<std::string_view, AnimationPicker::Factory> CLASSES[] = {
    // clang-format off
    {Key::BOOSTER_LOLIPOP_ANIMATION, create<LolipopAnimation>},
    {Key::BOOSTER_LOLIPOP_FLYING_ANIMATION, create<LolipopFlyingAnimation>},
    {Key::BOOSTER_LINE_DESTROYER_FLYING_ANIMATION, create<LineDestroyerFlyingAnimation>},
    {Key::BOOSTER_LINE_DESTROYER_VERTICAL_ANIMATION, create<BoosterLineDestroyerVerticalAnimation>},
    {Key::BOOSTER_LINE_DESTROYER_HORIZONTAL_ANIMATION, create<BoosterLineDestroyerHorizontalAnimation>},
    {Key::BOOSTER_CANDY_BOMB_ANIMATION, create<BoosterCandyBombAnimation>},
    {Key::BOOSTER_SWAP_ANIMATION, create<SwapAnimation>},

    {Key::SPLASH_ANIMATION, create<SplashAnimation>},
    // clang-format on
};

// A local static is built on first use, so `add` works even during the static initialization of
// another source file. `std::less<>` allows a search by `string_view` without building a string.
auto& added() {
    static std::map<std::string, AnimationPicker::Factory, std::less<>> byKey;
    return byKey;
}

} // namespace

// The fixed table wins over an added factory with the same key. An unknown key gives null, so
// check the result before calling it.
AnimationPicker::Factory AnimationPicker::getAnimationClass(std::string_view key) {
    for (const auto& [name, factory] : CLASSES) {
        if (name == key) {
            return factory;
        }
    }
    const auto found = added().find(key);
    return found == added().end() ? nullptr : found->second;
}

// Adding a key again replaces its earlier factory.
void AnimationPicker::add(std::string_view key, Factory factory) {
    added()[std::string(key)] = factory;
}

} // namespace skyrowan
