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

/// The player as the screens see them, filled from each answer; `Main::userModel()` is the one instance. It stores
/// nothing itself: `setLives` and `chargeBooster` hand the change to the `Ledger`, with the reason for it.
class AppUserModel : public Object {
public:
    static constexpr int MAX_LIVES_AMOUNT = 5;
    /// A fake soft currency of this plus n hides n units; below it, it adds to what is shown.
    static constexpr double WITHHELD_SOFT_CURRENCY = 100000;

    /// The highest map level reached.
    int level() const { return _level; }
    void setLevel(int level);
    int episode() const { return _episode; }
    void setEpisode(int episode) { _episode = episode; }

    // The setters of lives, moves and balances send their events on the global bus.
    int lives() const { return _lives; }
    void setLives(int lives, std::string_view why);
    int moves() const { return _moves; }
    void setMoves(int moves);
    /// The coins as shown. The save's balance changes through the `Ledger`.
    double balance() const { return _balance; }
    void setBalance(double coins);
    double softCurrency() const { return _softCurrency; }
    void setSoftCurrency(double amount);
    /// Ends the holding back of a won level's soft currency, and shows the balance that the save holds: for when the
    /// presentation that was to end it has passed, or never comes.
    void releaseWithheldSoftCurrency();
    /// A presentation shows a reward arriving in a balance that an answer held it back from. The save has the reward
    /// already, so the balance shown never passes the save's: an answer that came since may have counted it in.
    void presentCoins(double coins);
    /// The same for soft currency; it also ends the holding back, which kept later answers out.
    void presentSoftCurrency(double soft);
    double fakeSoftCurrency() const { return _fakeSoftCurrency; }
    void setFakeSoftCurrency(double amount);
    double softCurrencyToDisplay() const;

    /// The moves that were left when the goals were reached.
    int movesAfterWin() const { return _movesAfterWin; }
    void setMovesAfterWin(int moves);

    /// Never none.
    const ItemList& items() const { return _items; }
    void setItems(ItemList items);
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

    int _level = 0;
    int _episode = 0;
    int _lives = 0;
    int _moves = 0;
    int _movesAfterWin = 0;
    double _balance = 0;
    double _softCurrency = 0;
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
