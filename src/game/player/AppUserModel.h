#pragma once

#include "engine/core/Value.h"
#include "game/records/save/SharedList.h"

#include <map>
#include <string>
#include <string_view>

namespace skyrowan {

class BonusLevelUserContract;
class GiftContract;
class RealmContract;
class RealmServerContract;
class UnlimitedLivesContract;

/// The player as the screens see them; `Main::userModel()` is the one instance. It stores nothing itself: its
/// balances, lives and items follow the `Ledger`, less what a presentation holds back until it has flown in, and
/// `setLives` and `chargeBooster` hand the change to the ledger, with the reason for it.
///
/// ```cpp
/// player.holdCoins(prize);     // the save has the prize; the balance shown waits for its flight
/// ...
/// player.presentCoins(prize);  // it has landed
/// ```
class AppUserModel : public Object {
public:
    static constexpr int MAX_LIVES_AMOUNT = 5;
    /// A fake soft currency of this plus n hides n units; below it, it adds to what is shown.
    static constexpr double WITHHELD_SOFT_CURRENCY = 100000;

    /// From now on each change of the save's balances, lives and items reaches what the model shows, and the model
    /// tells its own events; start-up has the game's player follow.
    void followLedger();
    /// Takes what the save holds now; the model does so by itself while it follows the ledger.
    void follow();

    /// The highest map level reached.
    int level() const { return _level; }
    void setLevel(int level);
    int episode() const { return _episode; }
    void setEpisode(int episode) { _episode = episode; }

    // Lives, moves and the balances shown send their events on the global bus when they change.
    int lives() const { return _lives; }
    /// Hands the count to the ledger, which keeps the rules of lives, and tells the count that the save then holds,
    /// changed or not, so that the lives' panel and timer refresh.
    void setLives(int lives, std::string_view why);
    int moves() const { return _moves; }
    void setMoves(int moves);
    /// The coins as shown: the save's, less what is held back.
    double balance() const { return _balance; }
    double softCurrency() const { return _softCurrency; }
    /// Holds part of a balance back from what is shown, since a presentation is to bring it in later; the save has
    /// it already. Holds add up, and never show a balance below 0.
    void holdCoins(double coins);
    void holdSoftCurrency(double soft);
    double heldCoins() const { return _heldCoins; }
    double heldSoftCurrency() const { return _heldSoft; }
    /// A presentation has brought in part of what was held back; the balance shown never passes the save's.
    void presentCoins(double coins);
    void presentSoftCurrency(double soft);
    /// Shows all that the save holds, for when the presentations that were to bring it in have passed, or never come.
    void releaseHeldCoins();
    void releaseWithheldSoftCurrency();
    double fakeSoftCurrency() const { return _fakeSoftCurrency; }
    void setFakeSoftCurrency(double amount);
    double softCurrencyToDisplay() const;

    /// The moves that were left when the goals were reached.
    int movesAfterWin() const { return _movesAfterWin; }
    void setMovesAfterWin(int moves);

    /// The save's items; never none.
    const ItemList& items() const { return _items; }
    /// Adds to the player's boosters through the ledger, and shows them.
    void chargeBooster(int boosterId, int count, std::string_view why);
    /// 1 for a helper that the player does not have.
    int getHelperLevel(int helperId) const;

    /// Of the current realm.
    History history() const;
    /// Merges into the regular history.
    void setHistory(const History& history);
    /// None when the player has no record of the realm.
    History getHistoryByRealm(std::string_view realm) const;
    Ref<HistoryItemContract> getLevelFromHistory(int levelId, std::string_view realm) const;
    int getLastLevelIdByRealm(std::string_view realm) const;

    /// The regular map's progress, which all episodes but the extra one read too.
    const std::string& tutorial() const { return _tutorial; }
    void setTutorial(std::string progress) { _tutorial = std::move(progress); }
    std::string getTutorialByRealm(std::string_view realm) const;
    void setTutorialByRealm(std::string progress, std::string_view realm);

    int freeSpins() const { return _freeSpins; }
    void setFreeSpins(int spins) { _freeSpins = spins; }
    bool isDailyBonusAvailable() const { return _freeSpins > 0; }
    /// True while a spin for inviting a friend may still be earned today.
    bool isFriendAskedDaily() const { return _isFriendAskedDaily; }
    void setIsFriendAskedDaily(bool mayAsk) { _isFriendAskedDaily = mayAsk; }
    bool isFirstDailyVisit() const { return _isFirstDailyVisit; }
    void setIsFirstDailyVisit(bool isFirst) { _isFirstDailyVisit = isFirst; }

    /// When the running period of life regeneration began, in seconds; 0 when none runs.
    int livesTimerStartTimestamp() const { return _livesTimerStartTimestamp; }
    void setLivesTimerStartTimestamp(int time) { _livesTimerStartTimestamp = time; }
    const std::string& lastPay() const { return _lastPay; }
    void setLastPay(std::string date) { _lastPay = std::move(date); }
    const std::string& dateRegistration() const { return _dateRegistration; }
    void setDateRegistration(std::string isoDate);
    int daysAfterRegistration() const { return _daysAfterRegistration; }

