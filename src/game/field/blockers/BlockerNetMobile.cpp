/*
 * Puts nets on the field, in four looks, and leaves the outcome of a hit to the board's `Nets`.
 * `blow` only passes the hit on; the board answers through `showHit` for sound and effect and `go`
 * for the actual removal. Each net reports to the level's `Nets` when its picture is set up and
 * again when it is destroyed.
 */
#include "game/field/blockers/BlockerNetMobile.h"

#include "engine/display/Image.h"
#include "game/field/effects/GameChipBlowAnimationManager.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/session/Context.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/sound/Sounds.h"

#include <cmath>

namespace skyrowan {

namespace {

constexpr double NET_MARGIN = 1;

// Rows are picked by the value of `Variant`, so their order must match the enum: LIANA_1 is 2 and
// takes the row with "tn2".
constexpr struct {
    std::string_view type;
    std::string_view typeId;
    const char* texture;
    std::string_view animationType;
    const char* dieSound;
} VARIANTS[] = {
    {ChipTypes::NET, "tn", "net", "BlockerNetMobile", "sound_net_die"},
    {ChipTypes::NET_CLONE, "tnl", "chipBlocker_1", "BlockerNetClone", "sound_net_clone_die"},
    {ChipTypes::NET_CLONE_1, "tn2", "chipBlocker_2", "BlockerNetClone1", "sound_net_clone_die"},
    {ChipTypes::NET_CLONE_2, "tn3", "chipBlocker_3", "BlockerNetClone2", "sound_net_clone_die"},
};

} // namespace

void BlockerNetMobile::construct(bool fromChild, Variant variant) {
    BlockerMobile::construct(fromChild);
    _variant = variant;
    const auto& kind = VARIANTS[variant];
    setType(kind.type);
    setTypeId(kind.typeId);
    setMap("9");
    setAnimationType(kind.animationType);
    _netTextureName = kind.texture;
    // Runs last, since it reads the texture name stored just above.
    initAssets();
}

void BlockerNetMobile::initAssets() {
    showSprite(ImageManagerMobile::createImage(_netTextureName), NET_MARGIN);
    setTaskAvailable();
    Nets::ofLevel().joins();
}

void BlockerNetMobile::blow() {
    Nets::hit(timeline(), *this);
}

void BlockerNetMobile::showHit() {
    playSoundDie();
    animateRemove();
}

void BlockerNetMobile::go() {
    // The qualified call matters: a plain `blow()` would hand the hit to `Nets` again.
    BlockerMobile::blow();
}

void BlockerNetMobile::animateRemove() {
    if (!playBlowAnimation() || !sprite()) {
        return;
    }
    GameChipBlowAnimationProperties request;
    request.animName = animationType();
    // Half the size is rounded down to a whole number: a width of 75 gives an offset of 37.
    request.position = Point{x() + std::floor(sprite()->width() / 2), y() + std::floor(sprite()->height() / 2)};
    request.delay = blowAnimDelay();
    GameChipBlowAnimationManager::createBlowAnimation(request);
}

void BlockerNetMobile::playSoundDie() {
    context().get<Sounds>().playSound(VARIANTS[_variant].dieSound);
}

void BlockerNetMobile::destroy() {
    // Pairs with `joins` in `initAssets`, and comes before the base class takes the blocker down.
    Nets::ofLevel().leaves(record());
    BlockerMobile::destroy();
}

} // namespace skyrowan
