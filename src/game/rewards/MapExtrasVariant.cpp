/*
 * Lays a variant's members over the live game settings and later puts back what stood there. Each
 * replaced value is remembered by path in the game's context, which lets the variant be applied
 * repeatedly and still be undone. Switching it ends in apply(), which picks laying over or putting
 * back and then updates the reward boxes. Passing the result on to the player and the map is a
 * separate step, refreshGame().
 */
#include "game/rewards/MapExtrasVariant.h"

#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/player/AppUserModel.h"
#include "game/player/PlayerGoods.h"
#include "game/player/contracts/GiftContract.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/levels/RewardBoxHelper.h"
#include "game/player/save/GameSave.h"
#include "game/player/save/LiveSave.h"
#include "game/player/timeBonus/TimeBonusManager.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

namespace skyrowan {

namespace {

/// What the variant replaced in this game's settings, by path ("key" or "platform_settings.key"), to be put back;
/// absent where none stood.
struct Replaced {
    std::optional<std::map<std::string, Value>> shipped;
};

std::optional<std::map<std::string, Value>>& shippedValues() {
    return context().one<Replaced>().shipped;
}

/// Replaces a member and remembers what stood there first.
void replace(const Value& owner, const std::string& path, std::string_view key, const Value& member) {
    auto& shipped = *shippedValues();
    // Only the first value counts. If 5 was replaced by 9, a second pass finds 9 standing, and
    // recording that would lose the 5.
    if (!shipped.contains(path)) {
        // An absent value records that the key did not exist, which makes restore() erase it
        // rather than set it.
        shipped[path] = owner.has(key) ? owner[key] : Value();
    }
    owner.set(key, member);
}

void restore(const Value& owner, std::string_view key, const Value& member) {
    if (member.isAbsent()) {
        owner.erase(key);
    } else {
        owner.set(key, member);
    }
}

bool isPlatformKey(std::string_view key) {
    return std::ranges::find(MapExtrasVariant::PLATFORM_KEYS, key) != std::end(MapExtrasVariant::PLATFORM_KEYS);
}

void layOver(const Value& settings, const Value& variant) {
    auto& shipped = shippedValues();
    if (!shipped) {
        shipped.emplace();
    }
    const std::string platformKey(MapExtrasVariant::PLATFORM_SETTINGS);
    for (const auto& [key, member] : variant.members()) {
        if (!isPlatformKey(key)) {
            replace(settings, key, key, member);
            continue;
        }
        // The nested members need a map to go into. The empty one is recorded under the platform
        // key's own path, so undoing also removes it or brings back what it displaced.
        if (!settings[platformKey].isMap()) {
            replace(settings, platformKey, platformKey, Value::map());
        }
        replace(settings[platformKey], platformKey + "." + key, key, member);
    }
}

void putBack(const Value& settings) {
    auto& shipped = shippedValues();
    if (!shipped) {
        return;
    }
    const std::string prefix = std::string(MapExtrasVariant::PLATFORM_SETTINGS) + ".";
    // Nested members go first, while the platform map they were written into still stands; the
    // second loop may erase or replace that map.
    for (const auto& [path, member] : *shipped) {
        if (path.starts_with(prefix)) {
            restore(settings[MapExtrasVariant::PLATFORM_SETTINGS], path.substr(prefix.size()), member);
        }
    }
    for (const auto& [path, member] : *shipped) {
        if (!path.starts_with(prefix)) {
            restore(settings, path, member);
        }
    }
    // Forgetting the record makes a second call do nothing, and lets the next laying over record
    // the settings as they stand then.
    shipped.reset();
}

} // namespace

void MapExtrasVariant::setVariantOn(bool on) {
    _isOn = on;
    apply();
}

void MapExtrasVariant::apply() {
    const Value settings = Config::instance().family(Config::GAME_SETTINS_CONFIG).getData();
    // Without a settings map nothing is applied, but _isOn keeps the choice for a later apply().
    if (!settings.isMap()) {
        return;
    }
    const Value variant = settings[VARIANT_NAME];
    // When the variant is on but its block is not a map, earlier replacements are undone as if it
    // were off.
    if (_isOn && variant.isMap()) {
        layOver(settings, variant);
    } else {
        putBack(settings);
    }
    // Comes after both branches, so that the update runs with the settings already changed.
    context().one<RewardBoxHelper>().updateData();
    Log::info("MapExtrasVariant | chest and reward boxes", _isOn ? "on" : "off");
}

void MapExtrasVariant::refreshGame() {
    AppUserModel* player = Main::userModel();
    if (!player) {
        return;
    }
    const Ref<GiftContract> gift = TimeBonusManager::getGiftData(context().get<GameSave>().startGameContract().get());
    player->setGiftData(gift);
    context().get<PlayerGoods>().updateTimeBonus(gift.get());
    TimeBonusManager::awake();
    // Sent last, so that listeners find the new gift already with the player and the goods.
    context().bus().dispatch(GameEvents::UPDATE_MAP);
}

} // namespace skyrowan