    /// When the locked levels open, in seconds; setting it refreshes the level locker.
    double userUnlockEpisodeTime() const { return _userUnlockEpisodeTime; }
    void setUserUnlockEpisodeTime(double time);
    int lastUnlockedLevelId() const { return _lastUnlockedLevelId; }
    void setLastUnlockedLevelId(int levelId) { _lastUnlockedLevelId = levelId; }

    // The current episode of each of the six kinds, or none.
    const Ref<RealmContract>& realmUserData() const { return _realm; }
    void setRealmUserData(Ref<RealmContract> data) { _realm = std::move(data); }
    const Ref<RealmContract>& realmStoryUserData() const { return _storyRealm; }
    void setRealmStoryUserData(Ref<RealmContract> data) { _storyRealm = std::move(data); }
    const Ref<RealmServerContract>& realmServerUserData() const { return _serverRealm; }
    void setRealmServerUserData(Ref<RealmServerContract> data) { _serverRealm = std::move(data); }
    const Ref<RealmServerContract>& realmAdditionalServerUserData() const { return _additionalRealm; }
    void setRealmAdditionalServerUserData(Ref<RealmServerContract> data) { _additionalRealm = std::move(data); }
    const Ref<RealmServerContract>& realmBackgroundServerUserData() const { return _backgroundRealm; }
    void setRealmBackgroundServerUserData(Ref<RealmServerContract> data) { _backgroundRealm = std::move(data); }
    const Ref<RealmServerContract>& realmSingleTimerServerUserData() const { return _singleTimerRealm; }
    void setRealmSingleTimerServerUserData(Ref<RealmServerContract> data) { _singleTimerRealm = std::move(data); }
    /// Asks the save manager while no answer has given it.
    const std::map<std::string, int>& realmsLevelsAmount();
    void setRealmsLevelsAmount(std::map<std::string, int> amounts) { _realmsLevelsAmount = std::move(amounts); }

    const Ref<BonusLevelUserContract>& bonusLevelData() const { return _bonusLevelData; }
    void setBonusLevelData(Ref<BonusLevelUserContract> data) { _bonusLevelData = std::move(data); }
    const Ref<GiftContract>& giftData() const { return _giftData; }
    void setGiftData(Ref<GiftContract> gift) { _giftData = std::move(gift); }
    const Ref<UnlimitedLivesContract>& unlimitedLives() const { return _unlimitedLives; }
    void setUnlimitedLives(Ref<UnlimitedLivesContract> grant) { _unlimitedLives = std::move(grant); }

    bool isInGameNow() const { return _isInGameNow; }
    void setIsInGameNow(bool isPlaying) { _isInGameNow = isPlaying; }
    bool isFreshUser() const { return _isFreshUser; }
    void setIsFreshUser(bool isFresh) { _isFreshUser = isFresh; }
    const std::string& userGroup() const { return _userGroup; }
    void setUserGroup(std::string group) { _userGroup = std::move(group); }
    const Value& paymentHistory() const { return _paymentHistory; }
    void setPaymentHistory(Value history) { _paymentHistory = std::move(history); }
    const std::string& offerType() const { return _offerType; }
    void setOfferType(std::string type) { _offerType = std::move(type); }
    int promo() const { return _promo; }
    void setPromo(int id) { _promo = id; }
    const Value& comingSoon() const { return _comingSoon; }
    void setComingSoon(Value banner) { _comingSoon = std::move(banner); }

private:
    static constexpr int TUTORIAL_LENGTH = 22;

    bool isCurrentExtraEpisode(std::string_view realm) const;
    void onLedgerChanged(const Value& changed);
    void showCoins();
    void showSoftCurrency();
    void showLives();
    void showItems();
    void countCoins(double saved);

    int _level = 0;
    int _episode = 0;
    int _lives = 0;
    int _moves = 0;
    int _movesAfterWin = 0;
    double _balance = 0;
    double _softCurrency = 0;
    double _heldCoins = 0;
    double _heldSoft = 0;
    /// The save's coins as last followed, by which spending and earning are counted.
    double _savedCoins = 0;
    bool _isFollowing = false;
    double _fakeSoftCurrency = 0;
    ItemList _items = makeSharedList<ItemContract>();
    std::string _tutorial = std::string(TUTORIAL_LENGTH, '0');
    int _freeSpins = 0;
    bool _isFriendAskedDaily = false;
    bool _isFirstDailyVisit = false;
    int _livesTimerStartTimestamp = 1;
    std::string _lastPay;
    std::string _dateRegistration;
    int _daysAfterRegistration = 0;
    double _userUnlockEpisodeTime = 0;
    int _lastUnlockedLevelId = 0;
    Ref<RealmContract> _realm;
    Ref<RealmContract> _storyRealm;
    Ref<RealmServerContract> _serverRealm;
    Ref<RealmServerContract> _additionalRealm;
    Ref<RealmServerContract> _backgroundRealm;
    Ref<RealmServerContract> _singleTimerRealm;
    std::map<std::string, int> _realmsLevelsAmount;
    Ref<BonusLevelUserContract> _bonusLevelData;
    Ref<GiftContract> _giftData;
    Ref<UnlimitedLivesContract> _unlimitedLives;
    bool _isInGameNow = false;
    bool _isFreshUser = true;
    std::string _userGroup;
    Value _paymentHistory;
    std::string _offerType;
    Value _comingSoon;
    int _promo = 0;
};

} // namespace skyrowan
