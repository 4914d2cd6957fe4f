/*
 * Builds one save out of a server's answer and the save on the device. mergeData reads the answer
 * into a new Save, lets one helper after another put back or combine fields from the stored save,
 * and ends by handing the result to the Ledger, which makes it live. The histories of the main
 * map, the optional levels and the story realm go through mergeHistory. The other operations work
 * on a save given to them, or on the social id and the flag that are kept in the context.
 */
#include "game/player/MergeManager.h"

#include "game/player/AppUserModel.h"
#include "game/player/HistoryManager.h"
#include "game/player/Ledger.h"
#include "game/player/LevelHelper.h"
#include "game/player/contracts/GiftContract.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/helpers/GameHelpersManager.h"
#include "game/player/helpers/GameHelpersUpgradeConfigWrapper.h"
#include "game/player/merge/QuestMerge.h"
#include "game/player/save/GameSave.h"
#include "game/player/timeBonus/TimeBonusManager.h"
#include "game/records/save/OptionalLevelsUserData.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// The social id and external data of the game in play.
struct MergeKept {
    std::string userSocialId;
    // Turned on by mergeData for data that is not a Save; no operation here turns it off.
    bool hasExternalData = false;
};

MergeKept& mergeKept() {
    return context().one<MergeKept>();
}

using Save = StartGameContract;

constexpr int LIVES_ITEM_ID = 12;

// Stars are worked out anew from the better score, so they may differ from both copies. Only when
// that gives none does the larger old count stand: 1 and 2 then give 2.
Ref<HistoryItemContract> mergeHistoryLevel(const HistoryItemContract& a, const HistoryItemContract& b,
                                           std::string_view realm, bool isOptional) {
    const double scores = std::max(a.scores(), b.scores());
    const int stars = LevelHelper::getLevelStarsCount(a.level(), scores, realm, isOptional);
    return HistoryItemContract::of(a.level(), scores, stars > 0 ? stars : std::max(a.stars(), b.stars()));
}

// A level in both lists becomes one entry and the rest are taken as they are: incoming 1, 2, 3 and
// stored 2, 4 give 1, 2, 3, 4.
History joinHistories(const History& incoming, const History& stored, std::string_view realm, bool isOptional) {
    LevelHistory::Entries joined = incoming->entries();
    // A list of its own, so that removing matched entries leaves the stored history whole. What
    // remains after the loop is what only the device has.
    const History unmatched = makeHistory(stored->entries());
    for (auto& entry : joined) {
        if (const auto partner = entry ? HistoryItemContract::find(unmatched, entry->level()) : nullptr) {
            entry = mergeHistoryLevel(*entry, *partner, realm, isOptional);
            unmatched->remove(partner);
        }
    }
    joined.insert(joined.end(), unmatched->begin(), unmatched->end());
    const History merged = makeHistory(std::move(joined));
    // mergeHistory takes the back entry for the highest level, and the leftovers above were
    // appended out of order.
    merged->sortByLevel();
    return merged;
}

void keepLargerBalances(GameContract& result, const GameContract& stored) {
    // The 0 among the candidates keeps a balance from staying negative: -5 and -3 give 0.
    result.currency = std::max({0.0, result.currency, stored.currency});
    result.soft = std::max({0.0, result.soft, stored.soft});
}

void keepWhatTheDeviceOwns(Save& result, const Save& stored) {
    result.tutorial = stored.tutorial;
    result.realm = stored.realm;
    result.bonusLevel = stored.bonusLevel;
    result.unlimitedLives = stored.unlimitedLives;
    result.dailyBonus = stored.dailyBonus;
    result.meta = stored.meta;
    result.user->countdown = stored.user->countdown;
    result.user->current_time = stored.user->current_time;
    result.game->lives = stored.game->lives;
    result.game->unlockedAt = stored.game->unlockedAt;
    result.game->lastUnlockedLevel = stored.game->lastUnlockedLevel;
    result.game->sound = stored.game->sound;
    result.game->music = stored.game->music;
    result.game->meta = stored.game->meta;
}

void keepWhatTheAnswerLacks(Save& result, const Save& stored) {
    if (!result.reward) {
        result.reward = stored.reward;
    }
    // NO_ITEM means that the answer names no item, so the device's value stays.
    if (result.showItemSalePopup == Save::NO_ITEM) {
        result.showItemSalePopup = stored.showItemSalePopup;
    }
}

void finishIfWon(StoryRealmContract& story) {
    // A realm without a start gets 0 here and is not marked. With a last level of 20, a win of 20
    // sets the flag, while a highest win of 19 leaves it as it was.
    const int lastLevel = story.start() > 0 ? LevelHelper::getLastLevelId(story.key) : 0;
    if (lastLevel > 0 && HistoryItemContract::highestWonLevel(story.history()) >= lastLevel) {
        story.setFinished(true);
    }
}

// Without a story in the answer, the result shares the stored record itself. With the same key the
// two histories are joined; with another key the answer's realm stands alone.
void mergeStoryRealm(Save& result, const Save& stored) {
    Ref<StoryRealmContract>& story = result.storyRealm;
    const StoryRealmContract* held = stored.storyRealm;
    if (!story) {
        story = stored.storyRealm;
    } else if (held && held->key == story->key) {
        story->setHistory(MergeManager::mergeHistory(story->history(), held->history(), story->key));
        // A period that has already started on the device keeps its start and duration.
        if (held->start() > 0) {
            story->setStart(held->start());
            story->setDuration(held->duration());
        }
    }
    if (story) {
        finishIfWon(*story);
    }
}

