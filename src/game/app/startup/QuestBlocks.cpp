/*
 * Moves the player into or out of server episodes according to the quest lists of a reply. A
 * QuestKind ties a manager to the matching getter and setter of the player model, so the same
 * helpers serve each kind. A chosen episode goes into the player model first and then to its
 * manager, while a chosen entry without one clears both. The additional quests are settled first,
 * then the other kinds in the order of their table.
 */
#include "game/app/startup/QuestBlocks.h"

#include "foundation/Log.h"
#include "game/app/startup/ReplyPart.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/contracts/QuestDataItem.h"
#include "game/realms/managers/AESManager.h"
#include "game/realms/managers/BEESManager.h"
#include "game/realms/managers/EESManager.h"
#include "game/realms/managers/STEESManager.h"
#include "game/records/save/RealmContract.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"

namespace skyrowan {
namespace {

/// One kind of server episode: who runs it, and where the player's data of it is kept.
struct QuestKind {
    AbstractEpisodeManager& manager;
    const Ref<RealmServerContract>& (AppUserModel::*getData)() const;
    void (AppUserModel::*setData)(Ref<RealmServerContract>);

    // Read from the player model at each call, so it follows what setData stored last; null means
    // that the player has no episode of this kind.
    RealmServerContract* data() const { return (*Main::userModel().*getData)(); }

    void drop() const {
        manager.disableAllEpisodes();
        (*Main::userModel().*setData)(nullptr);
    }
};

/// Absent when the reply has neither key; the short one counts first.
Value listOf(const ReplyPart& reply, std::string_view longKey, std::string_view shortKey) {
    return reply.has(shortKey) || reply.has(longKey)
               ? reply[reply.has(shortKey) ? shortKey : longKey].valueOr(Value::list())
               : Value();
}

// Works in two steps that finish later: the assets are loaded, and only then is the server asked
// for the levels. The callbacks hold their own copy of the realm, since this call has returned by
// the time they run. A reply without success stores nothing.
void tryLoadBackgroundQuestLevels(const std::string& realm) {
    if (LevelHelper::hasLevelsForRealm(realm)) {
        return;
    }
    const AnswerCallback store = callback([realm](const Value& reply) {
        if (Answer::isSuccess(reply)) {
            Log::log("Main | tryLoadBackgroundQuestLevels - data.success");
            LevelHelper::setLevelsDataForKey(Answer::field(reply, "levels"), realm);
        }
    });
    context().one<BEESManager>().loadEpisodeAssets(realm, callback([realm, store] {
                                                       Log::log("Main | tryLoadBackgroundQuestLevels - try to get " +
                                                                realm + " levels info...");
                                                       context().get<Server>().getInfoLevels(store, realm);
                                                   }));
}

bool applyEntry(const QuestKind& kind, const QuestDataItem* entry) {
    const Ref<RealmServerContract> episode = entry ? entry->episode() : nullptr;
    // An entry that carries no episode still has an effect: it takes the player out of the current
    // episode of this kind.
    if (!episode) {
        kind.drop();
        return false;
    }
    (*Main::userModel().*kind.setData)(episode);
    kind.manager.updateUserData(episode);
    if (is<BEESManager>(&kind.manager)) {
        tryLoadBackgroundQuestLevels(episode->key);
    }
    return true;
}

// The episode stays in the player model and only loses its enabled flag, and only when the slot
// lists its key. With entries "a" and "b" and a player in "b", the flag goes off; a player in "c"
// is untouched.
void switchOff(RealmServerContract* data, const QuestConditionsItem& slot) {
    for (const QuestDataItem* entry : slot.data) {
        if (data && entry && entry->data() && entry->data()->key == data->key) {
            data->enabled = false;
        }
    }
}

// The first enabled slot with a chosen entry decides, and the slots after it are not looked at,
// not even to switch off. Enabled slots without a choice are passed over.
bool applySlots(const QuestKind& kind, const Value& slots) {
    for (const QuestConditionsItem* slot : ReplyPart::recordsOf<QuestConditionsItem>(slots)) {
        if (!slot->enabled) {
            switchOff(kind.data(), *slot);
        } else if (const Ref<QuestDataItem> entry = slot->chosenEntry()) {
            return applyEntry(kind, entry);
        }
    }
    return false;
}

/// Returns whether the list had entries.
bool applyPlainList(const QuestKind& kind, const Value& entries) {
    for (const QuestDataItem* entry : ReplyPart::recordsOf<QuestDataItem>(entries)) {
        if (applyEntry(kind, entry)) {
            break;
        }
    }
    // True also when no entry held an episode, because the list has then dropped the player's
    // episode and so has overruled the slots.
    return entries.size() > 0;
}

void dropWhenOutdated(const QuestKind& kind) {
    const RealmServerContract* data = kind.data();
    // An outdated episode with an end above 0 is kept, except for the kind run by EESManager,
    // which is dropped whatever its end.
    if (data && kind.manager.isEpisodeOutdated(data->key) &&
        (data->end <= 0 || &kind.manager == &context().one<EESManager>())) {
        kind.drop();
    }
}

} // namespace

bool QuestBlocks::apply(const ReplyPart& reply) {
    using Player = AppUserModel;
    const QuestKind additional{context().one<AESManager>(), &Player::realmAdditionalServerUserData,
                               &Player::setRealmAdditionalServerUserData};
    bool isApplied = applySlots(additional, listOf(reply, "additionalQuestConditions", "aqc"));
    // The plain list runs after the slots and can replace their episode, so their result no longer
    // counts once it has entries.
    if (applyPlainList(additional, listOf(reply, "additionalQuest", "aq"))) {
        isApplied = false;
    }
    const std::pair<QuestKind, Value> others[] = {
        {{context().one<BEESManager>(), &Player::realmBackgroundServerUserData,
          &Player::setRealmBackgroundServerUserData},
         listOf(reply, "backgroundQuestConditions", "bqc")},
        {{context().one<STEESManager>(), &Player::realmSingleTimerServerUserData,
          &Player::setRealmSingleTimerServerUserData},
         listOf(reply, "singleTimerQuestConditions", "stqc")},
        {{context().one<EESManager>(), &Player::realmServerUserData, &Player::setRealmServerUserData},
         listOf(reply, "questConditions", "qc")},
    };
    for (const auto& [kind, slots] : others) {
        // The |= evaluates both sides, so the slots of each kind are applied even after an earlier
        // kind has succeeded.
        isApplied |= applySlots(kind, slots);
        if (slots && !isApplied) {
            dropWhenOutdated(kind);
        }
    }
    return isApplied;
}

} // namespace skyrowan
