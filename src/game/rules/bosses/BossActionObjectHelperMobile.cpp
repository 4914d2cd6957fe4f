/*
 * Turns a boss mode into a thrown object and measures it against the level's blocker settings. A
 * fixed table ties each chip type to its map symbol and, embers aside, to a live count; modes,
 * types and settings are looked up through it. getObject() only builds wrappers, time bombs and
 * nets, leaving the limit to a later checkCreate(), whereas an ember has already passed that test
 * inside getEmber().
 */
#include "game/rules/bosses/BossActionObjectHelperMobile.h"

#include "engine/core/Error.h"
#include "engine/time/Chance.h"
#include "foundation/utils/ObjectUtils.h"
#include "game/board/Nets.h"
#include "game/board/TimeBombs.h"
#include "game/board/Wrappers.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/GameChip.h"
#include "game/records/levelfiles/GameConfig.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"

#include <algorithm>
#include <string_view>

namespace skyrowan {
namespace {

using T = ChipTypes;

/// A kind that the boss throws, by its map symbol, and how many of its family live; embers keep no count.
struct Kind {
    std::string_view type;
    std::string_view symbol;
    int (*liveCount)();
};

const Kind WRAPPER{T::WRAPPER, GameConfig::MAP_BLOCKER_WRAPPER_2, &Wrappers::standing};
const Kind TIME_BOMB{T::TIMEBOMB, GameConfig::MAP_TIMEBOMB, &TimeBombs::standing};
const Kind NET{T::NET, GameConfig::MAP_NET, &Nets::standing};
const Kind EMBERS[] = {
    {T::EMBER, GameConfig::MAP_EMBER, nullptr},
    {T::EMBER_MEDIUM, GameConfig::MAP_EMBER_MEDIUM, nullptr},
    {T::EMBER_HARD, GameConfig::MAP_EMBER_HARD, nullptr},
};
constexpr int WRAPPER_CHARGES = 2;

const Kind* kindOf(const GameChip& object) {
    for (const Kind* kind : {&WRAPPER, &TIME_BOMB, &NET, &EMBERS[0], &EMBERS[1], &EMBERS[2]}) {
        if (kind->type == object.type()) {
            return kind;
        }
    }
    return nullptr;
}

// Embers have no case here because one mode covers three kinds; callers handle that mode first,
// and it would throw like an unknown one.
const Kind& kindOfMode(unsigned mode) {
    switch (mode) {
    case BossActionObjectHelperMobile::BOSS_MODE_WRAPPER:
        return WRAPPER;
    case BossActionObjectHelperMobile::BOSS_MODE_TIME_BOMB:
        return TIME_BOMB;
    case BossActionObjectHelperMobile::BOSS_MODE_NET:
        return NET;
    default:
        throw Error("BossActionObjectHelperMobile| unknow boss mode");
    }
}

Ref<GameChip> build(const Kind& kind, int color = 0, int charges = 0) {
    Ref<GameChip> object = T::getChipByType(kind.type, color, false, charges);
    // checkCreate() looks the limit up by this symbol, so an object built without one takes its
    // kind's.
    if (object->map().empty()) {
        object->setMap(kind.symbol);
    }
    return object;
}

Value settingOf(std::string_view symbol, std::string_view field) {
    return ObjectUtils::getValueByKey(context().flags().currentLevel->getSettingsForBlocker(symbol), field);
}

} // namespace

Ref<GameChip> BossActionObjectHelperMobile::getObject(unsigned mode, int color) {
    if (mode == BOSS_MODE_EMBER) {
        return getEmber();
    }
    const Kind& kind = kindOfMode(mode);
    return build(kind, color, &kind == &WRAPPER ? WRAPPER_CHARGES : 0);
}

Ref<GameChip> BossActionObjectHelperMobile::getEmber() {
    std::vector<const Kind*> candidates = {&EMBERS[0], &EMBERS[1], &EMBERS[2]};
    while (!candidates.empty()) {
        // A draw of 0.5 among three kinds gives 1.5, cut to index 1. A refused kind leaves the
        // list, so the loop ends after three draws at most.
        const auto picked = candidates.begin() + toUint32(Chance::random() * static_cast<double>(candidates.size()));
        Ref<GameChip> ember = build(**picked);
        if (checkCreate(ember)) {
            return ember;
        }
        ember->destroy();
        candidates.erase(picked);
    }
    return nullptr;
}

bool BossActionObjectHelperMobile::checkCreate(const GameChip* object) {
    const Kind* kind = object ? kindOf(*object) : nullptr;
    if (!kind) {
        return false;
    }
    // With a max of 2 and one wrapper already alive, the new one makes 2, and 2 < 3 passes; with
    // two alive it makes 3 and is refused. A max of 0 bars the kind.
    const int max = settingOf(object->map(), "max").toInt();
    // The count includes the object just built. Embers keep none, so their limit only says whether they may come.
    return max > 0 && (!kind->liveCount || kind->liveCount() < max + 1);
}

int BossActionObjectHelperMobile::getMaxSpawn(const std::vector<unsigned>& modes) {
    // The largest spawn wins: 3 for a net and 5 for a time bomb give 5. Starting from 0 also lifts
    // a negative setting to 0.
    int interval = 0;
    for (const unsigned mode : modes) {
        if (mode == BOSS_MODE_EMBER) {
            for (const Kind& ember : EMBERS) {
                interval = std::max(interval, settingOf(ember.symbol, "spawn").toInt());
            }
            continue;
        }
        // The kind's symbol says as much as a built object would, and costs no picture of colour 0.
        interval = std::max(interval, settingOf(kindOfMode(mode).symbol, "spawn").toInt());
    }
    return interval;
}

} // namespace skyrowan