void mergeItemsAndLives(Save& result, Save& stored, bool hasServerItems) {
    if (const auto refill = ItemContract::find(stored.items, LIVES_ITEM_ID)) {
        // The refill is used up by the merge: it leaves the stored list before that list is copied
        // below, so the copy cannot hold it as well.
        std::erase(*stored.items, refill);
        result.game->lives = AppUserModel::MAX_LIVES_AMOUNT;
        result.user->countdown = 0;
    }
    // A list from the server stands even when it is empty. Otherwise the result gets a new list of
    // the device's records.
    if (!hasServerItems) {
        result.items = stored.items ? makeSharedList(*stored.items) : makeSharedList<ItemContract>();
    }
}

// Progress takes the further of the two sides: level 12 in the answer and 15 on the device give
// 15.
void mergeProgress(Save& result, const Save& stored) {
    result.game->level = std::max(result.game->level, stored.game->level);
    result.game->episode = std::max(result.game->episode, stored.game->episode);
    result.setHistory(MergeManager::mergeHistory(result.history(), stored.history()));
    History& optional = result.optionalLevels->history;
    optional = MergeManager::mergeHistory(optional, stored.optionalLevels->history, Realms::REGULAR, true);
}

void unlockHelper(GameContract& game, const GameHelperUpgradesConfig& helper) {
    const int id = GameHelpersUpgradeConfigWrapper::convertExtendedIdToId(helper.helperExtendedId);
    const bool isListed = findIn(game.meta, [id](const GameHelperData& owned) { return owned.id == id; });
    // Looking in both places, and listing the helper at once, keeps a repeated call from adding it
    // twice.
    if (!isListed && !context().one<GameHelpersManager>().getHelperById(id)) {
        game.meta->push_back(context().one<GameHelpersManager>().generateHelperData(id, 0, 1));
    }
}

} // namespace

Ref<StartGameContract> MergeManager::mergeData(const Value& data, bool /*fSync*/, bool mergeCurrency) {
    const auto stored = context().get<GameSave>().startGameContract();
    const auto result = make<Save>();
    if (!data.toObject<Save>()) {
        mergeKept().hasExternalData = true;
        // An answer that is not a whole save starts from the stored one, and is then read over it.
        result->fromObject(stored);
    }
    result->fromObject(SerializableObject::copyObject(data));

    if (mergeCurrency) {
        keepLargerBalances(*result->game, *stored->game);
    }
    keepWhatTheDeviceOwns(*result, *stored);
    keepWhatTheAnswerLacks(*result, *stored);
    mergeStoryRealm(*result, *stored);
    QuestMerge::mergeAll(*result, *stored);
    // Must follow keepWhatTheDeviceOwns, which would otherwise put the old lives and countdown
    // back over a refill.
    mergeItemsAndLives(*result, *stored, data["items"].isList());
    mergeProgress(*result, *stored);
    result->gift = TimeBonusManager::getGiftData(stored);

    // Comes last, so that the save that goes live and the differences that are booked are the
    // finished ones.
    context().get<Ledger>().adopt(result, "merge");
    return result;
}

History MergeManager::mergeHistory(const History& incoming, const History& stored, std::string_view realm,
                                   bool isOptional) {
    if (!incoming && !stored) {
        return makeHistory();
    }
    const History& only = incoming ? incoming : stored;
    const History merged = incoming && stored ? joinHistories(incoming, stored, realm, isOptional) : only;
    // A won last level 7 adds an entry for level 8. When only one list was given, the entry goes
    // into that very list, which the caller still holds.
    if (const auto last = merged->empty() ? nullptr : merged->back(); last && last->isWon()) {
        merged->add(HistoryItemContract::of(last->level() + 1));
    }
    return merged;
}

void MergeManager::checkGameHelpersUnlock(StartGameContract* contract) {
    if (!contract) {
        return;
    }
    // Level 1 is looked at even with an empty history. Going through all levels up to the last
    // won, not just the newest, also adds a helper that was missed earlier.
    const int lastWon = std::max(1, HistoryItemContract::highestWonLevel(contract->history()));
    for (int level = 1; level <= lastWon; ++level) {
        if (const auto helper =
                context().one<GameHelpersUpgradeConfigWrapper>().getHelperToUnlockAfterLevelWin(level)) {
            unlockHelper(*contract->game, *helper);
        }
    }
}

void MergeManager::setUserSocialId(std::string id) {
    if (id == mergeKept().userSocialId) {
        return;
    }
    // Stored before the event, so a listener that asks for userSocialId gets the new one.
    mergeKept().userSocialId = std::move(id);
    context().bus().dispatch(GameEvents::SOCIAL_ID_CHANGED, mergeKept().userSocialId);
}

void MergeManager::keepTimeBonus(StartGameContract& save) {
    const Ref<GiftContract> gift = TimeBonusManager::getGiftData(&save);
    // A chest that was never set up counts as none, and stays as it is stored.
    const bool hadNone = !save.gift || save.gift->isDefault();
    // Writes only on a real change: a default chest with no new one leaves the save alone, while a
    // chest that was set up is cleared and the save stored.
    if (gift != save.gift && !(hadNone && !gift)) {
        save.gift = gift;
        context().get<GameSave>().updateStartGameContract(&save);
    }
}

const std::string& MergeManager::userSocialId() {
    return mergeKept().userSocialId;
}

bool MergeManager::hasExternalData() {
    return mergeKept().hasExternalData;
}

} // namespace skyrowan
